/*
 * An event filter that shows plain tooltips wrapped. On each tooltip event for a widget it wraps
 * the widget's text through FormatTooltipText. Only when that changed something does it show the
 * wrapped text itself and consume the event; otherwise Qt shows the tip as usual.
 */
#include "support/PlainToolTips.h"

#include "support/TooltipText.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace support {

QString PlainToolTips::wrapped(const QString& text)
{
    // The wrapping works on CR LF line breaks; a plain tip breaks its lines at a line feed.
    QString lines = text;
    // LF is normalised first, so an existing CR LF does not become CR CR LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    int length = kWrapLength;
    FormatTooltipText(lines, length);
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool PlainToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    const QString text = control->toolTip();
    if (text.isEmpty() || Qt::mightBeRichText(text))
        return false;
    const QString shown = wrapped(text);
    if (shown == text)
        return false;
    QToolTip::showText(
        static_cast<QHelpEvent*>(event)->globalPos(), shown, control, QRect(), control->toolTipDuration());
    return true;
}

} // namespace support
