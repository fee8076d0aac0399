#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;

namespace platform {

class Timer;
class TimerFactory;

// A balloon-shaped tip for one control: a title beside an information icon, the text under
// it (line breaks kept), shown after a delay while the mouse rests on the control and taken
// down after the time shown. It never takes the focus. One tip shows at a time: the balloon
// takes down a tooltip as it shows, and gives way to another control's tooltip.
class BalloonTip final : public QWidget {
public:
    struct Look {
        QString title;
        QString text;
        bool informationIcon = true;
        bool centred = false;
        QColor textColour; // invalid: the desktop's
        QColor backColour; // invalid: the desktop's
    };

    BalloonTip(QWidget* control, Look look, int delayMs, int shownMs, TimerFactory& timers);
    ~BalloonTip() override;

    QWidget* control() const { return m_control; }
    const Look& look() const { return m_look; }
    platform::Timer* delayTimer() const { return m_delay.get(); }
    platform::Timer* shownTimer() const { return m_shown.get(); }

    // The mouse moved over the control: the tip shows once it has rested for the delay.
    void mouseMoved();

    // Gives the balloon its outline on the screen. Where a compositing manager blends
    // translucent windows, the balloon is an ARGB window whose soft, anti-aliased edge is
    // drawn; where none does, the window is cut to the outline with a one-bit mask, so its
    // corners still show what lies below. Asked again at every showing, as a compositor may
    // start or stop while the program runs.
    void shapeFor(bool composited);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popUp();
    QSize layoutSize() const;
    QPainterPath outline() const;
    void paintInformationIcon(QPainter& p, const QRectF& box) const;

    // The control may go first; the tip then only forgets it.
    QPointer<QWidget> m_control;
    Look m_look;
    std::unique_ptr<platform::Timer> m_delay;
    std::unique_ptr<platform::Timer> m_shown;
};

} // namespace platform
