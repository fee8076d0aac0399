#pragma once

#include "platform/framework/WidgetBase.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace platform::x11 {
class CompositorWatch;
}

namespace fw {

class Framework;
class FormWindow;

// A frameless top-level window with per-pixel alpha that shows its widgets. Only what is
// drawn takes the mouse: the fully transparent rest lets clicks and wheel turns through
// to the windows and the desktop below, and only what is drawn is on the screen at all, so
// the desktop shows around it even where no compositing manager blends translucent windows.
// Positions are screen pixels (device-independent).
//
// The form has its design size (Width, Height), which every rule about its place reads; the
// native window may be smaller (setExtent), holding just the part its widgets draw on, so a
// desktop never sees a larger window than the one the user sees.
class WidgetForm {
public:
    WidgetForm(Framework& framework, const QString& caption, int width, int height);
    ~WidgetForm();
    WidgetForm(const WidgetForm&) = delete;
    WidgetForm& operator=(const WidgetForm&) = delete;

    // Form events; X and Y are pixels relative to the form, Button and Shift as in WidgetBase.h.
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int keyCode, int shift)> KeyDown;

    WidgetCollection& Widgets() { return m_widgets; }

    double Left() const;
    double Top() const;
    // Where the window really is, asked of the display server: a window manager or a Wayland
    // compositor may not have put it where Move() asked. Left() and Top() where the server
    // cannot tell.
    QPoint PlaceOnScreen() const;
    // Runs then once the display server holds the window where Move() last asked (a window
    // manager carries a move out a moment after it is asked), or after half a second where
    // it never does; at once when it is there already. A later call replaces an earlier one.
    void WhenPlaced(std::function<void()> then);
    void setLeft(double left);
    void setTop(double top);
    // The design size, whatever the native window's extent.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Move(double left, double top);
    // The native window's size: from the form's left and top, the part the widgets draw on
    // (kept within the design size and at least one pixel). Left and top stay where they are.
    void setExtent(int width, int height);
    QSize extent() const;

    // Creates the native window so that its properties can be set before it is shown.
    void Load();
    void Show();
    // Raises the shown window and asks for the keyboard focus for it.
    void Activate();
    void Hide();
    bool IsVisible() const;
    // Closes the window for good; the form object stays, empty.
    void Unload();

    enum WindowStateValue { Normal = 0, Minimized = 1 };
    int WindowState() const;
    void setWindowState(int state);

    void setShowInTaskbar(bool show);
    bool ShowInTaskbar() const { return m_showInTaskbar; }
    // 0 kept below other windows, 1 raised among the ordinary ones, 2 kept on top.
    void setZOrder(int level);
    int ZOrder() const { return m_zOrder; }

    // Marks the form for a repaint; the widgets paint at the next frame.
    void Refresh();
    // Whether a repaint has been asked for since the form was last drawn.
    bool NeedsRepaint() const { return m_dirty; }

    // The form's picture as last drawn, and the part of it that takes the mouse, in
    // device pixels. Drawing happens on demand, so these may draw first.
    QImage renderedImage();
    QRegion inputRegion();

    // What a screen reader says of the window: its name and a line on how to use it.
    void setAccessibleText(const QString& name, const QString& description);

    QWidget* window() const;
    Framework& framework() { return m_framework; }

private:
    friend class FormWindow;
    void render(double devicePixelRatio);
    WidgetBase* widgetAt(const QPointF& pos) const;
    void applyBoundingShape();

    Framework& m_framework;
    int m_width;
    int m_height;
    std::unique_ptr<FormWindow> m_window;
    std::unique_ptr<platform::x11::CompositorWatch> m_compositor;
    WidgetCollection m_widgets { this };
    // The last frame. Only m_painted (device pixels) may hold anything; the rest is
    // transparent, so a frame clears, scans and copies just the face, not the whole window.
    QImage m_canvas;
    QRect m_painted;
    QRegion m_inputRegion;
    bool m_dirty = true;
    // Whether a frame has given the window its shapes.
    bool m_shaped = false;
    // The native window that has asked for no shadow.
    WId m_unshadowed = 0;
    // Looks again for the place WhenPlaced waits for.
    std::unique_ptr<QTimer> m_placeWait;
    std::function<void()> m_whenPlaced;
    int m_placeLooks = 0;
    bool m_showInTaskbar = true;
    int m_zOrder = 1;
};

} // namespace fw
