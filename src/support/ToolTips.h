#pragma once

#include "platform/BalloonTip.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace platform {
class TimerFactory;
}

namespace support {

// The one balloon tooltip window of the program and what it was last made for. Asking
// again for the same control, text and title keeps the window there is, whatever else the
// request says; anything else replaces it.
class ToolTips {
public:
    explicit ToolTips(platform::TimerFactory& timers);
    ~ToolTips();

    // icon: 0 none, 1 information; colours -1 for the desktop's own; wrapLength 0 for no
    // wrapping, otherwise at least 40 characters (FormatTooltipText); times in ms.
    void CreateToolTip(QWidget* parent, const QString& text, int icon, const QString& title, int textColour,
        int backColour, bool centred, bool balloon, int wrapLength, int delayMs, int shownMs);
    // Takes the balloon window down, if there is one.
    void DestroyToolTip();

    // The balloon window there is now; nullptr when none.
    platform::BalloonTip* gblTooltipHwnd() const { return m_window.get(); }
    // How many balloon windows have been made so far.
    int windowsMade() const { return m_made; }

private:
    platform::TimerFactory& m_timers;
    std::unique_ptr<platform::BalloonTip> m_window;
    QPointer<QWidget> m_parent;
    QString m_text;
    QString m_title;
    int m_made = 0;
};

} // namespace support
