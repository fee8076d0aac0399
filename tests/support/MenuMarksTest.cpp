#include "support/MenuMarks.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// A dark desktop scheme (its window, base and text) and a light one.
QPalette scheme(bool dark)
{
    QPalette p;
    const QColor window = dark ? QColor(49, 54, 59) : QColor(239, 240, 241);
    const QColor base = dark ? QColor(27, 30, 32) : QColor(252, 252, 252);
    const QColor text = dark ? QColor(252, 252, 252) : QColor(35, 38, 41);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
    }
    return p;
}

// The strongest contrast against the menu of any pixel where the entry's mark stands, a
// square as wide as the entry is high before its caption.
double markContrast(bool dark, bool outlined)
{
    // The application's style, Fusion where no desktop theme is loaded, as under KDE without
    // its own plugin.
    QMenu menu;
    menu.setPalette(scheme(dark));
    QAction* lock = menu.addAction(QStringLiteral("Lock Widget"));
    lock->setCheckable(true);
    if (outlined)
        support::outlineMenuMarks(menu);
    menu.ensurePolished();
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(lock);
    const QColor back = image.pixelColor(image.width() - 3, item.center().y());
    double most = 1;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + item.height(); ++x)
            most = std::max(most, support::contrastRatio(image.pixelColor(x, y), back));
    return most;
}

TEST(MenuMarks, AnUncheckedMarkStandsOutUnderADarkAndALightScheme)
{
    for (const bool dark : { true, false }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        EXPECT_GE(markContrast(dark, true), 3.0);
    }
    // The desktop's style alone draws it too faint on the dark menu: what the outline mends.
    EXPECT_LT(markContrast(true, false), 3.0);
}

TEST(MenuMarks, ContrastRatios)
{
    EXPECT_DOUBLE_EQ(support::contrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(support::contrastRatio(Qt::white, Qt::black), 21);
    EXPECT_DOUBLE_EQ(support::contrastRatio(QColor(29, 32, 35), QColor(29, 32, 35)), 1);
}

} // namespace
