#pragma once

#include <QWidget>
#include <functional>

namespace ambrel {

// The preferences window itself: a titled window with no maximise button, seen by a screen
// reader as a dialog. It hands its own events to whoever shows it.
class PrefsForm final : public QWidget {
public:
    struct Handlers {
        std::function<void()> resized;
        std::function<void()> rightClicked;
        std::function<void()> mouseMoved;
        // The window's close button, or Escape once no control has taken it.
        std::function<void()> closing;
    };

    explicit PrefsForm(Handlers handlers);

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handlers m_on;
};

} // namespace ambrel
