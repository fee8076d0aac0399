#include "prefs/PrefsTheme.h"

#include "platform/MessageBoxes.h"
#include "platform/Timer.h"
#include "platform/framework/Framework.h"
#include "state/Context.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace ambrel {
namespace {

// The theme's procedures are the window's own, and report as its.
const support::ProcedureTail tail("Form tovinPrefs");

// The classic button face: the one desktop colour that makes the automatic mode go dark.
constexpr int32_t kClassicButtonFace = 13160660;

} // namespace

PrefsTheme::PrefsTheme(Context& ctx, Targets targets)
    : m_ctx(ctx)
    , m_targets(std::move(targets))
    , m_themeTimer(ctx.services.framework.createTimer(10000))
{
    m_themeTimer->onTick([this] { themeTimer_Timer(); });
}

PrefsTheme::~PrefsTheme() = default;

QPalette PrefsTheme::palette(const QColor& shade)
{
    // Black text on both shades; the text boxes a little lighter than the window; the
    // quieter notes and the greyed text of a disabled control as light as they may be
    // while still 4.5 : 1 against the darker shade and its disabled text boxes.
    const bool dark = shade == darkShade();
    const QColor ink(0, 0, 0);
    const QColor base = dark ? QColor(250, 249, 246) : QColor(255, 255, 255);
    const QColor quiet(77, 77, 77);
    const QColor greyed(87, 87, 87);
    const QColor highlight(0, 80, 140);
    const QColor white(255, 255, 255);

    QPalette p;
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? greyed : ink;
        p.setColor(group, QPalette::Window, shade);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, disabled ? shade : base);
        p.setColor(group, QPalette::AlternateBase, disabled ? shade : base.darker(104));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::PlaceholderText, quiet);
        p.setColor(group, QPalette::Button, shade);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, ink);
        p.setColor(group, QPalette::Link, highlight);
        p.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
        // The bevels and frames the style draws with, from the shade.
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, shade.lighter(108));
        p.setColor(group, QPalette::Mid, shade.darker(130));
        p.setColor(group, QPalette::Dark, shade.darker(160));
        p.setColor(group, QPalette::Shadow, QColor(64, 64, 64));
    }
    return p;
}

void PrefsTheme::adjustPrefsTheme()
{
    m_ctx.trap(tail("adjustPrefsTheme"), [&] { setShade(m_ctx.g.settings.skinTheme == QLatin1String("dark")); });
}

void PrefsTheme::setThemeShade(int red, int green, int blue)
{
    const QColor shade(red, green, blue);
    // One step that fails does not stop the others.
    m_ctx.trap(tail("setThemeShade"), [&] {
        // Every control takes the window's palette unless it was given colours of its own
        // (the chosen font colour), which then stay.
        m_targets.window->setPalette(palette(shade));
        m_targets.window->setAutoFillBackground(true);
    });
    m_ctx.trap(tail("setThemeShade"), [&] {
        const bool dark = QColor(red, green, blue) == darkShade();
        m_targets.mnuLight->setChecked(!dark);
        m_targets.mnuDark->setChecked(dark);
        m_targets.setIconImages(dark ? QStringLiteral("dark") : QStringLiteral("light"));
    });
    m_ctx.trap(tail("setThemeShade"), [&] { m_ctx.write(&SettingsRecord::skinTheme); });
}

int32_t PrefsTheme::buttonFaceColour()
{
    const QColor c = QApplication::palette().color(QPalette::Button);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

void PrefsTheme::setThemeColour()
{
    m_ctx.trap(tail("setThemeColour"), [&] {
        // A Linux desktop always has a style in force, so the colour decides the shade.
        setModernThemeColours();
        m_targets.mnuDark->setText(QStringLiteral("Dark Theme Enable"));
        m_targets.mnuLight->setText(QStringLiteral("Light Theme Enabled"));
        m_ctx.g.gblStoreThemeColour = buttonFaceColour();
    });
}

void PrefsTheme::setModernThemeColours()
{
    m_ctx.trap(tail("setModernThemeColours"), [&] {
        // The setting follows the shade only after it has been written, so the file learns
        // of an automatic change at the next theme applied.
        const bool dark = buttonFaceColour() == kClassicButtonFace;
        setShade(dark);
        m_ctx.g.settings.skinTheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    });
}

void PrefsTheme::mnuDark_Click()
{
    m_ctx.trap(tail("mnuDark_Click"), [&] { chooseShade(true); });
}

void PrefsTheme::mnuLight_Click()
{
    m_ctx.trap(tail("mnuLight_Click"), [&] { chooseShade(false); });
}

void PrefsTheme::chooseShade(bool dark)
{
    m_targets.mnuAuto->setText(QStringLiteral("Auto Theme Disabled - Click to Enable"));
    m_targets.mnuAuto->setChecked(false);
    m_targets.mnuDark->setText(dark ? QStringLiteral("Dark Theme Enabled") : QStringLiteral("Dark Theme Enable"));
    m_targets.mnuLight->setText(dark ? QStringLiteral("Light Theme Enable") : QStringLiteral("Light Theme Enabled"));
    m_themeTimer->setEnabled(false);
    m_ctx.g.settings.skinTheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    setShade(dark);
}

void PrefsTheme::setShade(bool dark)
{
    const QColor shade = dark ? darkShade() : lightShade();
    setThemeShade(shade.red(), shade.green(), shade.blue());
}

void PrefsTheme::mnuAuto_Click()
{
    m_ctx.trap(tail("mnuAuto_Click"), [&] {
        platform::MessageBoxes& boxes = m_ctx.services.messageBoxes;
        QAction* mnuAuto = m_targets.mnuAuto;
        if (m_themeTimer->enabled()) {
            boxes.show({ QStringLiteral("Automatic Theme Selection is now Disabled"), {}, platform::MessageIcon::None,
                platform::MessageButtons::Ok });
            mnuAuto->setText(QStringLiteral("Auto Theme Disabled - Click to Enable"));
            mnuAuto->setChecked(false);
            m_themeTimer->setEnabled(false);
            return;
        }
        boxes.show({ QStringLiteral("Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                                    "automatically skin the utility to suit the theme."),
            {}, platform::MessageIcon::None, platform::MessageButtons::Ok });
        mnuAuto->setText(QStringLiteral("Auto Theme Enabled - Click to Disable"));
        mnuAuto->setChecked(true);
        m_themeTimer->setEnabled(true);
        setThemeColour();
    });
}

void PrefsTheme::themeTimer_Timer()
{
    m_ctx.trap(tail("themeTimer_Timer"), [&] {
        // An unchanged colour touches nothing: no picture is read, no control repainted.
        if (buttonFaceColour() != m_ctx.g.gblStoreThemeColour)
            setThemeColour();
    });
}

} // namespace ambrel
