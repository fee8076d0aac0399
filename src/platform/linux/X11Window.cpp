/*
 * Makes window-level X11 requests through raw xcb on Qt's own X connection. Every entry point
 * first fetches that connection and does nothing, or gives a neutral answer, when Qt is not
 * running on X. Atoms are interned on demand and cached per connection. Two native event filters
 * keep state across events. One follows who owns the compositor selection through XFixes
 * notifications; the other applies the shadow refusal again each time a listed window is
 * reparented into a new frame.
 */
#include "platform/linux/X11Window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace platform::x11 {
namespace {

xcb_connection_t* connection()
{
    // qGuiApp is null before a GUI application exists, and the X11 native interface is null on
    // other platforms; either case gives a null connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atoms needed to edit _NET_WM_STATE; a field holds XCB_ATOM_NONE when the server gave no
// reply for it.
struct StateAtoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    // KWin's switcher reads a state of its own; Mutter's reads skip-taskbar.
    xcb_atom_t skipSwitcher = XCB_ATOM_NONE;
};

// The atoms of the window states, asked for together (one round trip to the server, not
// one each) and kept: they stay the same as long as the server runs.
const StateAtoms& stateAtoms(xcb_connection_t* c)
{
    // The cache key is the connection the atoms were interned on, so a new connection interns them
    // again.
    static xcb_connection_t* known = nullptr;
    static StateAtoms atoms;
    if (known == c)
        return atoms;
    const char* names[] = { "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
        "_KDE_NET_WM_STATE_SKIP_SWITCHER" };
    constexpr int count = 4;
    xcb_intern_atom_cookie_t cookies[count];
    // All four requests go out before any reply is awaited, so the replies come back in a single
    // round trip.
    for (int i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(names[i])), names[i]);
    xcb_atom_t* targets[] = { &atoms.wmState, &atoms.skipTaskbar, &atoms.skipPager, &atoms.skipSwitcher };
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *targets[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        complete = complete && reply;
        free(reply);
    }
    // A lookup with any missing reply is not cached, so the next call asks again; the partial set
    // is still returned.
    known = complete ? c : nullptr;
    return atoms;
}

// Each rectangle of the region becomes one xcb rectangle, in the same device pixels.
std::vector<xcb_rectangle_t> rectangles(const QRegion& region)
{
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<size_t>(region.rectCount()));
    for (const QRect& r : region)
        rects.push_back({ static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
            static_cast<uint16_t>(r.height()) });
    return rects;
}

void setShape(QWindow* window, xcb_shape_kind_t kind, const QRegion& deviceRegion)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    // SO_SET replaces the window's shape of this kind. The offset is 0, so the region is in window
    // coordinates. UNSORTED makes the server accept the rectangles in any order.
    const std::vector<xcb_rectangle_t> rects = rectangles(deviceRegion);
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED,
        static_cast<xcb_window_t>(window->winId()), 0, 0, static_cast<uint32_t>(rects.size()), rects.data());
    // Flushed at once, because no reply is awaited that would send the request out.
    xcb_flush(c);
}

// The screen Qt connected to: the number after the dot of DISPLAY, as Xlib and xcb read it.
int defaultScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // For "host:0.1" the colon is at index 4 and the dot after it at 6, so the screen is 1; ":0"
    // has no dot and gives 0. The search starts at the colon, so dots in a host name are skipped.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

// One atom, asked for and waited for; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The selection a compositing manager owns for the connected screen; for screen 0 its name ends in
// 0.
xcb_atom_t compositorSelection(xcb_connection_t* c)
{
    return internAtom(c, "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber()));
}

bool selectionOwned(xcb_connection_t* c, xcb_atom_t selection)
{
    // An atom the server did not give cannot have an owner, so no request is sent.
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

xcb_window_t rootOf(xcb_connection_t* c, int screenNumber)
{
    // Steps through the setup's screens to the numbered one; a number past the last screen gives
    // XCB_NONE.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : XCB_NONE;
}

} // namespace

void setInputShape(QWindow* window, const QRegion& deviceRegion)
{
    setShape(window, XCB_SHAPE_SK_INPUT, deviceRegion);
}

void setBoundingShape(QWindow* window, const QRegion& deviceRegion)
{
    setShape(window, XCB_SHAPE_SK_BOUNDING, deviceRegion);
}

void clearBoundingShape(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    // Setting the bounding shape from no pixmap removes the shape, so the window is a plain
    // rectangle again.
    xcb_shape_mask(
        c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, static_cast<xcb_window_t>(window->winId()), 0, 0, XCB_PIXMAP_NONE);
    xcb_flush(c);
}

bool compositorRunning()
{
    xcb_connection_t* c = connection();
    // Without an X connection, the answer is that a compositor runs.
    return !c || selectionOwned(c, compositorSelection(c));
}

// Keeps the compositor state and updates it from XFixes selection notifications;
// CompositorWatch::running() reads m_running directly.
class CompositorWatch::Filter final : public QAbstractNativeEventFilter {
public:
    explicit Filter(std::function<void(bool)> changed)
        : m_changed(std::move(changed))
    {
        xcb_connection_t* c = connection();
        if (!c) {
            // Without X, it counts as running, the same answer compositorRunning() gives, and no
            // events are watched.
            m_running = true;
            return;
        }
        m_selection = compositorSelection(c);
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (m_selection != XCB_ATOM_NONE && extension && extension->present) {
            // XFixes answers only clients that said which version they speak.
            free(xcb_xfixes_query_version_reply(
                c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
            // XFixes event codes are offsets from the extension's first event, which the server
            // assigns for each connection.
            m_notifyEvent = extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
            // Watched on the root window of DISPLAY's screen: a new owner, the owner window
            // destroyed, or the owner client closed.
            xcb_xfixes_select_selection_input(c, rootOf(c, defaultScreenNumber()), m_selection,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_installed = true;
        }
        // Asked after the events were chosen, so no change falls between the two.
        m_running = selectionOwned(c, m_selection);
    }

    ~Filter() override
    {
        // The application may already be gone when the watch is destroyed, and then there is no
        // filter list to leave.
        if (m_installed && QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it off lets such events match
        // as well.
        if ((event->response_type & 0x7f) != m_notifyEvent)
            return false;
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection != m_selection)
            return false;
        // Only a set-owner event with a real owner means running; a destroyed owner window or a
        // closed owner client means not running.
        const bool running
            = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_NONE;
        // A notification that repeats the known state does not reach the callback.
        if (running != m_running) {
            m_running = running;
            if (m_changed)
                m_changed(running);
        }
        // Other watchers, and Qt itself, may follow the same selection.
        return false;
    }

    bool m_running = false;

private:
    std::function<void(bool)> m_changed;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    int m_notifyEvent = -1;
    bool m_installed = false;
};

// All state lives in the filter, which is built here and, on X, installed at once.
CompositorWatch::CompositorWatch(std::function<void(bool running)> changed)
    : m_filter(std::make_unique<Filter>(std::move(changed)))
{
}

CompositorWatch::~CompositorWatch() = default;

bool CompositorWatch::running() const
{
    return m_filter->m_running;
}

namespace {

// Interned once per connection; XCB_ATOM_NONE when the server does not answer, and then
// setNoShadow sets nothing.
xcb_atom_t shadowAtom(xcb_connection_t* c)
{
    static xcb_connection_t* known = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (known != c) {
        atom = internAtom(c, QByteArrayLiteral("_COMPTON_SHADOW"));
        known = c;
    }
    return atom;
}

// The window and the child of the root that holds it (the same window when no window
// manager framed it).
void setNoShadow(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t atom = shadowAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;
    const uint32_t none = 0;
    xcb_window_t topLevel = window;
    // Climbs the tree until the parent is the root, so a framed window ends at its frame, the
    // root's child. Each step costs one round trip.
    for (xcb_window_t at = window; at != XCB_NONE;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr);
        // A failed query stops the climb and keeps the last window reached as the top level.
        if (!tree)
            break;
        const xcb_window_t parent = tree->parent;
        const bool top = parent == tree->root || parent == XCB_NONE;
        free(tree);
        if (top)
            break;
        topLevel = at = parent;
    }
    // A CARDINAL 0 goes on the window itself, and also on the frame when one was found.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_CARDINAL, 32, 1, &none);
    if (topLevel != window)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, topLevel, atom, XCB_ATOM_CARDINAL, 32, 1, &none);
    xcb_flush(c);
}

// Follows the windows that refuse a shadow into each new frame.
class ShadowRefusals final : public QAbstractNativeEventFilter {
public:
    // One for the program, watching the events of the application that runs now.
    static ShadowRefusals& instance()
    {
        // Created once and never deleted, so no filter registered with an application is ever left
        // dangling.
        static auto* refusals = new ShadowRefusals;
        static QCoreApplication* watched = nullptr;
        // A different application instance means a different connection, where the old ids mean
        // nothing. The list is cleared and the filter is installed on the new instance.
        if (watched != QCoreApplication::instance()) {
            watched = QCoreApplication::instance();
            refusals->m_windows.clear();
            watched->installNativeEventFilter(refusals);
        }
        return *refusals;
    }

    void add(xcb_window_t window)
    {
        // A window already listed is not added twice.
        if (std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
            m_windows.push_back(window);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & 0x7f;
        // A reparent puts the window into a new frame that carries no refusal yet, so setNoShadow
        // marks the window and walks up to that frame.
        if (type == XCB_REPARENT_NOTIFY) {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (xcb_connection_t* c = connection();
                c && std::find(m_windows.begin(), m_windows.end(), reparent->window) != m_windows.end())
                setNoShadow(c, reparent->window);
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            // The server may give a destroyed window's id to a new window, so the id leaves the
            // list.
            m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), destroyed->window), m_windows.end());
        }
        return false;
    }

private:
    std::vector<xcb_window_t> m_windows;
};

} // namespace

void refuseShadow(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Listed so that later reparents apply the refusal again; the setting below covers the frame
    // the window has now.
    ShadowRefusals::instance().add(id);
    setNoShadow(c, id);
}

void activate(QWindow* window)
{
    xcb_connection_t* c = connection();
    // Only a visible window is asked to be activated.
    if (!c || !window || !window->isVisible())
        return;
    // The message goes to the root of the setup's first screen.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    // Interned on each call, which costs one round trip.
    event.type = internAtom(c, QByteArrayLiteral("_NET_ACTIVE_WINDOW"));
    event.data.data32[0] = 2; // the request comes from a pager: the user asked for the window
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = XCB_NONE; // no window of ours is active now
    // The message goes to the root with the substructure masks, where the window manager receives
    // client messages.
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void setSkipTaskbar(QWindow* window, bool skip)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Cached atoms; an atom the server did not give arrives as XCB_ATOM_NONE.
    const StateAtoms& atoms = stateAtoms(c);
    const xcb_atom_t wmState = atoms.wmState;
    const xcb_atom_t states[] = { atoms.skipTaskbar, atoms.skipPager, atoms.skipSwitcher };

    if (window->isVisible()) {
        // A mapped window asks the window manager, two states a message.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // There are three states and two fit in one message. first = 0 sends taskbar and pager;
        // first = 2 sends the switcher state with NONE beside it.
        for (size_t first = 0; first < std::size(states); first += 2) {
            xcb_client_message_event_t event {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = id;
            event.type = wmState;
            event.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
            event.data.data32[1] = states[first];
            event.data.data32[2] = first + 1 < std::size(states) ? states[first + 1] : xcb_atom_t(XCB_ATOM_NONE);
            event.data.data32[3] = 1;
            xcb_send_event(c, 0, screen->root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char*>(&event));
        }
    } else {
        // An unmapped window carries the states in its property, merged with the others.
        auto cookie = xcb_get_property(c, 0, id, wmState, XCB_ATOM_ATOM, 0, 1024);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
        std::vector<xcb_atom_t> atoms;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value length is in bytes, so 12 bytes hold 3 atoms.
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                if (std::find(std::begin(states), std::end(states), data[i]) == std::end(states))
                    atoms.push_back(data[i]);
        }
        free(reply);
        if (skip)
            atoms.insert(atoms.end(), std::begin(states), std::end(states));
        // REPLACE writes the merged list; with skip off and no other states, the list written is
        // empty.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, wmState, XCB_ATOM_ATOM, 32,
            static_cast<uint32_t>(atoms.size()), atoms.data());
    }
    xcb_flush(c);
}

std::optional<QPoint> placeOnScreen(QWindow* window)
{
    xcb_connection_t* c = connection();
    // winId() would create a native window, so a window without one gives no answer.
    if (!c || !window || !window->handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return std::nullopt;
    // The geometry reply names the root of the window's screen, which is the target of the
    // translation.
    const xcb_window_t root = geometry->root;
    free(geometry);
    // Relative to the root: a window manager's frame, if any, lies between.
    xcb_translate_coordinates_reply_t* place
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!place)
        return std::nullopt;
    const QPointF device(place->dst_x, place->dst_y);
    free(place);
    // X reports device pixels, and dividing by the window's ratio gives Qt's logical coordinates:
    // at ratio 2, (200, 100) becomes (100, 50).
    return (device / window->devicePixelRatio()).toPoint();
}

} // namespace platform::x11
