#include "support/ToolTips.h"

#include "support/TooltipText.h"

namespace support {
namespace {

QColor colourOf(int number)
{
    if (number < 0)
        return {};
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace

ToolTips::ToolTips(platform::TimerFactory& timers)
    : m_timers(timers)
{
}

ToolTips::~ToolTips()
{
    DestroyToolTip();
}

void ToolTips::CreateToolTip(QWidget* parent, const QString& text, int icon, const QString& title, int textColour,
    int backColour, bool centred, bool balloon, int wrapLength, int delayMs, int shownMs)
{
    Q_UNUSED(balloon); // every tip of ours is a balloon
    const bool same = m_window && m_parent == parent && m_text == text && m_title == title;
    if (!same) {
        m_parent = parent;
        m_text = text;
        m_title = title;
        DestroyToolTip();
        QString wrapped = text;
        int length = wrapLength;
        // The text's own line breaks are CR LF; on the screen a line break is enough.
        FormatTooltipText(wrapped, length);
        wrapped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_window = std::make_unique<platform::BalloonTip>(parent,
            platform::BalloonTip::Look {
                title, wrapped, icon == 1, centred, colourOf(textColour), colourOf(backColour) },
            delayMs, shownMs, m_timers);
        ++m_made;
    }
    m_window->mouseMoved();
}

void ToolTips::DestroyToolTip()
{
    if (!m_window)
        return;
    m_window->hide();
    // It may be asked for from inside one of its control's events, so it goes afterwards.
    m_window.release()->deleteLater();
}

} // namespace support
