#pragma once

#include <QObject>

namespace support {

// Wraps the plain tooltips of every control as the balloons are wrapped (FormatTooltipText
// at the balloons' length), so a long tip shows as a block of short lines beside the mouse
// rather than as one line across the screen. A control's tooltip text itself is left as it
// is; rich-text tips, which Qt wraps on its own, are left to Qt. Installed on the
// application, it takes only tooltip events.
class PlainToolTips final : public QObject {
public:
    using QObject::QObject;

    // The balloons' wrap length, in characters.
    static constexpr int kWrapLength = 50;

    // The text a plain tip shows: wrapped, with plain line breaks.
    static QString wrapped(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace support
