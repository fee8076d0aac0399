#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;

namespace ambrel {

class EventHooks;
class Twips;

// The strip of eight tab pictures along the top of the preferences window, and the tabs'
// frames below it. Each tab is a checkable button lying over its picture and caption, one
// of an exclusive group: it draws nothing but a focus ring when the keyboard brings it the
// focus, so the strip looks as its pictures do, and the keyboard and assistive tools find a
// tab list. A tab shows its pressed picture while it is held down and chooses its tab when
// let go. From the keyboard it is a tab bar: the strip is one Tab stop, Left and Right (round
// from the last to the first), Home and End choose the tab they reach and take the focus to
// it, and Space or Enter chooses the focused one; anywhere in the window Ctrl+Tab and
// Ctrl+PageDown choose the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the one before. Places
// and sizes are in twips.
class PrefsTabStrip {
public:
    // One tab: its key, pictures, caption, frames and fixed height.
    struct Tab {
        const char* key;
        const char* stem; // of the picture files
        QFrame* button = nullptr;
        QToolButton* selector = nullptr; // the tab itself, over the picture and caption
        QLabel* picture = nullptr;
        QLabel* pressed = nullptr;
        QLabel* caption = nullptr;
        QGroupBox* frame = nullptr;
        QFrame* inner = nullptr; // none on the About tab
        int fixedHeight = 0;
    };

    PrefsTabStrip();

    // Builds the pictures, captions and frames into the window; the General tab is shown.
    void build(QWidget* form, const Twips& twips);
    // Marks the tab as the selected one, the strip's Tab stop.
    void select(Tab& tab);
    // Hands a chosen tab to chosen, and a right-click on a frame to popupMenu; the keys that
    // switch tabs anywhere in the form are its shortcuts.
    void connect(EventHooks& hooks, const std::function<void(Tab&)>& chosen, const std::function<void()>& popupMenu);
    // Sets the pictures' tooltips, or clears them when off.
    void setTooltips(bool on);
    // Fits the captions to their text in the font they have now: a caption too narrow for
    // its word widens, and its tab with it, pushing the tabs after it to the right; a caption
    // too low for its line makes the strip taller. At the design font nothing moves.
    void fitCaptions(const Twips& twips);
    // Puts the pictures back at their (fitted) places and the frames below them, from the
    // gutter to rightEdge; only the General tab shown.
    void place(const Twips& twips, double rightEdge);
    // Hides every frame and every picture's border.
    void clearBorderStyle();

    // The tabs in the strip's order: general, config, fonts, sounds, position, development,
    // window, about.
    std::array<Tab, 8>& tabs() { return m_tabs; }
    Tab* tab(const QString& key);
    // The selected tab (General until another is chosen).
    Tab& selected();
    // The right edge of the last picture, as the captions were last fitted.
    double rightEdge(const Twips& twips) const;
    // The left edge of the frames and of the button row.
    static int gutter();

private:
    void buildTab(size_t index, QWidget* form, const Twips& twips);
    void connectSelector(EventHooks& hooks, Tab& tab, const std::function<void(Tab&)>& chosen);
    void connectSwitchKeys(const std::function<void(Tab&)>& chosen);
    // Chooses the tab `by` places from the selected one, round from either end; the focus
    // goes to it when it was in the strip or on the page that goes.
    void switchBy(int by, const std::function<void(Tab&)>& chosen);
    // Chooses the tab and takes the focus to it, as the arrows do.
    static void chooseAndFocus(Tab& tab, const std::function<void(Tab&)>& chosen);

    // Where fitCaptions put each tab (left and width) and how high it made the strip, in
    // pixels; empty until then.
    std::array<QRect, 8> m_places;
    int m_growth = 0;

    std::array<Tab, 8> m_tabs;
    QWidget* m_form = nullptr;
    QButtonGroup* m_group = nullptr;
    // The tab last held down was the selected one.
    bool m_pressedWasSelected = false;
};

} // namespace ambrel
