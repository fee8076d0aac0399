#include "prefs/PageScroll.h"

namespace ambrel {

PageScroll::PageScroll(QWidget* frame, QWidget* page)
    : QScrollArea(frame)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(page);
    // The frame's own background shows through, as it did without the scroll area.
    page->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Not a Tab stop of its own: Tab goes on to the page's controls, and the page scrolls
    // to the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

QSize PageScroll::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

QSize PageScroll::minimumSizeHint() const
{
    return widget() ? widget()->minimumSizeHint() : QScrollArea::minimumSizeHint();
}

bool PageScroll::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int PageScroll::heightForWidth(int width) const
{
    return widget() ? widget()->heightForWidth(width) : QScrollArea::heightForWidth(width);
}

} // namespace ambrel
