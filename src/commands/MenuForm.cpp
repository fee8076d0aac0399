/*
 * Builds the widget's right-click menu and runs what its entries do. The constructor adds the
 * entries in display order and connects each one either to a member handler or straight to a
 * Lifecycle action. Most handlers wrap their work in ctx.trap under a name built from a tail, so
 * failures are reported rather than thrown out of the click. The setting entries (functions, lock)
 * change the check marks, the live face and the stored key together. Folders, files and web pages
 * open through the context's services, with message boxes for missing targets and failed launches.
 */
#include "commands/MenuForm.h"

#include "commands/Lifecycle.h"
#include "commands/Windows.h"
#include "placement/Hiding.h"
#include "platform/DeleteLater.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "state/Context.h"
#include "state/Twips.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/MenuMarks.h"
#include "support/WebAddresses.h"
#include "widget/HelpSplash.h"
#include "widget/cwAbout.h"
#include "widget/cwTovin.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>

namespace ambrel {
namespace {

// Turns a handler's name into the procedure name that error reports carry.
const support::ProcedureTail tail("Form menuForm");

// A few handlers name their window in lower case.
const support::ProcedureTail lowerTail("form menuForm");

// Title of the box that reports a folder or editor path that does not exist.
const QString kConfirmationTitle = QStringLiteral("tovin Widget Confirmation Message");

} // namespace

MenuForm::MenuForm(Context& ctx, Windows& windows, Lifecycle& lifecycle)
    : m_ctx(ctx)
    , m_windows(windows)
    , m_lifecycle(lifecycle)
    , m_mnuMainMenu(std::make_unique<QMenu>())
{
    // The menu owns every action added below, so the QAction fields point into it and live only as
    // long as it does.
    QMenu* menu = m_mnuMainMenu.get();
    menu->setObjectName(QStringLiteral("mnuMainMenu"));
    // A blank line: an entry with no caption that does nothing. It is disabled, which looks
    // the same with nothing written on it, so the arrow keys pass over it and the mouse
    // lights nothing up there.
    auto blank = [menu] { menu->addAction(QString())->setEnabled(false); };
    // Adds a captioned action to parent and calls the member handler on this when it is triggered.
    // The action is the connection's context, so the connection goes away with the action.
    auto entry = [this](QMenu* parent, const QString& caption, auto handler) {
        QAction* action = parent->addAction(caption);
        QObject::connect(action, &QAction::triggered, action, [this, handler] { (this->*handler)(); });
        return action;
    };

    mnuAbout = entry(menu, QStringLiteral("About Ambrel Cairo widget"), &MenuForm::mnuAbout_Click);
    menu->addSeparator();
    // Preferences, coffee, support, reload and quit call Lifecycle directly rather than a MenuForm
    // handler.
    mnuProgramPreferences = menu->addAction(QStringLiteral("Widget Preferences"));
    QObject::connect(mnuProgramPreferences, &QAction::triggered, mnuProgramPreferences, [this] {
        m_ctx.trap(tail("mnuProgramPreferences_Click"), [&] { m_lifecycle.makeProgramPreferencesAvailable(); });
    });
    menu->addSeparator();
    mnuCoffee = menu->addAction(QStringLiteral("Donate a coffee with KoFi"));
    QObject::connect(mnuCoffee, &QAction::triggered, mnuCoffee, [this] { m_lifecycle.mnuCoffee_ClickEvent(); });
    blank();
    mnuHelpSplash = entry(menu, QStringLiteral("Ambrel One-Page Help"), &MenuForm::mnuHelpSplash_Click);

    // A submenu owned by the main menu; the next five entries go into it.
    mnuOnline = menu->addMenu(QStringLiteral("Online Help and other options"));
    mnuWidgets = entry(mnuOnline, QStringLiteral("See the other widgets"), &MenuForm::mnuWidgets_Click);
    mnuLatest = entry(mnuOnline, QStringLiteral("Download Latest Version from Github"), &MenuForm::mnuLatest_Click);
    mnuSupport = mnuOnline->addAction(QStringLiteral("Contact Support"));
    QObject::connect(mnuSupport, &QAction::triggered, mnuSupport,
        [this] { m_ctx.trap(lowerTail("mnuSupport_Click"), [&] { m_lifecycle.mnuSupport_ClickEvent(); }); });
    mnuFacebook = entry(mnuOnline, QStringLiteral("Chat about the widget on Facebook"), &MenuForm::mnuFacebook_Click);
    mnuHelpHTM = entry(mnuOnline, QStringLiteral("Open Help Page"), &MenuForm::mnuHelpHTM_Click);

    blank();
    mnuAppFolder = entry(menu, QStringLiteral("Reveal Widget in File Manager"), &MenuForm::mnuAppFolder_Click);
    blank();
    menuRestart = menu->addAction(QStringLiteral("Reload Widget (F5)"));
    QObject::connect(menuRestart, &QAction::triggered, menuRestart,
        [this] { m_ctx.trap(tail("menuRestart_Click"), [&] { m_lifecycle.reloadWidget(); }); });
    mnuEditWidget = entry(menu, QStringLiteral("Edit Widget using..."), &MenuForm::mnuEditWidget_Click);
    mnuSwitchOff = entry(menu, QStringLiteral("Switch off my functions"), &MenuForm::mnuSwitchOff_Click);
    mnuTurnFunctionsOn = entry(menu, QStringLiteral("Turn all functions ON"), &MenuForm::mnuTurnFunctionsOn_Click);
    menu->addSeparator();
    mnuLockWidget = entry(menu, QStringLiteral("Lock Widget"), &MenuForm::mnuLockWidget_Click);
    mnuHideWidget = entry(menu, QStringLiteral("Hide Widget"), &MenuForm::mnuHideWidget_Click);
    mnuQuit = menu->addAction(QStringLiteral("Close Widget"));
    QObject::connect(mnuQuit, &QAction::triggered, mnuQuit,
        [this] { m_ctx.trap(tail("mnuQuit_Click"), [&] { m_lifecycle.Form_Unload(); }); });

    // Only these three show a check mark; adjustMainControls and the click handlers keep them in
    // step with the settings.
    for (QAction* checkable : { mnuSwitchOff, mnuTurnFunctionsOn, mnuLockWidget })
        checkable->setCheckable(true);
    support::outlineMenuMarks(*menu);
}

MenuForm::~MenuForm()
{
    // The destructor goes through Unload, so the menu is handed off the same way either way.
    Unload();
}

void MenuForm::popup()
{
    // Nothing pops up while no menu is held.
    if (m_mnuMainMenu)
        m_mnuMainMenu->popup(QCursor::pos());
}

void MenuForm::popupAt(QPoint at)
{
    if (!m_mnuMainMenu)
        return;
    m_mnuMainMenu->popup(at);
    // Only the top level is searched, and blank lines are disabled, so they are never chosen. With
    // every entry enabled the choice is About.
    const QList<QAction*> entries = m_mnuMainMenu->actions();
    const auto first = std::find_if(
        entries.begin(), entries.end(), [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); });
    // If every entry is disabled or a separator, the menu opens with nothing chosen.
    if (first != entries.end())
        m_mnuMainMenu->setActiveAction(*first);
}

void MenuForm::Unload()
{
    // The menu goes by its owning pointer; once it is deleted, the QAction fields must not be
    // used.
    platform::hideAndDeleteLater(m_mnuMainMenu);
}

void MenuForm::mnuAbout_Click()
{
    m_ctx.trap(lowerTail("mnuAbout_Click"), [&] {
        // Without the widget host the About entry does nothing.
        if (m_windows.widgetHost)
            aboutClickEvent(m_ctx, *m_windows.widgetHost);
    });
}

void MenuForm::mnuHelpSplash_Click()
{
    m_ctx.trap(tail("mnuHelpSplash_Click"), [&] {
        m_ctx.playSound(QStringLiteral("till.wav"));
        // The help window is made on the first click and kept, so later clicks reuse it and center
        // it again.
        if (!m_windows.helpForm)
            m_windows.helpForm = std::make_unique<HelpSplash>(m_ctx);
        HelpSplash& help = *m_windows.helpForm;
        // The primary screen need not start at the desktop's origin.
        const QPoint origin = m_ctx.services.display.primaryGeometry().topLeft();
        // Every term is in twips. Example: for an origin at 0, a 1080-pixel-high screen at 15
        // twips per pixel is 16200 twips, so a help window 6000 twips tall gets top 8100 - 3000 =
        // 5100.
        const Twips twips = Twips::of(m_ctx.g);
        help.setTop(twips.fromPixelsY(origin.y()) + m_ctx.g.gblScreenHeightTwips / 2.0 - help.Height() / 2.0);
        help.setLeft(twips.fromPixelsX(origin.x()) + m_ctx.g.gblScreenWidthTwips / 2.0 - help.Width() / 2.0);
        help.Show();
        // A window left minimized is set back to Normal after it is shown.
        if (help.WindowState() == HelpSplash::Minimized)
            help.setWindowState(HelpSplash::Normal);
    });
}

void MenuForm::mnuWidgets_Click()
{
    // The three web entries share confirmAndOpen, each with its own question, address and trap
    // name.
    confirmAndOpen(m_ctx,
        QStringLiteral(" This button opens a browser window and connects to the Steampunk widgets page on "
                       "my site. Do you wish to proceed?"),
        support::web::OtherWidgets, lowerTail("mnuWidgets_Click"));
}

void MenuForm::mnuLatest_Click()
{
    confirmAndOpen(m_ctx,
        QStringLiteral("Download latest version of the program from github - this button opens a browser "
                       "window and connects to the widget download page where you can check and download "
                       "the latest package). Proceed?"),
        support::web::LatestRelease, lowerTail("mnuLatest_Click"));
}

void MenuForm::mnuFacebook_Click()
{
    confirmAndOpen(m_ctx,
        QStringLiteral("Visiting the Facebook chat page - this button opens a browser window and connects "
                       "to our Facebook chat page. Proceed?"),
        support::web::ChatPage, lowerTail("mnuFacebook_Click"));
}

// The caller supplies the trap name, so each caller reports failures under its own handler.
void openHelpPage(Context& ctx, const QString& handlerTail)
{
    ctx.trap(handlerTail, [&] {
        // The help page lies in the help folder under the program's path.
        const QString helpFile = ctx.programPath(QStringLiteral("help/help.html"));
        if (support::fFExists(helpFile)) {
            // Without a program to open pages (xdg-open) the desktop says nothing, so the
            // user is told where the page is.
            if (!ctx.services.shell.open(helpFile, ctx.services.programFolder))
                ctx.services.messageBoxes.show(
                    { QStringLiteral("The help page could not be opened. Open this file in "
                                     "your web browser:\n%1\n\nOpening pages needs xdg-open, "
                                     "from the package xdg-utils.")
                            .arg(helpFile),
                        {}, platform::MessageIcon::Exclamation, platform::MessageButtons::Ok });
            // Once the file exists the function returns whether or not it opened, so the
            // missing-file message appears only for an absent file.
            return;
        }
        // Reached only when help.html is not found.
        ctx.services.messageBoxes.show({ QStringLiteral("The help file help.html is missing from the help folder."), {},
            platform::MessageIcon::None, platform::MessageButtons::Ok });
    });
}

void MenuForm::mnuHelpHTM_Click()
{
    openHelpPage(m_ctx, tail("mnuHelpHTM_Click"));
}

// The caller tests existence, so folders and files share this. A missing path gets a box that
// joins missingStart, the path and a working-directory sentence. Otherwise openWatched starts the
// program, and the failed text is shown if it refuses at once or reports a failure later.
void MenuForm::openWithMessages(
    const QString& path, bool exists, const QString& failed, const QString& missingStart, const QString& handlerTail)
{
    m_ctx.trap(handlerTail, [&] {
        platform::MessageBoxes& boxes = m_ctx.services.messageBoxes;
        if (!exists) {
            boxes.show(
                { missingStart + path + QStringLiteral(" It doesn't seem to have a valid working directory set."),
                    kConfirmationTitle, platform::MessageIcon::Exclamation, platform::MessageButtons::Ok });
            return;
        }
        // message goes into the callback by value, because the callback can run after this lambda
        // has returned; boxes goes in by reference to the context's services.
        const platform::MessageBoxRequest message { failed, {}, platform::MessageIcon::None,
            platform::MessageButtons::Ok };
        // The handler answers later; the widget goes on meanwhile.
        if (!m_ctx.services.shell.openWatched(path, [&boxes, message] { boxes.show(message); }))
            boxes.show(message);
    });
}

void MenuForm::mnuAppFolder_Click()
{
    // The program folder is both the target and the value tested for existence.
    const QString folder = m_ctx.services.programFolder;
    openWithMessages(folder, support::fDirExists(folder), QStringLiteral("Attempt to open folder failed."),
        QStringLiteral("Having a bit of a problem opening a folder for this widget - "), tail("mnuAppFolder_Click"));
}

void MenuForm::mnuEditWidget_Click()
{
    // defaultEditor holds the project file's path; only the file's existence is tested before the
    // attempt to open it.
    const QString project = m_ctx.g.settings.defaultEditor;
    openWithMessages(project, support::fFExists(project),
        QStringLiteral("Attempt to open the IDE for this widget failed."),
        QStringLiteral("Having a bit of a problem opening an IDE for this widgt - "), tail("mnuEditWidget_Click"));
}

// The two marks always end up opposite, and gaugeFunctions is stored as "1" for on and "0" for
// off.
void MenuForm::setFunctions(bool on)
{
    mnuSwitchOff->setChecked(!on);
    mnuTurnFunctionsOn->setChecked(on);
    m_ctx.store(&SettingsRecord::gaugeFunctions, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void MenuForm::mnuSwitchOff_Click()
{
    m_ctx.trap(tail("mnuSwitchOff_Click"), [&] { setFunctions(false); });
}

void MenuForm::mnuTurnFunctionsOn_Click()
{
    m_ctx.trap(tail("mnuTurnFunctionsOn_Click"), [&] {
        m_ctx.playSound(QStringLiteral("ting.wav"));
        setFunctions(true);
    });
}

void MenuForm::mnuLockWidget_Click()
{
    m_ctx.trap(tail("mnuLockWidget_Click"), [&] {
        m_ctx.playSound(QStringLiteral("lock.wav"));
        cwTovin* face = m_windows.widgetHost ? m_windows.widgetHost->tovinWidget() : nullptr;
        // The lock toggles: "1" becomes unlocked ("0"), and any other value, an empty one
        // included, becomes locked ("1").
        const bool lock = m_ctx.g.settings.preventDragging != QLatin1String("1");
        mnuLockWidget->setChecked(lock);
        // The check mark and the stored key change even when there is no face.
        if (face)
            face->setLocked(lock);
        m_ctx.store(&SettingsRecord::preventDragging, lock ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void MenuForm::mnuHideWidget_Click()
{
    m_ctx.trap(tail("mnuHideWidget_Click"), [&] {
        cwTovin* face = m_windows.widgetHost ? m_windows.widgetHost->tovinWidget() : nullptr;
        // A click does nothing unless both the face and the timer window exist; hideWidget then
        // starts the reveal timer and stores widgetHidden "1".
        if (face && m_windows.frmTimer)
            hideWidget(m_ctx, *face, *m_windows.frmTimer->revealWidgetTimer);
    });
}

} // namespace ambrel
