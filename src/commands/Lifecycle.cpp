#include "commands/Lifecycle.h"

#include "commands/MenuForm.h"
#include "commands/PrefsWindow.h"
#include "commands/Windows.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/framework/Framework.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "state/Twips.h"
#include "support/WebAddresses.h"
#include "widget/HelpSplash.h"
#include "widget/cwAbout.h"
#include "widget/cwTovin.h"

namespace ambrel {

Lifecycle::Lifecycle(Context& ctx, Windows& windows, std::function<void()> mainRoutine)
    : m_ctx(ctx)
    , m_windows(windows)
    , m_mainRoutine(std::move(mainRoutine))
{
}

void Lifecycle::makeVisibleFormElements()
{
    cfMain* host = m_windows.widgetHost.get();
    if (!host || !host->tovinForm)
        return;
    fw::WidgetForm& form = *host->tovinForm;
    const QString tail = QStringLiteral("makeVisibleFormElements of Module Module1");
    // The position comes straight from the file; each step goes on after a failure.
    m_ctx.trap(tail, [&] {
        form.setLeft(fNumber(&SettingsRecord::maximiseFormX, m_ctx.readStored(&SettingsRecord::maximiseFormX)));
    });
    m_ctx.trap(tail, [&] {
        form.setTop(fNumber(&SettingsRecord::maximiseFormY, m_ctx.readStored(&SettingsRecord::maximiseFormY)));
    });
    m_ctx.trap(tail, [&] { form.Show(); });
}

void Lifecycle::Form_Unload()
{
    const QString tail = QStringLiteral("Form_Unload of Class Module cfMain");
    // A failure to store the position still unloads and ends the widget.
    m_ctx.trap(tail, [&] {
        if (m_windows.widgetHost)
            m_windows.widgetHost->storePosition();
    });
    unloadAllForms(true);
}

void Lifecycle::unhideCopyUnload()
{
    m_ctx.trap(QStringLiteral("Form_Unload of Class Module cfMain"), [&] {
        if (m_windows.widgetHost)
            m_windows.widgetHost->storePositionIfUnchanged();
    });
    unloadAllForms(true);
}

void Lifecycle::unloadAllForms(bool endProgram)
{
    m_ctx.trap(QStringLiteral("unloadAllForms of Module Module1"), [&] {
        Windows& w = m_windows;
        if (w.widgetHost) {
            if (cwAbout* about = w.widgetHost->aboutWidget())
                about->Widgets().RemoveAll();
            if (cwTovin* face = w.widgetHost->tovinWidget())
                face->Widgets().RemoveAll();
        }
        if (w.tovinPrefs)
            w.tovinPrefs->Unload();
        if (w.helpForm)
            w.helpForm->Unload();
        if (w.frmTimer) {
            w.frmTimer->settingsTimer->setEnabled(false);
            w.frmTimer->rotationTimer->setEnabled(false);
            w.frmTimer->revealWidgetTimer->setEnabled(false);
        }
        if (w.menuForm)
            w.menuForm->Unload();
        if (w.widgetHost) {
            if (w.widgetHost->aboutForm)
                w.widgetHost->aboutForm->Unload();
            if (w.widgetHost->tovinForm)
                w.widgetHost->tovinForm->Unload();
        }

        // This may run inside an event of one of these windows (F5, a menu entry), so the
        // objects themselves go once control is back in the event loop.
        auto unloaded = std::make_shared<Windows>(std::move(w));
        w = Windows();
        m_ctx.services.framework.defer([unloaded]() mutable { unloaded.reset(); });

        if (endProgram)
            m_ctx.services.framework.endProcess();
    });
}

void Lifecycle::reloadWidget()
{
    const QString tail = QStringLiteral("reloadWidget of Module Module1");
    m_ctx.trap(tail, [&] { unloadAllForms(false); });
    m_ctx.trap(tail, [&] {
        if (m_mainRoutine)
            m_mainRoutine();
    });
}

PrefsWindow* Lifecycle::loadPrefsWindow()
{
    if (!m_windows.tovinPrefs && makePrefsWindow) {
        m_windows.tovinPrefs = makePrefsWindow();
        if (m_windows.tovinPrefs)
            m_windows.tovinPrefs->Load();
    }
    return m_windows.tovinPrefs.get();
}

void Lifecycle::unloadPrefsWindow()
{
    if (!m_windows.tovinPrefs)
        return;
    m_windows.tovinPrefs->Unload();
    // This runs inside one of the window's own events (Close), so it goes once control is
    // back in the event loop.
    std::shared_ptr<PrefsWindow> unloaded = std::move(m_windows.tovinPrefs);
    m_ctx.services.framework.defer([unloaded]() mutable { unloaded.reset(); });
}

void Lifecycle::makeProgramPreferencesAvailable()
{
    m_ctx.trap(QStringLiteral("makeProgramPreferencesAvailable of Form menuForm"), [&] {
        const bool loadedBefore = m_windows.tovinPrefs != nullptr;
        PrefsWindow* prefs = loadPrefsWindow();
        if (!prefs || prefs->IsVisible())
            return;
        // A minimised window is one the user has open: it keeps what was typed into it.
        const bool minimised = prefs->WindowState() == PrefsWindow::Minimized;
        if (minimised)
            prefs->setWindowState(PrefsWindow::Normal);
        if (prefs->WindowState() != PrefsWindow::Normal)
            return;
        // A window loaded earlier but never shown (the hidden one of the start) shows the
        // settings as they are now, so Save never sets back what the menu or the wheel
        // changed in between.
        if (loadedBefore && !minimised)
            prefs->refill();
        readPrefsPosition();

        const Globals& g = m_ctx.g;
        cfMain* host = m_windows.widgetHost.get();
        if (prefs->Left() == 0 && host && host->tovinForm) {
            // With no place of its own the window goes beside the widget when the widget
            // sits too far right for it to fit at the left edge.
            const fw::WidgetForm& form = *host->tovinForm;
            const double need = (form.Left() + form.Width()) * g.gblScreenTwipsPerPixelX + 200 + prefs->Width();
            if (need > g.gblScreenWidthTwips)
                prefs->setLeft(form.Left() * g.gblScreenTwipsPerPixelX - (prefs->Width() + 200));
        }
        if (prefs->Left() < 0)
            prefs->setLeft(0);
        if (prefs->Top() < 0)
            prefs->setTop(0);
        prefs->Show();
        prefs->SetFocus();
    });
}

void Lifecycle::readPrefsPosition()
{
    m_ctx.trap(QStringLiteral("readPrefsPosition of Module Module1"), [&] {
        PrefsWindow* prefs = m_windows.tovinPrefs.get();
        if (!prefs)
            return;
        Globals& g = m_ctx.g;
        g.gblPrefsFormXPos = m_ctx.readKey(keys::formXPos);
        g.gblPrefsFormYPos = m_ctx.readKey(keys::formYPos);
        if (!g.gblPrefsFormXPos.isEmpty())
            prefs->setLeft(fVal(g.gblPrefsFormXPos));
        else
            prefs->setLeft(g.gblScreenWidthTwips / 2.0 - prefs->Width() / 2.0);
        if (!g.gblPrefsFormYPos.isEmpty()) {
            prefs->setTop(fVal(g.gblPrefsFormYPos));
        } else {
            // The platform's own measure of the screen height, not the one taken at start.
            const platform::DisplayMetrics& display = m_ctx.services.display;
            const double screenHeightTwips = Twips::ofDpi(display.logicalDpiX(), display.logicalDpiY())
                                                 .fromPixelsY(display.primaryGeometry().height());
            prefs->setTop(screenHeightTwips / 2.0 - prefs->Height() / 2.0);
        }
    });
}

void Lifecycle::writePrefsPosition()
{
    m_ctx.trap(QStringLiteral("writePrefsPosition of Form tovinPrefs"), [&] {
        PrefsWindow* prefs = m_windows.tovinPrefs.get();
        if (!prefs || prefs->WindowState() != PrefsWindow::Normal)
            return;
        Globals& g = m_ctx.g;
        g.gblPrefsFormXPos = fGeneralNumber(prefs->Left());
        g.gblPrefsFormYPos = fGeneralNumber(prefs->Top());
        // Both keys in one locked pass: a tick that finds the window where it was leaves
        // the file as it is.
        m_ctx.writeKeys({ { keys::formXPos, g.gblPrefsFormXPos }, { keys::formYPos, g.gblPrefsFormYPos } });
    });
}

void Lifecycle::getkeypress(int keyCode, int shift)
{
    m_ctx.trap(QStringLiteral("getkeypress of Module module1"), [&] {
        bool& shiftPressed = m_ctx.g.gblShiftPressed;
        shiftPressed = shift != 0;
        if (keyCode == 16)
            shiftPressed = true;
        else if (keyCode == 116)
            reloadWidget();
    });
}

void confirmAndOpen(Context& ctx, const QString& question, const char* address, const QString& tail)
{
    ctx.trap(tail, [&] {
        const auto answer = ctx.services.messageBoxes.show(
            { question, {}, platform::MessageIcon::Exclamation, platform::MessageButtons::YesNo });
        if (answer == platform::MessageAnswer::Yes)
            ctx.services.shell.open(QString::fromLatin1(address), ctx.services.programFolder);
    });
}

void Lifecycle::mnuCoffee_ClickEvent()
{
    confirmAndOpen(m_ctx,
        QStringLiteral(" Help support the creation of more widgets like this, DO send us a coffee! This "
                       "button opens a browser window and connects to the Kofi donate page for this "
                       "widget). Will you be kind and proceed?"),
        support::web::Donate, QStringLiteral("mnuCoffee_ClickEvent of Module Module1"));
}

void Lifecycle::mnuSupport_ClickEvent()
{
    confirmAndOpen(m_ctx,
        QStringLiteral("Visiting the support page - this button opens a browser window and connects to "
                       "our Github issues page where you can send us a support query. Proceed?"),
        support::web::SupportIssues, QStringLiteral("mnuSupport_ClickEvent of Module Module1"));
}

} // namespace ambrel
