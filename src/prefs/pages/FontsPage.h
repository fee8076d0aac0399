#pragma once

#include "prefs/pages/PrefsPage.h"

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ambrel {

// Fonts: the window's own font, chosen with the font dialog, and the size in use while
// corner resizing is on.
class FontsPage final : public PrefsPage {
public:
    // What the page asks of the window for its font.
    struct WindowFont {
        // Applies a font to the whole window: name and size when given, italic, colour.
        std::function<void(const QString& name, double size, bool italic, const QColor& colour)> change;
        // Applies the stored font to the whole window.
        std::function<void()> applyStored;
    };
    FontsPage(PageHost& host, WindowFont windowFont);

    void build(QWidget* frame) override;
    void setTooltips(bool on) override;

    // The font button: runs the font dialog on the stored font, stores the four font keys
    // at once (after a cancel too) and applies a chosen font to the whole window.
    void btnPrefsFont_Click();
    // The current-size box and its label, shown while corner resizing is on.
    void showCurrentSize(bool shown);
    // The current-size box shows the size the controls' text now has, as its own font shows it.
    void showSizeInUse();
    // The current-size box, which has a balloon of its own.
    QWidget* currentSizeBox() const;

private:
    // The page's rows of the binding table.
    void bindControls();
    WindowFont m_windowFont;
    QLineEdit* txtPrefsFont = nullptr;
    QLineEdit* txtPrefsFontSize = nullptr;
    QPushButton* btnPrefsFont = nullptr;
    QLineEdit* txtPrefsFontCurrentSize = nullptr;
    QLabel* lblCurrentFontsTab = nullptr;
};

} // namespace ambrel
