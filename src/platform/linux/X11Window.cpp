#include "platform/linux/X11Window.h"

#include <QGuiApplication>
#include <QWindow>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace platform::x11 {
namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct StateAtoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

// The atoms of the window states, asked for together (one round trip to the server, not
// one each) and kept: they stay the same as long as the server runs.
const StateAtoms& stateAtoms(xcb_connection_t* c)
{
    static xcb_connection_t* known = nullptr;
    static StateAtoms atoms;
    if (known == c)
        return atoms;
    const char* names[] = { "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER" };
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(names[i])), names[i]);
    xcb_atom_t* targets[] = { &atoms.wmState, &atoms.skipTaskbar, &atoms.skipPager };
    bool complete = true;
    for (int i = 0; i < 3; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *targets[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        complete = complete && reply;
        free(reply);
    }
    known = complete ? c : nullptr;
    return atoms;
}

} // namespace

void setInputShape(QWindow* window, const QRegion& deviceRegion)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<size_t>(deviceRegion.rectCount()));
    for (const QRect& r : deviceRegion)
        rects.push_back({ static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
            static_cast<uint16_t>(r.height()) });
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
        static_cast<xcb_window_t>(window->winId()), 0, 0, static_cast<uint32_t>(rects.size()), rects.data());
    xcb_flush(c);
}

void setSkipTaskbar(QWindow* window, bool skip)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const StateAtoms& atoms = stateAtoms(c);
    const xcb_atom_t wmState = atoms.wmState;
    const xcb_atom_t states[] = { atoms.skipTaskbar, atoms.skipPager };

    if (window->isVisible()) {
        // A mapped window asks the window manager.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = wmState;
        event.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
        event.data.data32[1] = states[0];
        event.data.data32[2] = states[1];
        event.data.data32[3] = 1;
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&event));
    } else {
        // An unmapped window carries the states in its property, merged with the others.
        auto cookie = xcb_get_property(c, 0, id, wmState, XCB_ATOM_ATOM, 0, 1024);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
        std::vector<xcb_atom_t> atoms;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                if (data[i] != states[0] && data[i] != states[1])
                    atoms.push_back(data[i]);
        }
        free(reply);
        if (skip)
            atoms.insert(atoms.end(), std::begin(states), std::end(states));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, wmState, XCB_ATOM_ATOM, 32,
            static_cast<uint32_t>(atoms.size()), atoms.data());
    }
    xcb_flush(c);
}

std::optional<QPoint> placeOnScreen(QWindow* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    free(geometry);
    // Relative to the root: a window manager's frame, if any, lies between.
    xcb_translate_coordinates_reply_t* place
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!place)
        return std::nullopt;
    const QPointF device(place->dst_x, place->dst_y);
    free(place);
    return (device / window->devicePixelRatio()).toPoint();
}

} // namespace platform::x11
