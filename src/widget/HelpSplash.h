#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace ambrel {

class Context;
class HelpWindow;

// The one-page help: a borderless window showing one picture that explains the widget.
// A click anywhere on the picture closes it, and so do Escape, Enter and Space: it takes the
// keyboard focus when shown. Places and sizes are in twips.
class HelpSplash {
public:
    explicit HelpSplash(Context& ctx);
    ~HelpSplash();

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);

    void Show();
    bool IsVisible() const;
    enum WindowStateValue { Normal = 0, Minimized = 1 };
    int WindowState() const;
    void setWindowState(int state);
    void Unload();

    // The click on the picture: hides the window and plays the closing sound.
    void picHelp_Click();

    QWidget* window() const;
    // The words the picture shows, for a screen reader.
    static QString pictureText();

private:
    Context& m_ctx;
    std::unique_ptr<HelpWindow> m_window;
};

} // namespace ambrel
