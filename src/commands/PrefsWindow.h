#pragma once

namespace ambrel {

// What the rest of the program asks of the preferences window: whether it is visible,
// its window state, its place in twips, and loading, showing and unloading it. The window
// itself lives above the commands; the program hands the commands a way to make it.
class PrefsWindow {
public:
    virtual ~PrefsWindow() = default;

    // The window's load: fills its lists and controls from the settings and lays it out,
    // hidden. Runs once, right after the window is made and known to the program.
    virtual void Load() = 0;
    // Sets the controls from the settings in force again, as the load does, so a window that
    // was loaded earlier shows what the menu or the wheel changed since.
    virtual void refill() = 0;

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
