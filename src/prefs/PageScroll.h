#pragma once

#include <QScrollArea>

namespace ambrel {

// The inside of a tab's frame, scrolled when the frame is lower than the page: the
// preferences window is made lower than its design where the screen's work area is too low
// for it. Otherwise it is not seen at all: it asks for the room its page asks for, no frame
// and no background of its own.
class PageScroll final : public QScrollArea {
public:
    PageScroll(QWidget* frame, QWidget* page);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};

} // namespace ambrel
