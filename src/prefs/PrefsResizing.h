#pragma once

#include <vector>

class QWidget;

namespace ambrel {

// Corner resizing's record of the window: every control's place, size and font size as
// they were when it was switched on. Resizing the window then moves, sizes and gives a
// font size to every control in proportion to the recorded layout, never to the previous
// size, so no rounding piles up.
class PrefsResizing {
public:
    struct ControlPosition {
        QWidget* control = nullptr;
        double left = 0, top = 0, width = 0, height = 0; // 0 size: placed by its frame's grid
        double fontSize = 0;
        bool placed = false;
    };

    // Records the window's controls as they are now.
    void record(QWidget* window);
    // Lays the recorded controls out for the window's size now; false while nothing is
    // recorded.
    bool apply(QWidget* window) const;
    // The window's height against the recorded one; 1 while nothing is recorded.
    double factorY(const QWidget* window) const;
    const std::vector<ControlPosition>& positions() const { return m_positions; }

private:
    std::vector<ControlPosition> m_positions;
    double m_width = 0;
    double m_height = 0;
};

} // namespace ambrel
