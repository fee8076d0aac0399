/*
 * Records and replays corner resizing. record snapshots every control of a known kind in the
 * window: the geometry of those not managed by a layout, and the point size of each one's font.
 * apply then scales those values by the window's current inside size against the recorded one.
 * factorY gives the same vertical ratio to callers. record must run before apply; until then apply
 * returns false and changes nothing.
 */
#include "prefs/PrefsResizing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

namespace ambrel {
namespace {

// Whether the control sits in a grid of its frame, which then places it; otherwise the
// window places it itself.
bool placedByGrid(const QWidget* control)
{
    // indexOf is non-negative only when the parent's layout manages this control. The const_cast
    // is there only because indexOf takes a non-const pointer.
    const QWidget* parent = control->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(control)) >= 0;
}

// Other kinds, such as a plain QWidget, are neither moved nor given a scaled font.
bool recorded(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control)
        || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QFrame*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const QSlider*>(control);
}

// A label that shows text without a pixmap is not a picture.
bool isPicture(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && !label->pixmap().isNull();
}

} // namespace

void PrefsResizing::record(QWidget* window)
{
    // Cleared first, so recording again replaces the old snapshot instead of adding to it.
    m_positions.clear();
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!recorded(control))
            continue;
        ControlPosition entry;
        entry.control = control;
        // A control managed by a layout keeps a zero geometry here; only its font is scaled.
        entry.placed = !placedByGrid(control);
        if (entry.placed) {
            const QRect g = control->geometry();
            entry.left = g.left();
            entry.top = g.top();
            entry.width = g.width();
            entry.height = g.height();
        }
        // A picture has no font of its own to scale.
        entry.fontSize = isPicture(control) ? 0 : control->font().pointSizeF();
        m_positions.push_back(entry);
    }
    m_width = window->width();
    m_height = window->height();
}

bool PrefsResizing::apply(QWidget* window) const
{
    // Guards against dividing by zero. Both sizes are 0 before the first record.
    if (m_width <= 0 || m_height <= 0)
        return false;
    // For example, recorded at 600×400 and now 900×500 gives x 1.5 and y 1.25. A control at (20,
    // 40) sized 100×30 goes to (30, 50) sized 150×38, and a picture of width 100 becomes 150×150.
    const double x = window->width() / m_width;
    const double y = window->height() / m_height;
    for (const ControlPosition& entry : m_positions) {
        QWidget* control = entry.control;
        if (entry.placed) {
            const int width = qRound(x * entry.width);
            // Pictures stay square; a list keeps the height its font gives it.
            const int height = isPicture(control)   ? width
                : qobject_cast<QComboBox*>(control) ? control->height()
                                                    : qRound(y * entry.height);
            control->setGeometry(qRound(x * entry.left), qRound(y * entry.top), width, height);
        }
        // This skips pictures (0) and fonts set in pixels, whose pointSizeF is -1.
        if (entry.fontSize > 0) {
            QFont font = control->font();
            // Fonts follow the height only: an 8-point font at y 1.25 becomes 10 points.
            font.setPointSizeF(y * entry.fontSize);
            control->setFont(font);
        }
    }
    return true;
}

// Returns 1 for a null window or when nothing has been recorded.
double PrefsResizing::factorY(const QWidget* window) const
{
    if (m_height <= 0 || !window)
        return 1;
    return window->height() / m_height;
}

} // namespace ambrel
