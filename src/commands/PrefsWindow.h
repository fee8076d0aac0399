#pragma once

namespace ambrel {

// What the rest of the program asks of the preferences window: whether it is visible,
// its window state, its place in twips, and showing and unloading it.
class PrefsWindow {
public:
    virtual ~PrefsWindow() = default;

    enum WindowStateValue { Normal = 0, Minimized = 1, Maximized = 2 };

    virtual bool IsVisible() const = 0;
    virtual int WindowState() const = 0;
    virtual void setWindowState(int state) = 0;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void Show() = 0;
    virtual void SetFocus() = 0;
    // Runs the window's own unload handling and closes it.
    virtual void Unload() = 0;
};

} // namespace ambrel
