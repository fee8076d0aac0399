#include "prefs/tovinPrefs.h"

#include "commands/Lifecycle.h"
#include "commands/MenuForm.h"
#include "platform/Autostart.h"
#include "platform/DeleteLater.h"
#include "platform/MessageBoxes.h"
#include "platform/framework/Framework.h"
#include "prefs/Descriptions.h"
#include "prefs/EventHooks.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsTheme.h"
#include "prefs/pages/DevelopmentPage.h"
#include "prefs/pages/FontsPage.h"
#include "state/Context.h"
#include "state/Twips.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/MenuMarks.h"
#include "support/PlainToolTips.h"
#include "support/ToolTips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

const support::ProcedureTail tail("Form tovinPrefs");

} // namespace

tovinPrefs::tovinPrefs(
    Context& ctx, LiveWidget& widget, MenuLinks& links, Lifecycle& lifecycle, std::function<void()> adjustMainControls)
    : m_ctx(ctx)
    , m_widget(widget)
    , m_links(links)
    , m_lifecycle(lifecycle)
    , m_adjustMainControls(std::move(adjustMainControls))
    , m_hooks(std::make_unique<EventHooks>())
    , m_pageHost { ctx, widget, [this] { enableSave(); }, [this] { popupMenu(); } }
    , m_placement({ [this] { return window(); }, [this] { return m_prefsResizingEnabled; },
          [this] { return Twips::of(m_ctx.g); }, ctx.services.display })
{
    m_positionTimer = m_ctx.services.framework.createTimer(10000);
    m_positionTimer->onTick(
        [this] { m_ctx.trap(tail("positionTimer_Timer"), [&] { m_lifecycle.writePrefsPosition(); }); });
    m_toolTips = std::make_unique<support::ToolTips>(m_ctx.services.framework.timers());
    // The window's plain tooltips are wrapped as its balloons are.
    m_plainToolTips = std::make_unique<support::PlainToolTips>();
    qApp->installEventFilter(m_plainToolTips.get());
    buildWindow();
    m_theme = std::make_unique<PrefsTheme>(m_ctx,
        PrefsTheme::Targets {
            window(), mnuLight, mnuDark, mnuAuto, [this](const QString& shade) { setIconImages(shade); } });
}

platform::Timer* tovinPrefs::themeTimer() const
{
    return m_theme->themeTimer();
}

void tovinPrefs::adjustPrefsTheme()
{
    m_theme->adjustPrefsTheme();
}

tovinPrefs::~tovinPrefs()
{
    m_positionTimer.reset();
    m_theme.reset();
    m_toolTips.reset();
    m_plainToolTips.reset();
    releaseWindows();
}

QWidget* tovinPrefs::window() const
{
    return m_form.get();
}

int tovinPrefs::toPixelsX(double twips) const
{
    return Twips::of(m_ctx.g).toPixelsX(twips);
}

int tovinPrefs::toPixelsY(double twips) const
{
    return Twips::of(m_ctx.g).toPixelsY(twips);
}

double tovinPrefs::toTwipsX(double pixels) const
{
    return Twips::of(m_ctx.g).fromPixelsX(pixels);
}

double tovinPrefs::toTwipsY(double pixels) const
{
    return Twips::of(m_ctx.g).fromPixelsY(pixels);
}

// ---------------------------------------------------------------------------------------
// Building the window

void tovinPrefs::buildWindow()
{
    m_form = std::make_unique<PrefsForm>(PrefsForm::Handlers { .resized = [this] { Form_Resize(); },
        .rightClicked = [this] { popupMenu(); },
        .mouseMoved = [this] { showScrollBarCover(); },
        .closing = [this] { btnCancel_Click(); } });
    // The design size of the window; the load lays it out anew.
    m_form->resize(toPixelsX(8970), toPixelsY(10650));
    m_strip.build(m_form.get(), Twips::of(m_ctx.g));
    buildPages();
    buildButtonsAndMenu();
    bindControls();
    connectHandlers();
    hookBalloons();
}

void tovinPrefs::buildButtonsAndMenu()
{
    QWidget* form = m_form.get();
    // Made in the order they stand, left to right, which is the order Tab takes them in:
    // Help, the note or the corner-resize box that shares its place, Save, Close.
    btnHelp = named(new QPushButton(QStringLiteral("Help"), form), "btnHelp");
    lblAsterix = named(
        new QLabel(QStringLiteral("All controls marked with a * take effect immediately."), form), "lblAsterix");
    lblAsterix->resize(toPixelsX(3870), toPixelsY(300));
    lblAsterix->setAlignment(Qt::AlignCenter);
    chkEnableResizing = named(new QCheckBox(QStringLiteral("Enable Corner Resize"), form), "chkEnableResizing");
    chkEnableResizing->resize(toPixelsX(2250), toPixelsY(300));
    chkEnableResizing->hide();
    btnSave = named(new QPushButton(QStringLiteral("&Save"), form), "btnSave");
    btnCancel = named(new QPushButton(QStringLiteral("&Close"), form), "btnCancel");
    for (QPushButton* b : { btnHelp, btnSave, btnCancel })
        b->resize(toPixelsX(kButtonWidth), toPixelsY(kButtonHeight));
    btnSave->setEnabled(false);

    m_popup = std::make_unique<QMenu>();
    QMenu* menu = m_popup.get();
    mnuAbout = menu->addAction(QStringLiteral("About Ambrel Widget"));
    menu->addSeparator();
    mnuCoffee = menu->addAction(QStringLiteral("Donate a coffee with KoFi"));
    mnuSupport = menu->addAction(QStringLiteral("Contact Support"));
    menu->addSeparator();
    mnuButton = menu->addMenu(QStringLiteral("Theme Colours"));
    mnuLight = mnuButton->addAction(QStringLiteral("Light Theme Enable"));
    mnuDark = mnuButton->addAction(QStringLiteral("High Contrast Theme Enable"));
    mnuAuto = mnuButton->addAction(QStringLiteral("Auto Theme Selection"));
    for (QAction* a : { mnuLight, mnuDark, mnuAuto })
        a->setCheckable(true);
    mnuClosePreferences = menu->addAction(QStringLiteral("Close Preferences"));
    named(mnuAbout, "mnuAbout");
    named(mnuCoffee, "mnuCoffee");
    named(mnuSupport, "mnuSupport");
    named(mnuButton, "mnuButton");
    named(mnuLight, "mnuLight");
    named(mnuDark, "mnuDark");
    named(mnuAuto, "mnuAuto");
    named(mnuClosePreferences, "mnuClosePreferences");
    support::outlineMenuMarks(*menu);
}

// ---------------------------------------------------------------------------------------
// The load

void tovinPrefs::Load()
{
    m_ctx.trap(tail("Form_Load"), [&] {
        m_prefsResizingEnabled = false;
        m_prefsFormHeight = 0;
        m_laidOut = false;
        m_iconImageSize = 600;
        m_ctx.g.gblPrefsFormXPos.clear();
        m_ctx.g.gblPrefsFormYPos.clear();
        m_prefsLoaded = true;
        btnSave->setEnabled(false);
        m_lifecycle.readPrefsPosition();
        setframeHeights();
        setPrefsTooltips();
        describeControls(
            *m_form, [this](bool on) { setControlTooltips(on); },
            m_ctx.g.settings.enableTooltips == QLatin1String("1"));
        populatePrefsComboBoxes();
        adjustPrefsControls();
        adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        m_laidOut = true;
        loadPrefsAboutText();
        // A place stored for a screen that is gone, or beyond every screen, is brought
        // back, so the window never opens out of reach.
        m_placement.keepOnScreen();
        m_positionTimer->setEnabled(true);
    });
}

void tovinPrefs::refill()
{
    m_ctx.trap(tail("Form_Activate"), [&] {
        resetControlsToDesign();
        btnSave->setEnabled(false);
        adjustPrefsControls();
    });
}

void tovinPrefs::populatePrefsComboBoxes()
{
    m_ctx.trap(tail("populatePrefsComboBoxes"), [&] {
        for (const auto& page : m_pages)
            page->populateLists();
    });
}

void tovinPrefs::resetControlsToDesign()
{
    for (const Binding& row : m_bindings)
        binding::reset(row);
}

void tovinPrefs::adjustPrefsControls()
{
    const SettingsRecord& s = m_ctx.g.settings;
    // A value a control rejects is reported once in the window's life, by the first such
    // step (a refill of the hidden window does not report it again), and costs nothing
    // else: the filling goes on, and Save keeps that setting as stored.
    m_filling = true;
    for (Binding& row : m_bindings) {
        row.rejected = false;
        try {
            if (row.fill)
                row.fill();
            else
                binding::fill(row, s.*row.field);
        } catch (const support::ProcedureError& e) {
            row.rejected = row.control != nullptr;
            if (!m_rejectionReported)
                m_ctx.reportError(e.number(), e.description(),
                    tail("adjustPrefsControls") + QStringLiteral(" on line %1").arg(row.step));
            m_rejectionReported = true;
        }
    }
    m_filling = false;
}

void tovinPrefs::applyFormFont()
{
    const SettingsRecord& s = m_ctx.g.settings;
    const int colour = static_cast<int>(fNumber(s, &SettingsRecord::prefsFontColour));
    changeFormFont(s.prefsFont, std::round(fNumber(s, &SettingsRecord::prefsFontSize)),
        s.prefsFontItalics.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
        QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void tovinPrefs::changeFormFont(const QString& name, double size, bool italic, const QColor& colour)
{
    // Every text-bearing control takes the font; all but the command buttons its colour.
    const auto controls = m_form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool button = qobject_cast<QPushButton*>(control) != nullptr;
        const bool textBearing = button || qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control)
            || qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)
            || qobject_cast<QGroupBox*>(control) || qobject_cast<QPlainTextEdit*>(control);
        if (!textBearing || (qobject_cast<QLabel*>(control) && !static_cast<QLabel*>(control)->pixmap().isNull()))
            continue;
        QFont font = control->font();
        if (!name.isEmpty())
            font.setFamily(name);
        if (size > 0)
            font.setPointSizeF(size);
        font.setItalic(italic);
        control->setFont(font);
        if (!button) {
            // Only the enabled look takes the colour: a disabled control keeps the greyed
            // text that says it takes no input.
            QPalette palette = control->palette();
            for (const auto group : { QPalette::Active, QPalette::Inactive })
                for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
                    palette.setColor(group, role, colour);
            control->setPalette(palette);
        }
    }
    relayOut();
}

// ---------------------------------------------------------------------------------------
// The handlers

void tovinPrefs::connectHandlers()
{
    connectBindings();
    QObject::connect(btnSave, &QPushButton::clicked, btnSave, [this] { btnSave_Click(); });
    QObject::connect(chkEnableResizing, &QCheckBox::clicked, chkEnableResizing, [this] { chkEnableResizing_Click(); });
    QObject::connect(btnCancel, &QPushButton::clicked, btnCancel, [this] { btnCancel_Click(); });
    QObject::connect(btnHelp, &QPushButton::clicked, btnHelp, [this] { btnHelp_Click(); });

    QObject::connect(mnuAbout, &QAction::triggered, mnuAbout,
        [this] { m_ctx.trap(tail("mnuAbout_Click"), [&] { m_links.about(); }); });
    QObject::connect(mnuCoffee, &QAction::triggered, mnuCoffee, [this] { m_links.donate(); });
    QObject::connect(mnuSupport, &QAction::triggered, mnuSupport,
        [this] { m_ctx.trap(tail("mnuSupport_Click"), [&] { m_links.support(); }); });
    QObject::connect(mnuClosePreferences, &QAction::triggered, mnuClosePreferences, [this] { btnCancel_Click(); });
    QObject::connect(mnuDark, &QAction::triggered, mnuDark, [this] { m_theme->mnuDark_Click(); });
    QObject::connect(mnuLight, &QAction::triggered, mnuLight, [this] { m_theme->mnuLight_Click(); });
    QObject::connect(mnuAuto, &QAction::triggered, mnuAuto, [this] { m_theme->mnuAuto_Click(); });

    m_strip.connect(
        *m_hooks, [this](Tab& t) { picButtonMouseUpEvent(t); }, [this] { popupMenu(); });
    // The keyboard's way to the window's menu, from whichever control has the focus.
    for (const QKeySequence& keys : { QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) }) {
        auto* shortcut = new QShortcut(keys, m_form.get());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, m_form.get(), [this] { popupMenuAtFocus(); });
    }
}

void tovinPrefs::connectBindings()
{
    for (Binding& row : m_bindings) {
        if (!row.control)
            continue;
        Binding* bound = &row;
        binding::onChange(row, [this, bound] {
            // The user's own change ends a rejected value's hold on the stored setting.
            if (!m_filling)
                bound->rejected = false;
            if (bound->onChange)
                bound->onChange();
            else
                enableSave();
        });
    }
}

void tovinPrefs::enableSave()
{
    btnSave->setEnabled(true);
}

QString tovinPrefs::exampleEditorPath()
{
    return DevelopmentPage::exampleEditorPath();
}

void tovinPrefs::popupMenu()
{
    if (m_popup)
        m_popup->popup(QCursor::pos());
}

void tovinPrefs::popupMenuAtFocus()
{
    m_ctx.trap(tail("popupMenuAtFocus"), [&] {
        if (!m_popup)
            return;
        // At the middle of the focused control, or of the window when no control has the
        // focus, wherever the mouse is; its first entry chosen, as a menu opened from the
        // keyboard is.
        QWidget* focused = m_form->focusWidget();
        QWidget* at = focused && focused->isVisible() ? focused : m_form.get();
        m_popup->popup(at->mapToGlobal(at->rect().center()));
        const QList<QAction*> entries = m_popup->actions();
        const auto first = std::find_if(
            entries.begin(), entries.end(), [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); });
        if (first != entries.end())
            m_popup->setActiveAction(*first);
    });
}

// ---------------------------------------------------------------------------------------
// Save, Close and Help

void tovinPrefs::btnSave_Click()
{
    m_ctx.trap(tail("btnSave_Click"), [&] {
        copyControlsToSettings();
        const SettingsRecord& s = m_ctx.g.settings;
        m_ctx.services.autostart.setLaunchAtStartup(s.startup == QLatin1String("1"), m_ctx.services.programPath);
        // A file that could not be written is reported, and Save stays enabled to try again;
        // the widget takes the settings either way.
        const bool written = writeSavedKeys();
        setPrefsTooltips();
        if (m_adjustMainControls)
            m_adjustMainControls();
        // The window takes the focus back, and the control the user was on keeps it, so a
        // keyboard user goes on from there rather than from the first tab picture.
        const QPointer<QWidget> focused = m_form ? m_form->focusWidget() : nullptr;
        SetFocus();
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->setFocus(Qt::OtherFocusReason);
        btnSave->setEnabled(!written);
    });
}

void tovinPrefs::copyControlsToSettings()
{
    SettingsRecord& s = m_ctx.g.settings;
    for (const Binding& row : m_bindings) {
        if (!row.control || row.rejected || (row.keepsStored && row.keepsStored()))
            continue;
        s.*row.field = binding::value(row);
    }
}

bool tovinPrefs::writeSavedKeys()
{
    if (!support::fFExists(m_ctx.g.gblSettingsFile))
        return true;
    // The keys of the save order, then the bound settings outside it (the four position
    // offsets), all in one locked pass: another copy reads all of them or none.
    const SettingsRecord& s = m_ctx.g.settings;
    QList<platform::PrivateProfile::KeyValue> values;
    const auto order = saveOrder();
    for (SettingField field : order)
        values.append({ settingKey(field), s.*field });
    for (const Binding& row : m_bindings)
        if (row.field && std::find(order.begin(), order.end(), row.field) == order.end())
            values.append({ settingKey(row.field), s.*row.field });
    const std::optional<QString> failure = m_ctx.writeKeys(values);
    if (!failure)
        return true;
    m_ctx.services.messageBoxes.show({ QStringLiteral("The settings could not be saved to %1: %2.\n\n"
                                                      "Your changes are still in this window; Save tries again.")
                                           .arg(m_ctx.g.gblSettingsFile, *failure),
        QStringLiteral("Ambrel"), platform::MessageIcon::Exclamation, platform::MessageButtons::Ok });
    return false;
}

void tovinPrefs::btnCancel_Click()
{
    m_ctx.trap(tail("btnCancel_Click"), [&] {
        btnSave->setEnabled(false);
        m_theme->themeTimer()->setEnabled(false);
        m_lifecycle.unloadPrefsWindow();
    });
}

void tovinPrefs::btnHelp_Click()
{
    openHelpPage(m_ctx, tail("btnHelp_Click"));
}

// ---------------------------------------------------------------------------------------
// Corner resizing

void tovinPrefs::chkEnableResizing_Click()
{
    m_ctx.trap(tail("chkEnableResizing_Click"), [&] {
        if (chkEnableResizing->isChecked()) {
            m_prefsResizingEnabled = true;
            // The window manager may now offer resizing and maximising again.
            m_form->setMinimumSize(1, 1);
            m_form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            m_fontsPage->showCurrentSize(true);
            chkEnableResizing->setText(QStringLiteral("Disable Corner Resizing"));
            setframeHeights();
            return;
        }
        // Off again: a complete new load brings every control back to its design place and
        // size, at the window's stored place, on the About tab it was switched on.
        m_prefsResizingEnabled = false;
        m_fontsPage->showCurrentSize(false);
        m_lifecycle.unloadPrefsWindow();
        m_lifecycle.makeProgramPreferencesAvailable();
        if (auto* fresh = dynamic_cast<tovinPrefs*>(m_lifecycle.loadPrefsWindow()); fresh && fresh != this) {
            fresh->chkEnableResizing->setText(QStringLiteral("Enable Corner Resizing"));
            fresh->relayOut();
        }
    });
}

double tovinPrefs::resizeFactorY() const
{
    return m_prefsResizingEnabled ? m_resizingRecord.factorY(window()) : 1;
}

void tovinPrefs::SaveSizes()
{
    m_ctx.trap(tail("SaveSizes"), [&] { m_resizingRecord.record(window()); });
}

void tovinPrefs::ResizeControls()
{
    m_ctx.trap(tail("ResizeControls"), [&] {
        if (!m_resizingRecord.apply(window()))
            return;
        m_fontsPage->showSizeInUse();
        // The About text's scroll bar keeps the width its style gives it, so the cover
        // follows the bar rather than growing with the window.
        coverScrollBar();
    });
}

void tovinPrefs::loadHigherResImages()
{
    m_ctx.trap(tail("loadHigherResImages"), [&] {
        if (window()->isMinimized() || !m_prefsResizingEnabled)
            return;
        const double w = Width();
        m_iconImageSize = w < 10500 ? 600 : w < 12000 ? 730 : w < 13500 ? 834 : w < 15000 ? 940 : 1010;
        setIconImages(mnuDark->isChecked() ? QStringLiteral("dark") : QStringLiteral("light"));
    });
}

// ---------------------------------------------------------------------------------------
// The window as the rest of the program sees it

bool tovinPrefs::IsVisible() const
{
    if (!m_prefsLoaded || !m_form)
        return false;
    if (m_form->isMinimized() || m_form->isMaximized())
        return false;
    return m_form->isVisible();
}

int tovinPrefs::WindowState() const
{
    if (!m_form)
        return Normal;
    if (m_form->isMinimized())
        return Minimized;
    return m_form->isMaximized() ? Maximized : Normal;
}

void tovinPrefs::setWindowState(int state)
{
    if (!m_form)
        return;
    m_form->setWindowState(state == Minimized ? Qt::WindowMinimized
            : state == Maximized              ? Qt::WindowMaximized
                                              : Qt::WindowNoState);
}

void tovinPrefs::Show()
{
    if (!m_form)
        return;
    m_placement.show();
    m_form->raise();
}

void tovinPrefs::SetFocus()
{
    if (!m_form)
        return;
    m_form->activateWindow();
    m_form->setFocus();
}

void tovinPrefs::Unload()
{
    m_ctx.trap(tail("Form_Unload"), [&] {
        m_prefsLoaded = false;
        m_lifecycle.writePrefsPosition();
        DestroyToolTip();
        m_positionTimer->setEnabled(false);
        m_theme->themeTimer()->setEnabled(false);
        releaseWindows();
    });
}

void tovinPrefs::releaseWindows()
{
    // The window may go from inside one of its own events (Close) or while the program ends,
    // so it is deleted once control is back in the event loop, never here.
    platform::hideAndDeleteLater(m_popup);
    platform::hideAndDeleteLater(m_form);
}

} // namespace ambrel
