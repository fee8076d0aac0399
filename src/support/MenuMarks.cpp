#include "support/MenuMarks.h"

#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace support {
namespace {

double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share), a.greenF() * share + b.greenF() * (1 - share),
        a.blueF() * share + b.blueF() * (1 - share));
}

// The style the application has, with an outline drawn over each mark of a menu.
class MarkStyle final : public QProxyStyle {
public:
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if ((element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            || !qobject_cast<const QMenu*>(widget))
            return;
        // What the menu is drawn on, and the quietest shade of its text that still stands out.
        const QColor back = option->palette.color(QPalette::Base).lighter(108);
        const QColor text = option->palette.color(QPalette::Text);
        QColor outline = text;
        for (int tenths = 5; tenths < 10; ++tenths) {
            const QColor candidate = mixed(text, back, tenths / 10.0);
            if (contrastRatio(candidate, back) >= 3.2) {
                outline = candidate;
                break;
            }
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, 1));
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -1.5, -1.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(box);
        else
            painter->drawRoundedRect(box, 1, 1);
        painter->restore();
    }
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void outlineMenuMarks(QMenu& menu)
{
    auto* style = new MarkStyle;
    // The menu owns it: a style set on a widget is not the widget's child otherwise.
    style->setParent(&menu);
    menu.setStyle(style);
    for (QMenu* submenu : menu.findChildren<QMenu*>())
        submenu->setStyle(style);
}

} // namespace support
