// The window's look: its font and its tooltips.
#include "prefs/EventHooks.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Form tovinPrefs");

} // namespace

namespace {

// A stored italic flag: "True" or "False" in any letter case, or a number (not 0 is true).
bool readBoolean(const QString& text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (!isNumber)
        throw support::ProcedureError(13, QStringLiteral("Type mismatch"));
    return number != 0;
}

} // namespace

void tovinPrefs::btnPrefsFont_Click()
{
    m_ctx.trap(tail("btnPrefsFont_Click"), [&] {
        enableSave();
        SettingsRecord& s = m_ctx.g.settings;
        support::FontSelection font;
        font.name = s.prefsFont;
        font.size = static_cast<int16_t>(std::nearbyint(fNumber(s, &SettingsRecord::prefsFontSize)));
        font.italic = readBoolean(s.prefsFontItalics);
        font.colour = static_cast<int32_t>(fNumber(s, &SettingsRecord::prefsFontColour));

        const bool picked = support::fDialogFont(
            m_ctx.services.fontDialogs, font, window()->logicalDpiY() > 0 ? window()->logicalDpiY() : 96);
        if (picked && font.name.isEmpty())
            font.name = QStringLiteral("times new roman");
        const QColor colour(font.colour & 0xFF, (font.colour >> 8) & 0xFF, (font.colour >> 16) & 0xFF);
        if (picked && !font.name.isEmpty())
            changeFormFont(font.name, font.size, font.italic, colour);

        // Stored after a cancel too, with the values unchanged.
        s.prefsFont = font.name;
        s.prefsFontSize = QString::number(font.size);
        s.prefsFontItalics = font.italic ? QStringLiteral("True") : QStringLiteral("False");
        s.prefsFontColour = QString::number(font.colour);
        if (support::fFExists(m_ctx.g.gblSettingsFile)) {
            m_ctx.write(&SettingsRecord::prefsFont);
            m_ctx.write(&SettingsRecord::prefsFontSize);
            m_ctx.write(&SettingsRecord::prefsFontItalics);
            // The font button has always spelt this key with a capital; keys match without
            // regard to case, so an existing key keeps its own spelling.
            QString colourKey = settingKey(&SettingsRecord::prefsFontColour);
            colourKey[0] = colourKey[0].toUpper();
            m_ctx.writeKey(colourKey, s.prefsFontColour);
        }

        const QString shownName = font.name.isEmpty() ? QStringLiteral("arial") : font.name;
        QFont own(shownName);
        if (font.size > 0)
            own.setPointSize(font.size);
        own.setItalic(font.italic);
        txtPrefsFont->setText(shownName);
        txtPrefsFont->setFont(own);
        QPalette palette = txtPrefsFont->palette();
        palette.setColor(QPalette::Text, colour);
        txtPrefsFont->setPalette(palette);
        txtPrefsFontSize->setText(QString::number(font.size));
    });
}

void tovinPrefs::DestroyToolTip()
{
    m_ctx.trap(tail("DestroyToolTip"), [&] {
        if (m_toolTips)
            m_toolTips->DestroyToolTip();
    });
}

void tovinPrefs::hookBalloons()
{
    enum Gate { Balloons, Tooltips };
    struct Balloon {
        QWidget* control;
        Gate gate;
        QString title;
        QString text;
    };
    auto frame = [this](const char* key) -> QWidget* { return tab(QString::fromLatin1(key))->frame; };
    auto inner = [this](const char* key) -> QWidget* { return tab(QString::fromLatin1(key))->inner; };
    const QString general = QStringLiteral("The General Panel contains the most important user-configurable items "
                                           "required for the program to operate correctly.");
    const QString config = QStringLiteral("The configuration panel is the location for optional configuration items. "
                                          "These items change how tovin operates, configure them to suit your needs "
                                          "and your mode of operation.");
    const QString fonts = QStringLiteral("The font chosen here is used for this preferences window only, since the "
                                         "widget itself shows no text. A small font of about 8 points fits its "
                                         "controls best.");
    const QString sounds = QStringLiteral("This panel configures the sounds of the program. Some of its animations "
                                          "have sounds of their own.");
    const QString position = QStringLiteral("This tab allows you to determine the X and Y positioning of your widget "
                                            "in landscape and portrait screen modes. Best left well alone unless you "
                                            "use Linux on a tablet.");
    const QString development = QStringLiteral("This tab contains elements that will assist in debugging and "
                                               "developing this program further. ");
    const QString window = QStringLiteral("Opacity and the window level are unusual settings for a Linux desktop "
                                          "program. They are carried over from an earlier widget of the same name "
                                          "and kept as an experiment.");
    const Balloon balloons[] = {
        { frame("general"), Balloons, QStringLiteral("Help on Essential Configuration"), general },
        { inner("general"), Balloons, QStringLiteral("Help on Essential Configuration"), general },
        { frame("config"), Tooltips, QStringLiteral("Help on Configuration"), config },
        { inner("config"), Tooltips, QStringLiteral("Help on Configuration"), config },
        { frame("fonts"), Balloons, QStringLiteral("Help on Setting the Fonts"), fonts },
        { inner("fonts"), Balloons, QStringLiteral("Help on Setting the Fonts"), fonts },
        { frame("sounds"), Tooltips, QStringLiteral("Help on Configuring Sounds"), sounds },
        { inner("sounds"), Tooltips, QStringLiteral("Help on Configuring Sounds"), sounds },
        { frame("position"), Tooltips, QStringLiteral("Help on Tablet Positioning"), position },
        { inner("position"), Balloons, QStringLiteral("Help on Tablet Positioning"), position },
        { frame("development"), Balloons, QStringLiteral("Help on the Development Tab"), development },
        { inner("development"), Balloons, QStringLiteral("Help on the Development Tab"), development },
        { frame("window"), Tooltips, QStringLiteral("Help on the Quirk-Mode Window Options"), window },
        { inner("window"), Tooltips, QStringLiteral("Help on the Quirk-Mode Window Options"), window },
        { frame("about"), Tooltips, QStringLiteral("Help on the About Tab"),
            QStringLiteral("The About tab tells you all about this program and how it was made.") },
        { chkEnableResizing, Tooltips, QStringLiteral("Help on Resizing"),
            QStringLiteral("This allows you to resize the whole prefs window by dragging the bottom right corner of "
                           "the window. It provides an alternative method of supporting high DPI screens.") },
        { txtPrefsFontCurrentSize, Balloons, QStringLiteral("Help on Setting the Font size Dynamically"),
            QStringLiteral("This is a read-only text box. It displays the current font as set when dynamic form "
                           "resizing is enabled. Drag the right hand corner of the window downward and the form will "
                           "auto-resize. This text box will display the resized font currently in operation for "
                           "informational purposes only.") },
    };
    for (const Balloon& b : balloons) {
        b.control->setMouseTracking(true);
        m_hooks->on(b.control, QEvent::MouseMove, [this, b](QEvent*) {
            const SettingsRecord& s = m_ctx.g.settings;
            const QString& gate = b.gate == Balloons ? s.enableBalloonTooltips : s.enableTooltips;
            if (gate == QLatin1String("1"))
                m_toolTips->CreateToolTip(
                    b.control, b.text, 1, b.title, -1, -1, false, true, support::PlainToolTips::kWrapLength, 600, 7500);
            // Taken here, so a move over an inner frame never asks for its outer frame's tip too.
            return true;
        });
    }
}

void tovinPrefs::setPrefsTooltips()
{
    m_ctx.trap(tail("setPrefsTooltips"), [&] {
        const bool on = m_ctx.g.settings.enableTooltips == QLatin1String("1");
        auto tip = [on](QWidget* control, const QString& text) { control->setToolTip(on ? text : QString()); };
        auto tabTip = [&](const char* key, const QString& text, bool pressedToo = true) {
            Tab& t = *tab(QString::fromLatin1(key));
            tip(t.picture, text);
            if (pressedToo)
                tip(t.pressed, text);
        };
        tabTip("general", QStringLiteral("Opens the general tab"));
        tabTip("config", QStringLiteral("Opens the configuration tab"));
        tabTip("fonts", QStringLiteral("Opens the Fonts tab"));
        tabTip("sounds", QStringLiteral("Opens the Sounds tab"));
        tabTip("position", QStringLiteral("Opens the Position tab"));
        tabTip("development", QStringLiteral("Opens the Development tab"));
        tabTip("window", QStringLiteral("Opens the Window tab"));
        tip(tab(QStringLiteral("window"))->caption, QStringLiteral("Opens the Window tab"));
        tabTip("about", QStringLiteral("Opens the About tab"), false);
        tip(btnSave, QStringLiteral("Save the changes you have made to the preferences"));
        tip(btnHelp, QStringLiteral("Open the help utility"));
        tip(btnCancel, QStringLiteral("Close the utility"));
        tip(chkEnableResizing, QStringLiteral("Provides an alternative method of supporting high DPI screens."));
        setControlTooltips(on);
    });
}

void tovinPrefs::setControlTooltips(bool on)
{
    auto tip = [on](QWidget* control, const QString& text) { control->setToolTip(on ? text : QString()); };
    tip(chkGenStartup, QStringLiteral("Check this box to enable the automatic start of the program when you log in."));
    tip(chkGaugeFunctions,
        QStringLiteral("When checked this box enables any functionality. Any adjustment takes place instantly. "));
    tip(cmbScrollWheelDirection,
        QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the tovin gauge."));
    tip(chkEnableBalloonTooltips,
        QStringLiteral("Check the box to enable larger balloon tooltips for all controls on the main program"));
    tip(chkShowTaskbar, QStringLiteral("Check the box to show the widget in the taskbar"));
    tip(chkEnableTooltips, QStringLiteral("Check the box to enable tooltips for all controls on the main program"));
    tip(sliGaugeSize,
        QStringLiteral("Adjust to a percentage of the original size. Any adjustment in size takes place instantly "
                       "(you can also use Ctrl+Mousewheel hovering over the tovin itself)."));
    tip(chkEnableSounds,
        QStringLiteral("Check this box to enable or disable all of the sounds used during any animation on the "
                       "main screen."));

    tip(chkPreventDragging,
        QStringLiteral("Checking this box turns off the ability to drag the program with the mouse. The locking "
                       "in position effect takes place instantly."));
    tip(txtPortraitYoffset,
        QStringLiteral("Field to hold the vertical offset for the widget position in portrait mode."));
    tip(txtPortraitHoffset,
        QStringLiteral("Field to hold the horizontal offset for the widget position in portrait mode."));
    tip(txtLandscapeHoffset,
        QStringLiteral("Field to hold the horizontal offset for the widget position in landscape mode."));
    tip(txtLandscapeVoffset,
        QStringLiteral("Field to hold the vertical offset for the widget position in landscape mode."));
    tip(cmbWidgetLandscape,
        QStringLiteral("The widget can be locked into landscape mode, it ensures that the widget always appears "
                       "where you want it to. Using the fields below, you can assign a default x/y position for "
                       "Landscape mode. "));
    tip(cmbWidgetPortrait,
        QStringLiteral("The widget can be locked into portrait mode, it ensures that the widget always appears "
                       "where you want it to. Using the fields below, you can assign a default x/y position for "
                       "portrait mode. "));
    tip(cmbWidgetPosition,
        QStringLiteral("Tablets only. The widget can be positioned proportionally when switching between "
                       "portrait/landscape. If you want to enable this, disable the options below."));
    tip(cmbAspectHidden,
        QStringLiteral(" Here you can choose whether the widget is hidden by default in either landscape or "
                       "portrait mode or not at all. This allows you to have certain widgets that do not obscure "
                       "the screen in one mode or another. If you accidentally set it so you can't find it on "
                       "screen then change the setting here to none."));
    tip(lblPositionWarning,
        QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
                       "can choose whether this tovin widget is hidden by default in either landscape or portrait "
                       "mode or not at all. This option allows you to have certain widgets that do not obscure "
                       "the screen in either landscape or portrait. If you accidentally set it so you can't find "
                       "your widget on screen then change the setting here to NONE."));

    tip(btnDefaultEditor,
        QStringLiteral("Click to select the widget's own project file for editing; you need the widget's source "
                       "code for this."));
    tip(txtDblClickCommand, QStringLiteral("Enter a Linux command for the gauge to operate when double-clicked."));
    tip(btnOpenFile,
        QStringLiteral("Click to select a particular file for the gauge to run or open when double-clicked."));
    tip(txtOpenFile, QStringLiteral("Enter a particular file for the gauge to run or open when double-clicked."));
    tip(cmbDebug, QStringLiteral("Choose to set debug mode."));
    tip(txtPrefsFontSize, QStringLiteral("Choose a font size that fits the text boxes"));
    tip(btnPrefsFont, QStringLiteral("The Font Selector."));
    tip(txtPrefsFont,
        QStringLiteral("Disabled for manual input. Choose a font via the font selector to be used only for this "
                       "preferences window"));
    tip(txtPrefsFontCurrentSize,
        QStringLiteral("Disabled for manual input. Shows the current font size when form resizing is enabled."));
    tip(lblCurrentFontsTab,
        QStringLiteral("Disabled for manual input. Shows the current font size when form resizing is enabled."));
    tip(cmbWindowLevel,
        QStringLiteral("You can determine the window position here. Set to bottom to keep the widget below other "
                       "windows."));
    tip(cmbHidingTime, QStringLiteral("."));
    tip(chkIgnoreMouse, QStringLiteral("Checking this box causes the program to ignore all mouse events."));
    tip(sliOpacity,
        QStringLiteral("Set the transparency of the program. Any change in opacity takes place instantly."));
    tip(btnFacebook, QStringLiteral("This will link you to the our Steampunk/Dieselpunk program users Group."));
    tip(btnAboutDebugInfo, QStringLiteral("This gives access to the debugging tool"));
    tip(btnDonate,
        QStringLiteral("Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"));
    tip(btnUpdate,
        QStringLiteral("Here you can visit the update location where you can download new versions of the "
                       "programs."));
    // The path box keeps a tooltip of its own whatever the setting says.
    txtDefaultEditor->setToolTip(
        QStringLiteral("Enter the path of the widget's own project file. This works only when the source code "
                       "is unpacked on this computer and debug mode is on."));
}

} // namespace ambrel
