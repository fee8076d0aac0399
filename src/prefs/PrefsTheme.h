#pragma once

#include <QPalette>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace platform {
class Timer;
}

namespace ambrel {

class Context;

// The preferences window's two colour themes, "dark" and "light", and the automatic mode
// that follows the desktop's button colour. A theme is a whole palette, every group and
// every role the window's controls draw with, so the window reads the same whatever
// colour scheme the desktop is in; only the shade of the window and its buttons differs
// between the two.
class PrefsTheme {
public:
    // What a theme colours and marks: the window, the menu's three theme entries, and the
    // tab pictures of a shade ("dark" or "light").
    struct Targets {
        QWidget* window = nullptr;
        QAction* mnuLight = nullptr;
        QAction* mnuDark = nullptr;
        QAction* mnuAuto = nullptr;
        std::function<void(const QString& shade)> setIconImages;
    };

    PrefsTheme(Context& ctx, Targets targets);
    ~PrefsTheme();

    // The shades of the two themes, as the settings and the automatic mode know them.
    static QColor darkShade() { return { 212, 208, 199 }; }
    static QColor lightShade() { return { 240, 240, 240 }; }
    // The whole palette of the theme of this shade: its background, text boxes, buttons,
    // their texts, the highlight, the tooltips and the quieter help notes (the placeholder
    // text), in the active, inactive and disabled groups alike, each text at least 4.5 : 1
    // against what it is drawn on.
    static QPalette palette(const QColor& shade);

    // Applies the stored theme; called when the window loads.
    void adjustPrefsTheme();
    // Applies a shade: the palette, the menu's check marks and the tab pictures, then
    // stores the theme setting as it stands.
    void setThemeShade(int red, int green, int blue);
    // Chooses the theme from the desktop's colours (the automatic mode).
    void setThemeColour();
    void setModernThemeColours();
    void mnuDark_Click();
    void mnuLight_Click();
    void mnuAuto_Click();
    // Every ten seconds while the automatic mode is on.
    void themeTimer_Timer();
    platform::Timer* themeTimer() const { return m_themeTimer.get(); }
    // The desktop's button colour as a colour number (red + 256 x green + 65536 x blue).
    static int32_t buttonFaceColour();

private:
    // A shade chosen from the menu: the automatic choice ends, and the menu says which is on.
    void chooseShade(bool dark);
    void setShade(bool dark);

    Context& m_ctx;
    Targets m_targets;
    std::unique_ptr<platform::Timer> m_themeTimer;
};

} // namespace ambrel
