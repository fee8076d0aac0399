#pragma once

#include "platform/framework/WidgetBase.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace fw {

class Framework;
class FormWindow;

// A frameless top-level window with per-pixel alpha that shows its widgets. Only what is
// drawn takes the mouse: the fully transparent rest lets clicks and wheel turns through
// to the windows and the desktop below. Positions are screen pixels (device-independent).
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
    void setLeft(double left);
    void setTop(double top);
    int Width() const;
    int Height() const;
    void Move(double left, double top);

    // Creates the native window so that its properties can be set before it is shown.
    void Load();
    void Show();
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

    QWidget* window() const;
    Framework& framework() { return m_framework; }

private:
    friend class FormWindow;
    void render(double devicePixelRatio);
    WidgetBase* widgetAt(const QPointF& pos) const;

    Framework& m_framework;
    std::unique_ptr<FormWindow> m_window;
    WidgetCollection m_widgets { this };
    // The last frame. Only m_painted (device pixels) may hold anything; the rest is
    // transparent, so a frame clears, scans and copies just the face, not the whole window.
    QImage m_canvas;
    QRect m_painted;
    QRegion m_inputRegion;
    bool m_dirty = true;
    bool m_showInTaskbar = true;
    int m_zOrder = 1;
};

} // namespace fw
