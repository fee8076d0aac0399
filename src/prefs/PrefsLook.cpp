// The window's look: its tab pictures, its font and its tooltips.
#include "platform/framework/ImageList.h"
#include "prefs/EventHooks.h"
#include "prefs/pages/FontsPage.h"
#include "prefs/tovinPrefs.h"
#include "state/Context.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/FontSelection.h"
#include "support/PlainToolTips.h"
#include "support/ToolTips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <optional>

namespace ambrel {
namespace {

// Every trap call below passes this the name of its own procedure, such as "DestroyToolTip" or
// "setPrefsTooltips", so each trapped procedure is labelled as one of this form's.
const support::ProcedureTail tail("Form tovinPrefs");

} // namespace

// Each key in the order list must name a tab, because the result of tab is dereferenced without a
// check. For example, with shade "dark" and m_iconImageSize 32, the fonts tab (stem "font") reads
// "font-icon-dark-32.jpg" for its picture and "font-icon-dark-600-clicked.jpg" for its pressed
// picture.
void tovinPrefs::setIconImages(const QString& shade)
{
    const QString folder = m_ctx.programPath(QStringLiteral("resources/images/"));
    // The pictures first, then the pressed ones, each in the order config, general,
    // position, fonts, development, sounds, window, about. A missing file leaves the
    // picture it would replace.
    const char* order[] = { "config", "general", "position", "fonts", "development", "sounds", "window", "about" };
    for (const bool pressed : { false, true }) {
        for (const char* key : order) {
            tovinPrefs::Tab& t = *tab(QString::fromLatin1(key));
            // A pressed picture always uses the "600-clicked" size, whatever m_iconImageSize is,
            // so only the plain pictures follow the chosen size.
            const QString size = pressed ? QStringLiteral("600-clicked") : QString::number(m_iconImageSize);
            const QString file = folder + QStringLiteral("%1-icon-%2-%3.jpg").arg(QLatin1String(t.stem), shade, size);
            // Read guarded: a file that is no picture of a sane size leaves the one it would
            // replace, as a missing file does.
            const QImage picture = fw::ImageList::DecodeFile(file);
            if (!picture.isNull())
                (pressed ? t.pressed : t.picture)->setPixmap(QPixmap::fromImage(picture));
        }
    }
}

// Does nothing while there is no tooltip object, and runs inside the trap under the name
// "DestroyToolTip".
void tovinPrefs::DestroyToolTip()
{
    m_ctx.trap(tail("DestroyToolTip"), [&] {
        if (m_toolTips)
            m_toolTips->DestroyToolTip();
    });
}

namespace {

// Which setting lets a balloon show: "enableBalloonTooltips" or "enableTooltips".
enum class BalloonGate { Balloons, Tooltips };

// The balloon of a tab's frame and of the frame inside it.
struct FrameBalloon {
    // The tab's key, as tab() looks it up, not its picture stem.
    const char* key;
    // The gate for the tab's outer frame. It can differ from the inner one: position uses Tooltips
    // outside and Balloons inside.
    BalloonGate frame;
    std::optional<BalloonGate> inner; // none: the tab has no inner frame with a balloon
    // The frame and its inner frame share this title and text.
    const char* title;
    const char* text;
};

using G = BalloonGate;
// One row per tab. The about row alone has no inner gate, which matches its tab: that is the only
// tab built without an inner frame.
const FrameBalloon kFrameBalloons[] = {
    { "general", G::Balloons, G::Balloons, "Help on Essential Configuration",
        "The General Panel contains the most important user-configurable items required for the program to "
        "operate correctly." },
    { "config", G::Tooltips, G::Tooltips, "Help on Configuration",
        "The configuration panel is the location for optional configuration items. These items change how tovin "
        "operates, configure them to suit your needs and your mode of operation." },
    { "fonts", G::Balloons, G::Balloons, "Help on Setting the Fonts",
        "The font chosen here is used for this preferences window only, since the widget itself shows no text. A "
        "small font of about 8 points fits its controls best." },
    { "sounds", G::Tooltips, G::Tooltips, "Help on Configuring Sounds",
        "This panel configures the sounds of the program. Some of its animations have sounds of their own." },
    { "position", G::Tooltips, G::Balloons, "Help on Tablet Positioning",
        "This tab allows you to determine the X and Y positioning of your widget in landscape and portrait screen "
        "modes. Best left well alone unless you use Linux on a tablet." },
    { "development", G::Balloons, G::Balloons, "Help on the Development Tab",
        "This tab contains elements that will assist in debugging and developing this program further. " },
    { "window", G::Tooltips, G::Tooltips, "Help on the Quirk-Mode Window Options",
        "Opacity and the window level are unusual settings for a Linux desktop program. They are carried over from "
        "an earlier widget of the same name and kept as an experiment." },
    { "about", G::Tooltips, std::nullopt, "Help on the About Tab",
        "The About tab tells you all about this program and how it was made." },
};

} // namespace

// Hooks a balloon on each table row, first on the frame and then on the inner frame. It then adds
// two single controls: the resizing checkbox, gated by enableTooltips, and the font page's size
// box, gated by enableBalloonTooltips.
void tovinPrefs::hookBalloons()
{
    for (const FrameBalloon& b : kFrameBalloons) {
        const Tab& t = *tab(QString::fromLatin1(b.key));
        hookBalloon(t.frame, b.frame == G::Balloons, QString::fromLatin1(b.title), QString::fromLatin1(b.text));
        // Skipped for the about row. That row's inner frame is null, and hooking it would pass a
        // null control to hookBalloon.
        if (b.inner)
            hookBalloon(t.inner, *b.inner == G::Balloons, QString::fromLatin1(b.title), QString::fromLatin1(b.text));
    }
    hookBalloon(chkEnableResizing, false, QStringLiteral("Help on Resizing"),
        QStringLiteral("This allows you to resize the whole prefs window by dragging the bottom right corner of the "
                       "window. It provides an alternative method of supporting high DPI screens."));
    hookBalloon(m_fontsPage->currentSizeBox(), true, QStringLiteral("Help on Setting the Font size Dynamically"),
        QStringLiteral("This is a read-only text box. It displays the current font as set when dynamic form "
                       "resizing is enabled. Drag the right hand corner of the window downward and the form will "
                       "auto-resize. This text box will display the resized font currently in operation for "
                       "informational purposes only."));
}

// Mouse tracking is what lets a MouseMove arrive without a button held down. The setting is read
// at each move rather than at hooking, so switching either gate takes effect without hooking
// again. Title and text are captured by value, so they outlive the caller's strings.
void tovinPrefs::hookBalloon(QWidget* control, bool balloonGate, const QString& title, const QString& text)
{
    control->setMouseTracking(true);
    m_hooks->on(control, QEvent::MouseMove, [this, control, balloonGate, title, text](QEvent*) {
        const SettingsRecord& s = m_ctx.g.settings;
        const QString& gate = balloonGate ? s.enableBalloonTooltips : s.enableTooltips;
        // Only the exact string "1" opens the balloon. "0", an empty string or any other value
        // leaves none, yet the move is still taken below.
        if (gate == QLatin1String("1"))
            m_toolTips->CreateToolTip(
                control, text, 1, title, -1, -1, false, true, support::PlainToolTips::kWrapLength, 600, 7500);
        // Taken here, so a move over an inner frame never asks for its outer frame's tip too.
        return true;
    });
}

// Reads enableTooltips once and hands that one flag to the buttons, the tab strip and every page
// alike, so all of them switch together.
void tovinPrefs::setPrefsTooltips()
{
    m_ctx.trap(tail("setPrefsTooltips"), [&] {
        const bool on = m_ctx.g.settings.enableTooltips == QLatin1String("1");
        // Off sets an empty string, which removes a Qt tooltip rather than showing a blank one.
        auto tip = [on](QWidget* control, const QString& text) { control->setToolTip(on ? text : QString()); };
        m_strip.setTooltips(on);
        tip(btnSave, QStringLiteral("Save the changes you have made to the preferences"));
        tip(btnHelp, QStringLiteral("Open the help utility"));
        tip(btnCancel, QStringLiteral("Close the utility"));
        tip(chkEnableResizing, QStringLiteral("Provides an alternative method of supporting high DPI screens."));
        setControlTooltips(on);
    });
}

// Passes the flag to each page in m_pages; with no pages it does nothing.
void tovinPrefs::setControlTooltips(bool on)
{
    for (const auto& page : m_pages)
        page->setTooltips(on);
}

} // namespace ambrel
