#pragma once

#include "platform/framework/WidgetForm.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

namespace ambrel {

class Context;
class cwAbout;
class cwTovin;

// Owns the two frameless, per-pixel translucent windows: the widget window tovinForm
// with the face, and aboutForm with the about panel. It handles the widget window's own
// events: dragging, storing the position on release, the double-click and the keyboard.
class cfMain {
public:
    explicit cfMain(Context& ctx);
    ~cfMain();

    std::unique_ptr<fw::WidgetForm> aboutForm;
    std::unique_ptr<fw::WidgetForm> tovinForm;

    // Creates both forms and their widgets; the widget window is placed at (X, Y) and
    // prepared, to be shown later. dx and dy are not used.
    void InitAndShowAsFreeForm(double X, double Y, double dx, double dy, const QString& Caption);

    cwTovin* tovinWidget() const { return m_tovinWidget.get(); }
    cwAbout* aboutWidget() const { return m_aboutWidget.get(); }

    // What the window's events reach beyond the widget: the key handling of the program,
    // whether the preferences window is visible, and the context menu, opened at the mouse
    // by the right button and at a point of the face (screen pixels) by the Menu key and
    // Shift+F10.
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<bool()> prefsVisible;
    std::function<void()> onContextMenu;
    std::function<void(QPoint at)> onMenuKey;

    QPointF mouseAnchor() const { return m_mouseAnchor; }

    // Stores the widget window's place in maximiseFormX and maximiseFormY, in the record and
    // in the file.
    void storePosition();
    // The same, but only if the stored place is still the one this copy read at its start,
    // both keys in one pass: a second copy never overwrites the running widget's newer place.
    void storePositionIfUnchanged();

    // How far an arrow key moves the widget window, in pixels, and with Shift held.
    static constexpr int kArrowStep = 10;
    static constexpr int kShiftArrowStep = 50;

private:
    void tovinForm_MouseMove(int button, int shift, double x, double y);
    void tovinForm_MouseUp(int button, int shift, double x, double y);
    void tovinForm_DblClick();
    void tovinForm_KeyDown(int keyCode, int shift);
    void aboutForm_KeyDown(int keyCode, int shift);
    // What a double-click does: runs the double-click command, or opens the file when asked.
    void runDoubleClick(bool openFile);
    // The widget's own keys (Enter, the arrows, Ctrl with the arrows, plus or minus); false
    // for any other key.
    bool widgetKey(int keyCode, int shift);
    // Moves the widget window by a few pixels, unless it is locked, and stores its place.
    void nudge(int dx, int dy);
    // Stores the place the window was moved to once it is there, as the end of a drag does;
    // nothing is stored while the preferences window is open.
    void storePlaceWhenMoved(const QString& procedure);

    Context& m_ctx;
    std::unique_ptr<cwTovin> m_tovinWidget;
    std::unique_ptr<cwAbout> m_aboutWidget;
    QPointF m_mouseAnchor;
};

// Keeps the widget window out of the taskbar unless showTaskbar asks for it ("0" keeps it
// out, anything else lets it in).
void setShowInTaskbar(Context& ctx, cfMain& widgetHost);

// Puts the widget window below, among or above the other windows as windowLevel says
// ("0", "1", "2"); any other value leaves it where it is.
void setWindowZordering(Context& ctx, cfMain& widgetHost);

} // namespace ambrel
