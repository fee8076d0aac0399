// The X11 window services against a real X server (the suite runs under Xvfb, with Qt on
// xcb). A second connection of the test's own plays the window manager's and the
// compositing manager's parts.
#include "platform/linux/X11Window.h"

#include "fixtures/Fakes.h"
#include "platform/BalloonTip.h"
#include "platform/framework/DrawingContext.h"
#include "platform/framework/Framework.h"
#include "platform/framework/WidgetForm.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

class X11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
        c = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(c), 0);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    void TearDown() override
    {
        if (c)
            xcb_disconnect(c);
    }

    // Requests of two connections reach the server in no fixed order: a round trip on a
    // connection makes sure the server has done what it was asked before.
    static void sync(xcb_connection_t* connection)
    {
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    static xcb_connection_t* qtConnection()
    {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(reply);
        return result;
    }
    std::set<xcb_atom_t> stateProperty(xcb_window_t window)
    {
        sync(qtConnection());
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
        std::set<xcb_atom_t> states;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            states.insert(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return states;
    }
    std::vector<QRect> shape(xcb_window_t window, xcb_shape_kind_t kind)
    {
        sync(qtConnection());
        xcb_shape_get_rectangles_reply_t* reply
            = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, kind), nullptr);
        std::vector<QRect> rects;
        if (reply) {
            const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
            for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
                rects.emplace_back(r[i].x, r[i].y, r[i].width, r[i].height);
        }
        free(reply);
        return rects;
    }
    // The same pixels, however the rectangles are cut.
    static bool samePixels(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }
    QRegion regionOf(const std::vector<QRect>& rects)
    {
        QRegion region;
        for (const QRect& r : rects)
            region += r;
        return region;
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_NONE;
};

TEST_F(X11, SkipTaskbarOfAnUnmappedWindowAlsoSkipsTheSwitcherAndKeepsOtherStates)
{
    QWidget widget;
    QWindow* window = (widget.winId(), widget.windowHandle());
    const auto id = static_cast<xcb_window_t>(widget.winId());
    const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);
    sync(c);

    platform::x11::setSkipTaskbar(window, true);
    const std::set<xcb_atom_t> skipped = stateProperty(id);
    for (const char* name :
        { "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_KDE_NET_WM_STATE_SKIP_SWITCHER" })
        EXPECT_TRUE(skipped.count(atom(name))) << name;
    EXPECT_TRUE(skipped.count(above));

    platform::x11::setSkipTaskbar(window, false);
    EXPECT_EQ(stateProperty(id), std::set<xcb_atom_t> { above });
}

TEST_F(X11, SkipTaskbarOfAMappedWindowAsksTheWindowManagerForAllThreeStates)
{
    // The test's connection listens as a window manager would, without redirecting.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    sync(c);
    QWidget widget;
    widget.resize(50, 50);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const auto id = static_cast<xcb_window_t>(widget.winId());

    platform::x11::setSkipTaskbar(widget.windowHandle(), true);
    std::set<xcb_atom_t> added;
    const xcb_atom_t wmState = atom("_NET_WM_STATE");
    for (int tries = 0; tries < 100 && added.size() < 3; ++tries) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->window == id && message->type == wmState && message->data.data32[0] == 1)
                    for (int i : { 1, 2 })
                        if (message->data.data32[i] != XCB_ATOM_NONE)
                            added.insert(message->data.data32[i]);
            }
            free(event);
        }
        QTest::qWait(20);
    }
    EXPECT_EQ(added,
        (std::set<xcb_atom_t> { atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER"),
            atom("_KDE_NET_WM_STATE_SKIP_SWITCHER") }));
}

TEST_F(X11, BoundingShapeIsSetAndGivenBack)
{
    QWidget widget;
    widget.resize(100, 80);
    const auto id = static_cast<xcb_window_t>(widget.winId());
    const QRegion disc = QRegion(QRect(10, 10, 40, 40), QRegion::Ellipse);
    platform::x11::setBoundingShape(widget.windowHandle(), disc);
    EXPECT_EQ(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)), disc);
    // Empty: nothing of the window on the screen.
    platform::x11::setBoundingShape(widget.windowHandle(), QRegion());
    EXPECT_TRUE(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)).isEmpty());

    platform::x11::clearBoundingShape(widget.windowHandle());
    EXPECT_EQ(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)), QRegion(0, 0, 100, 80));
    // The input shape is a shape of its own.
    platform::x11::setInputShape(widget.windowHandle(), disc);
    EXPECT_EQ(regionOf(shape(id, XCB_SHAPE_SK_INPUT)), disc);
    EXPECT_EQ(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)), QRegion(0, 0, 100, 80));
}

TEST_F(X11, CompositorStartingAndStoppingIsFollowed)
{
    std::vector<bool> reports;
    platform::x11::CompositorWatch watch([&](bool running) { reports.push_back(running); });
    ASSERT_FALSE(watch.running());
    ASSERT_FALSE(platform::x11::compositorRunning());

    // A compositing manager takes the selection with a window of its own...
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    xcb_flush(c);
    for (int tries = 0; tries < 100 && reports.empty(); ++tries)
        QTest::qWait(20);
    EXPECT_EQ(reports, std::vector<bool> { true });
    EXPECT_TRUE(watch.running());
    EXPECT_TRUE(platform::x11::compositorRunning());

    // ...and stops by going away, without giving it up first.
    xcb_disconnect(c);
    c = nullptr;
    for (int tries = 0; tries < 100 && reports.size() < 2; ++tries)
        QTest::qWait(20);
    EXPECT_EQ(reports, (std::vector<bool> { true, false }));
    EXPECT_FALSE(watch.running());
    EXPECT_FALSE(platform::x11::compositorRunning());
}

TEST_F(X11, AWatchStartedUnderACompositorKnowsIt)
{
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    sync(c);
    platform::x11::CompositorWatch watch(nullptr);
    EXPECT_TRUE(watch.running());
    xcb_destroy_window(c, owner);
    xcb_flush(c);
    for (int tries = 0; tries < 100 && watch.running(); ++tries)
        QTest::qWait(20);
    EXPECT_FALSE(watch.running());
}

// The balloon is cut to its outline only where nothing blends it: a compositor that starts
// between two showings takes the cut away, and the blended edge is drawn instead.
TEST_F(X11, BalloonIsCutToItsOutlineOnlyWithoutACompositor)
{
    QWidget control;
    control.resize(100, 30);
    control.show();
    testsupport::ManualTimerFactory timers;
    platform::BalloonTip tip(&control,
        { QStringLiteral("Help on Resizing"), QStringLiteral("Drag the corner."), true, false, {}, {} }, 600, 7500,
        timers);
    auto showTip = [&] {
        tip.hide();
        tip.mouseMoved();
        timers.newest(600).fire();
        EXPECT_TRUE(tip.isVisible());
        return regionOf(shape(static_cast<xcb_window_t>(tip.windowHandle()->winId()), XCB_SHAPE_SK_BOUNDING));
    };
    const QRect whole(QPoint(0, 0), tip.size() * tip.devicePixelRatio());
    const QRegion cut = showTip();
    EXPECT_TRUE(cut.contains(whole.center()));
    EXPECT_FALSE(cut.contains(whole.bottomLeft()));
    EXPECT_FALSE(cut.contains(whole.topRight()));

    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    sync(c);
    EXPECT_TRUE(samePixels(showTip(), whole));
    xcb_destroy_window(c, owner);
    sync(c);
}

// A form drawing a disc whose alpha falls from the middle to nothing at its rim: without a
// compositor the window is cut where the disc is at least half opaque, with one everywhere
// it is not wholly transparent, and a compositor starting while the form is shown recuts it.
TEST_F(X11, FormOutlineFollowsTheCompositor)
{
    QTemporaryDir dir;
    QImage disc(100, 100, QImage::Format_ARGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double r = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
            disc.setPixelColor(x, y, QColor(200, 120, 40, std::clamp(int(255 * (1 - r / 50)), 0, 255)));
        }
    ASSERT_TRUE(disc.save(dir.filePath("disc.png")));
    testsupport::ManualTimerFactory timers;
    testsupport::FakeDisplayMetrics display;
    fw::Framework framework(timers, display);
    ASSERT_TRUE(framework.ImageList().AddImage(QStringLiteral("disc"), dir.filePath("disc.png")));
    std::unique_ptr<fw::WidgetForm> form = framework.createForm(QStringLiteral("disc"), 300, 300);
    fw::WidgetBase widget;
    widget.Paint = [](fw::DrawingContext& cc, double, double, double, double) {
        cc.RenderSurfaceContent(QStringLiteral("disc"), 0, 0, 100, 100, 1.0);
    };
    form->Widgets().Add(widget, QStringLiteral("disc"), 0, 0, 300, 300);
    form->setExtent(100, 100);
    form->Move(40, 30);
    form->Load();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
    const auto drawn = [&] { return !form->NeedsRepaint(); };
    ASSERT_TRUE(QTest::qWaitFor(drawn, 2000));
    const auto id = static_cast<xcb_window_t>(form->window()->winId());
    // The native window is the extent; the form keeps its design size and its place.
    EXPECT_EQ(form->extent(), QSize(100, 100));
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 300);
    EXPECT_EQ(QPoint(int(form->Left()), int(form->Top())), QPoint(40, 30));

    const QRegion hard = form->inputRegion();
    EXPECT_TRUE(hard.contains(QPoint(50, 50)));
    EXPECT_TRUE(hard.contains(QPoint(50, 28))); // alpha 143
    EXPECT_FALSE(hard.contains(QPoint(50, 10))); // alpha 51: darkened over black without blending
    EXPECT_TRUE(samePixels(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)), hard));
    EXPECT_TRUE(samePixels(regionOf(shape(id, XCB_SHAPE_SK_INPUT)), hard));

    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    sync(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->inputRegion().contains(QPoint(50, 10)); }, 2000));
    const QRegion soft = form->inputRegion();
    EXPECT_TRUE(soft.contains(QPoint(50, 1))); // alpha 5: the soft rim blends
    EXPECT_FALSE(soft.contains(QPoint(2, 2)));
    EXPECT_TRUE(samePixels(regionOf(shape(id, XCB_SHAPE_SK_BOUNDING)), soft));

    // Gone again: cut where half opaque once more.
    xcb_destroy_window(c, owner);
    sync(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->inputRegion().contains(QPoint(50, 10)); }, 2000));
    EXPECT_TRUE(samePixels(form->inputRegion(), hard));
}

} // namespace

namespace {

// The _COMPTON_SHADOW value a window carries; -1 for none.
int64_t shadowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t shadow)
{
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, shadow, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    int64_t value = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

} // namespace

TEST_F(X11, ShadowIsRefusedOnTheWindowAndOnEachFrameThatTakesIt)
{
    QWidget widget;
    widget.resize(60, 60);
    const auto id = static_cast<xcb_window_t>(widget.winId());
    const xcb_atom_t shadow = atom("_COMPTON_SHADOW");
    platform::x11::refuseShadow(widget.windowHandle());
    sync(qtConnection());
    EXPECT_EQ(shadowProperty(c, id, shadow), 0);

    // The test's connection frames the window twice, as a window manager does at the first
    // map and again when another one replaces it; each frame is asked for no shadow.
    for (int round = 0; round < 2; ++round) {
        const xcb_window_t frame = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, frame, root, 0, 0, 80, 90, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_reparent_window(c, id, frame, 5, 25);
        sync(c);
        for (int tries = 0; tries < 100 && shadowProperty(c, frame, shadow) != 0; ++tries)
            QTest::qWait(20);
        EXPECT_EQ(shadowProperty(c, frame, shadow), 0) << "frame " << round;
        xcb_reparent_window(c, id, root, 0, 0);
        xcb_destroy_window(c, frame);
        sync(c);
    }
    EXPECT_EQ(shadowProperty(c, id, shadow), 0);
}
