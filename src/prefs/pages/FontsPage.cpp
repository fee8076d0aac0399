/*
 * Builds the Fonts tab and handles its font button. The read-only name and size boxes are bound to
 * their settings at step 8, after step 7 has applied any stored font to the whole window. The
 * button reads the four stored font keys, runs the font dialog, and applies a chosen font through
 * the window-font callbacks. It then writes the keys back to the settings record, and to the
 * settings file when that file exists, and shows the result in the name box in its own font and
 * colour. The current-size box and its label start hidden; showCurrentSize shows them and
 * showSizeInUse fills the box.
 */
#include "prefs/pages/FontsPage.h"

#include "prefs/pages/PageGrid.h"
#include "state/Context.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/FontSelection.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace ambrel {
namespace {

// A stored italic flag: "True" or "False" in any letter case, or a number (not 0 is true).
bool readBoolean(const QString& text)
{
    // The word forms match in any letter case, so "TRUE" and "true" both give true, but they are
    // not trimmed first: " true" falls through to the number test and fails it.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Anything else must read as a number once trimmed: " 1 " gives true, "0.0" gives false, and
    // "yes" throws the type-mismatch error with code 13 out of the caller's trapped block.
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (!isNumber)
        throw support::ProcedureError(13, QStringLiteral("Type mismatch"));
    return number != 0;
}

} // namespace

// The callbacks are moved in and kept for the page's lifetime; btnPrefsFont_Click calls change and
// step 7 calls applyStored.
FontsPage::FontsPage(PageHost& host, WindowFont windowFont)
    : PrefsPage(host)
    , m_windowFont(std::move(windowFont))
{
}

void FontsPage::build(QWidget* frame)
{
    Grid g(frame);
    // Both boxes are read-only because only the font button writes them, keeping them in step with
    // the four stored keys.
    txtPrefsFont = g.add(named(field(g.parent()), "txtPrefsFont"), QStringLiteral("Config Window Font:"));
    txtPrefsFont->setReadOnly(true);
    txtPrefsFontSize = g.add(named(field(g.parent(), 80), "txtPrefsFontSize"), QStringLiteral("Font Size :"));
    txtPrefsFontSize->setReadOnly(true);
    btnPrefsFont = g.add(named(new QPushButton(QStringLiteral("Font"), g.parent()), "btnPrefsFont"));
    btnPrefsFont->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    named(g.note(QStringLiteral("The font of this window only: the widget itself shows no text. "
                                "A small font of about 8 points fits the controls best.")),
        "lblPrefsFontNote");
    // The label is handed back through the last argument so that showCurrentSize and the tooltips
    // can reach it alongside its box.
    txtPrefsFontCurrentSize = g.add(
        named(field(g.parent(), 80), "txtPrefsFontCurrentSize"), QStringLiteral("Current font"), &lblCurrentFontsTab);
    named(lblCurrentFontsTab, "lblCurrentFontsTab");
    txtPrefsFontCurrentSize->setReadOnly(true);
    // The box and label stay hidden until showCurrentSize(true) is called.
    showCurrentSize(false);
    g.stretch();
    // The button is also the connection's context object, so the connection ends when the button
    // is destroyed.
    QObject::connect(btnPrefsFont, &QPushButton::clicked, btnPrefsFont, [this] { btnPrefsFont_Click(); });
    // Binding comes last because the rows hold pointers to the controls made above.
    bindControls();
}

void FontsPage::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    // The settings are held by reference and captured by the step, so step 7 reads them as they
    // are when it runs, not as they were at build time.
    const SettingsRecord& s = m_host.ctx.g.settings;
    // Step 7 applies the stored font to the whole window.
    bind({ K::Step, nullptr, nullptr, 7, {}, [this, &s] {
              // With no stored font name the window keeps the font it has.
              if (!s.prefsFont.isEmpty())
                  m_windowFont.applyStored();
          } });
    bind({ K::Text, txtPrefsFont, &R::prefsFont, 8 });
    bind({ K::Text, txtPrefsFontSize, &R::prefsFontSize, 8 });
}

void FontsPage::setTooltips(bool on)
{
    setTip(txtPrefsFontSize, on, QStringLiteral("Choose a font size that fits the text boxes"));
    setTip(btnPrefsFont, on, QStringLiteral("The Font Selector."));
    setTip(txtPrefsFont, on,
        QStringLiteral("Disabled for manual input. Choose a font via the font selector to be used only for this "
                       "preferences window"));
    const QString currentSize
        = QStringLiteral("Disabled for manual input. Shows the current font size when form resizing is enabled.");
    setTip(txtPrefsFontCurrentSize, on, currentSize);
    // The label repeats the box's tip, so hovering over either one shows it.
    setTip(lblCurrentFontsTab, on, currentSize);
}

void FontsPage::showCurrentSize(bool shown)
{
    txtPrefsFontCurrentSize->setVisible(shown);
    lblCurrentFontsTab->setVisible(shown);
}

void FontsPage::showSizeInUse()
{
    // The box reports the point size of its own font, written with up to 7 significant digits, so
    // 8.25 shows as "8.25" and 8 shows as "8".
    txtPrefsFontCurrentSize->setText(
        QString::number(static_cast<float>(txtPrefsFontCurrentSize->font().pointSizeF()), 'g', 7));
}

QWidget* FontsPage::currentSizeBox() const
{
    return txtPrefsFontCurrentSize;
}

void FontsPage::btnPrefsFont_Click()
{
    trap("btnPrefsFont_Click", [&] {
        Context& ctx = m_host.ctx;
        m_host.enableSave();
        SettingsRecord& s = ctx.g.settings;
        support::FontSelection font;
        font.name = s.prefsFont;
        // The stored size is rounded to the nearest whole number before it goes into a 16-bit
        // field, so "8.6" becomes 9.
        font.size = static_cast<int16_t>(std::nearbyint(fNumber(s, &SettingsRecord::prefsFontSize)));
        font.italic = readBoolean(s.prefsFontItalics);
        font.colour = static_cast<int32_t>(fNumber(s, &SettingsRecord::prefsFontColour));

        const int dpi = btnPrefsFont->window()->logicalDpiY();
        // A window that reports no vertical DPI (0 or less) falls back to 96.
        const bool picked = support::fDialogFont(ctx.services.fontDialogs, font, dpi > 0 ? dpi : 96);
        // A font picked with no name falls back to "times new roman"; after a cancel the name
        // stays as it was stored.
        if (picked && font.name.isEmpty())
            font.name = QStringLiteral("times new roman");
        // The stored colour packs red in the lowest byte, then green, then blue, so 255 gives pure
        // red and 0xFF0000 gives pure blue.
        const QColor colour(font.colour & 0xFF, (font.colour >> 8) & 0xFF, (font.colour >> 16) & 0xFF);
        // The window changes only when the dialog returns a font, yet the keys below are stored
        // either way.
        if (picked && !font.name.isEmpty())
            m_windowFont.change(font.name, font.size, font.italic, colour);

        // Stored after a cancel too, with the values unchanged.
        s.prefsFont = font.name;
        s.prefsFontSize = QString::number(font.size);
        s.prefsFontItalics = font.italic ? QStringLiteral("True") : QStringLiteral("False");
        s.prefsFontColour = QString::number(font.colour);
        // The settings record is always updated, but the file is written only when it already
        // exists.
        if (support::fFExists(ctx.g.gblSettingsFile)) {
            ctx.write(&SettingsRecord::prefsFont);
            ctx.write(&SettingsRecord::prefsFontSize);
            ctx.write(&SettingsRecord::prefsFontItalics);
            // The font button has always spelt this key with a capital; keys match without
            // regard to case, so an existing key keeps its own spelling.
            QString colourKey = settingKey(&SettingsRecord::prefsFontColour);
            colourKey[0] = colourKey[0].toUpper();
            ctx.writeKey(colourKey, s.prefsFontColour);
        }

        // An empty name (a cancel with no stored font) is shown as "arial", while the stored name
        // stays empty.
        const QString shownName = font.name.isEmpty() ? QStringLiteral("arial") : font.name;
        QFont own(shownName);
        // A size of 0 or less keeps the default size of QFont.
        if (font.size > 0)
            own.setPointSize(font.size);
        own.setItalic(font.italic);
        txtPrefsFont->setText(shownName);
        txtPrefsFont->setFont(own);
        QPalette palette = txtPrefsFont->palette();
        // The name box's text takes the chosen colour, so it previews the font, size, italics and
        // colour together.
        palette.setColor(QPalette::Text, colour);
        txtPrefsFont->setPalette(palette);
        txtPrefsFontSize->setText(QString::number(font.size));
    });
}

} // namespace ambrel
