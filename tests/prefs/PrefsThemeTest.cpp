#include "fixtures/Controls.h"
#include "fixtures/DataFolderCopy.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

const QColor kDark(212, 208, 199);
const QColor kLight(240, 240, 240);

// The relative luminance and contrast ratio of the Web Content Accessibility Guidelines; a
// colour that is not opaque is first laid over its background.
double luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(const QColor& text, const QColor& back)
{
    const double a = text.alphaF();
    const QColor over = QColor::fromRgbF(text.redF() * a + back.redF() * (1 - a),
        text.greenF() * a + back.greenF() * (1 - a), text.blueF() * a + back.blueF() * (1 - a));
    const double l1 = luminance(over);
    const double l2 = luminance(back);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// Two desktops: the usual light scheme and a dark one in the manner of Breeze Dark, whose
// texts are near-white.
QPalette lightDesktop()
{
    QPalette p(QColor(239, 239, 239), QColor(239, 239, 239));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    return p;
}
QPalette darkDesktop()
{
    const QColor text(252, 252, 252);
    const QColor window(32, 35, 38);
    QPalette p(text, QColor(41, 44, 48), QColor(64, 70, 76), QColor(16, 18, 19), QColor(50, 55, 60), text, Qt::white,
        QColor(20, 22, 24), window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(252, 252, 252, 128));
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(110, 113, 115));
    return p;
}

class PrefsTheme : public ProgramFixture {
protected:
    ~PrefsTheme() override { QApplication::setPalette(m_desktop); }
    tovinPrefs* startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        return showPrefs();
    }
    QColor shade(tovinPrefs* prefs) const { return prefs->window()->palette().color(QPalette::Window); }
    // The desktop's button colour, as the automatic theme reads it.
    void desktopButtons(const QColor& colour)
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, colour);
        QApplication::setPalette(palette);
    }

private:
    QPalette m_desktop = QApplication::palette();
};

TEST_F(PrefsTheme, StoredThemeIsAppliedAtLoad)
{
    struct Case {
        QByteArray stored;
        QColor colour;
        bool darkChecked;
    };
    const Case cases[] = {
        { "", kDark, true }, // dark by default
        { "skinTheme=dark\n", kDark, true },
        { "skinTheme=light\n", kLight, false },
        // Anything but the exact word is light.
        { "skinTheme=Dark\n", kLight, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        tovinPrefs* prefs = startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(shade(prefs), c.colour);
        EXPECT_EQ(prefs->mnuDark->isChecked(), c.darkChecked);
        EXPECT_EQ(prefs->mnuLight->isChecked(), !c.darkChecked);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsTheme, ChoosingAThemeAppliesAndStoresItAtOnce)
{
    tovinPrefs* prefs = startWith("skinTheme=light\n");
    ASSERT_NE(prefs, nullptr);
    prefs->mnuDark->trigger();
    EXPECT_EQ(shade(prefs), kDark);
    EXPECT_EQ(fileKey("skinTheme"), "dark");
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enabled");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enable");
    EXPECT_TRUE(prefs->mnuDark->isChecked());
    EXPECT_FALSE(prefs->mnuLight->isChecked());

    prefs->mnuLight->trigger();
    EXPECT_EQ(shade(prefs), kLight);
    EXPECT_EQ(fileKey("skinTheme"), "light");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enabled");
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enable");
    // Closing the window does not undo the choice.
    prefs->btnCancel_Click();
    EXPECT_EQ(fileKey("skinTheme"), "light");
}

TEST_F(PrefsTheme, AutomaticModeFollowsTheDesktopsButtonColour)
{
    desktopButtons(QColor(212, 208, 200)); // the classic button face: dark
    tovinPrefs* prefs = startWith("skinTheme=light\n");
    ASSERT_NE(prefs, nullptr);
    prefs->mnuAuto->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Auto Theme Selection Enabled."));
    EXPECT_EQ(shade(prefs), kDark);
    EXPECT_EQ(settings().skinTheme, "dark");
    // With a style in force the captions name both shades as choices.
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enable");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enabled");
    EXPECT_EQ(prefs->mnuAuto->text(), "Auto Theme Enabled - Click to Disable");
    EXPECT_TRUE(prefs->mnuAuto->isChecked());
    EXPECT_EQ(ctx().g.gblStoreThemeColour, 212 + 256 * 208 + 65536 * 200);
    ManualTimer& timer = manual(prefs->themeTimer());
    ASSERT_TRUE(timer.enabled());

    // An unchanged colour changes nothing; a new one is followed at the next tick.
    timer.fire();
    EXPECT_EQ(shade(prefs), kDark);
    desktopButtons(QColor(239, 239, 239));
    EXPECT_EQ(shade(prefs), kDark);
    timer.fire();
    EXPECT_EQ(shade(prefs), kLight);
    EXPECT_EQ(settings().skinTheme, "light");
    EXPECT_EQ(ctx().g.gblStoreThemeColour, 239 + 256 * 239 + 65536 * 239);

    // Switched off, the mode keeps the colours it had.
    prefs->mnuAuto->trigger();
    EXPECT_EQ(boxes.shown.back().text, "Automatic Theme Selection is now Disabled");
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(prefs->mnuAuto->isChecked());
    EXPECT_EQ(prefs->mnuAuto->text(), "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(shade(prefs), kLight);
}

// The pairs of text and background every control of the window draws with: the roles of
// the window's palette in each group, and each text-bearing control as it is drawn, in the
// group its enabled state picks.
struct Pair {
    QString what;
    QColor text;
    QColor back;
};

std::vector<Pair> palettePairs(const QPalette& p)
{
    std::vector<Pair> pairs;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        { QPalette::WindowText, QPalette::Window }, { QPalette::Text, QPalette::Base },
        { QPalette::ButtonText, QPalette::Button }, { QPalette::HighlightedText, QPalette::Highlight },
        { QPalette::ToolTipText, QPalette::ToolTipBase }, { QPalette::PlaceholderText, QPalette::Window },
        { QPalette::PlaceholderText, QPalette::Base }, { QPalette::Link, QPalette::Window },
        { QPalette::Highlight, QPalette::Window }, // the link label under the mouse
    };
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        for (const auto& [text, back] : roles)
            pairs.push_back({ QStringLiteral("group %1, role %2 on %3").arg(int(group)).arg(int(text)).arg(int(back)),
                p.color(group, text), p.color(group, back) });
    return pairs;
}

std::vector<Pair> controlPairs(QWidget* window, int* notes)
{
    std::vector<Pair> pairs;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QPalette& p = w->palette();
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        auto add = [&](const QString& text, QPalette::ColorRole fore, QPalette::ColorRole back) {
            pairs.push_back({ QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), text),
                p.color(group, fore), p.color(group, back) });
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            if (label->foregroundRole() == QPalette::PlaceholderText)
                ++*notes;
            add(label->text().left(40), label->foregroundRole(), label->backgroundRole());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            add(button->text(), QPalette::ButtonText, QPalette::Button);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            add(box->text(), QPalette::WindowText, QPalette::Window);
            add(box->text() + QStringLiteral(" (its tick)"), QPalette::Text, QPalette::Base);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            add(line->text(), QPalette::Text, QPalette::Base);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            add(combo->currentText(), QPalette::ButtonText, QPalette::Button);
            add(combo->currentText() + QStringLiteral(" (its list)"), QPalette::Text, QPalette::Base);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            add(edit->toPlainText().left(40), QPalette::Text, QPalette::Base);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            add(frame->title(), QPalette::WindowText, QPalette::Window);
        }
    }
    return pairs;
}

TEST_F(PrefsTheme, EveryTextStandsOutInBothThemesUnderALightOrADarkDesktop)
{
    const std::pair<const char*, QPalette> desktops[]
        = { { "light desktop", lightDesktop() }, { "dark desktop", darkDesktop() } };
    for (const auto& [name, desktop] : desktops) {
        SCOPED_TRACE(name);
        QApplication::setPalette(desktop);
        tovinPrefs* prefs = startWith("skinTheme=dark\n");
        ASSERT_NE(prefs, nullptr);
        // Dark as loaded, then light and dark again from the menu: a theme chosen later
        // reaches the controls whose font colour was set when the window loaded.
        for (QAction* choice : { static_cast<QAction*>(nullptr), prefs->mnuLight, prefs->mnuDark }) {
            if (choice)
                choice->trigger();
            SCOPED_TRACE(shade(prefs).name().toStdString());
            int notes = 0;
            std::vector<Pair> pairs = palettePairs(prefs->window()->palette());
            const std::vector<Pair> controls = controlPairs(prefs->window(), &notes);
            pairs.insert(pairs.end(), controls.begin(), controls.end());
            EXPECT_GT(notes, 0) << "the help notes were not found";
            EXPECT_GT(controls.size(), 50u);
            for (const Pair& pair : pairs)
                EXPECT_GE(contrast(pair.text, pair.back), 4.5)
                    << pair.what.toStdString() << ": " << pair.text.name(QColor::HexArgb).toStdString() << " on "
                    << pair.back.name().toStdString();
        }
        EXPECT_EQ(shade(prefs), kDark);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsTheme, TheThemesShadeIsTheWindowsWhateverTheDesktop)
{
    // The desktop's colours never show through: the shade and the texts are the theme's.
    QApplication::setPalette(darkDesktop());
    tovinPrefs* prefs = startWith("skinTheme=light\n");
    ASSERT_NE(prefs, nullptr);
    for (QWidget* w : { static_cast<QWidget*>(testsupport::control<QPushButton>(prefs, "btnSave")),
             static_cast<QWidget*>(testsupport::control<QCheckBox>(prefs, "chkEnableSounds")),
             static_cast<QWidget*>(testsupport::control<QLineEdit>(prefs, "txtDblClickCommand")) }) {
        EXPECT_EQ(w->palette().color(QPalette::Window), kLight);
        EXPECT_EQ(w->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 255, 255));
    }
    // The Save caption on its button, as the issue measured it (1.1 : 1 before).
    EXPECT_GE(contrast(testsupport::control<QPushButton>(prefs, "btnSave")->palette().color(QPalette::ButtonText),
                  testsupport::control<QPushButton>(prefs, "btnSave")->palette().color(QPalette::Button)),
        4.5);
}

TEST_F(PrefsTheme, ContrastIsMeasuredAsTheGuidelinesDo)
{
    // Black on white is 21 : 1, a colour on itself 1 : 1, and #767676, the lightest grey
    // that passes on white, 4.54 : 1.
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast(kDark, kDark), 1.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    // Half-transparent black on white is a mid grey.
    EXPECT_NEAR(contrast(QColor(0, 0, 0, 128), Qt::white), contrast(QColor(127, 127, 127), Qt::white), 0.05);
}

TEST_F(PrefsTheme, TabPicturesComeFromTheThemesFilesAndAMissingOneKeepsTheBuiltInPicture)
{
    DataFolderCopy data(dataFolder, { QStringLiteral("resources/images/about-icon-dark-600.jpg") });
    dataFolder = data.path();
    tovinPrefs* prefs = startWith("skinTheme=dark\n");
    ASSERT_NE(prefs, nullptr);
    // The files are painted at twice the picture's size on an ordinary screen; the built-in
    // pictures are the small ones.
    EXPECT_EQ(prefs->tab(QStringLiteral("config"))->picture->pixmap().width(), 80);
    EXPECT_EQ(prefs->tab(QStringLiteral("config"))->pressed->pixmap().width(), 80);
    EXPECT_EQ(prefs->tab(QStringLiteral("about"))->picture->pixmap().width(), 40);
    EXPECT_EQ(prefs->tab(QStringLiteral("about"))->pressed->pixmap().width(), 80);
}

} // namespace
