/*
 * Builds the controls that the tab pages place in their grids, and fills drop-down lists without
 * firing their handlers.
 */
#include "prefs/pages/PageGrid.h"

namespace ambrel {

QComboBox* list(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QSlider* slider(QWidget* parent, int minimum, int maximum)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(minimum, maximum);
    // With ticks every 6 units, a range of 0 to 120 shows 21 tick marks.
    s->setTickInterval(6);
    s->setTickPosition(QSlider::TicksBelow);
    // QSlider clamps the value to its range, so a slider running from 0 to 50 starts at 50.
    s->setValue(100);
    return s;
}

void fillList(QComboBox* list, const QStringList& entries)
{
    // The blocker holds back the list's signals until the function returns, so neither the added
    // items nor the cleared selection reaches a handler.
    const QSignalBlocker quiet(list);
    list->addItems(entries);
    list->setCurrentIndex(-1);
}

QLineEdit* field(QWidget* parent, int maxWidth)
{
    auto* box = new QLineEdit(parent);
    // A width of 0 or less leaves the box free to grow with its column.
    if (maxWidth > 0)
        box->setMaximumWidth(maxWidth);
    return box;
}

} // namespace ambrel
