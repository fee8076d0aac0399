#include "app/Program.h"

#include "commands/MainControls.h"
#include "commands/MenuForm.h"
#include "commands/PrefsWindow.h"
#include "placement/Hiding.h"
#include "placement/ScreenPlacement.h"
#include "platform/InstanceBus.h"
#include "platform/framework/Framework.h"
#include "platform/linux/ProgramIcon.h"
#include "platform/linux/X11Window.h"
#include "prefs/tovinPrefs.h"
#include "state/SettingsStore.h"
#include "state/SettingsText.h"
#include "support/ErrorReport.h"
#include "widget/HelpSplash.h"
#include "widget/MainTooltips.h"
#include "widget/cwAbout.h"
#include "widget/cwTovin.h"

#include <QAction>
#include <QWidget>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Module modMain");

} // namespace

Program::Program(const Services& services, const QString& argument, platform::InstanceBus* instanceBus)
    : m_ctx(services)
    , m_lifecycle(m_ctx, m_windows, [this] { main_routine(); })
    , m_argument(argument)
    , m_instanceBus(instanceBus)
{
    m_lifecycle.makePrefsWindow = [this] {
        return std::make_unique<tovinPrefs>(
            m_ctx, m_liveWidget, m_menuLinks, m_lifecycle, [this] { adjustMainControls(m_ctx, m_windows); });
    };
}

Program::~Program() = default;

void Program::main_routine()
{
    m_ctx.trap(tail("main_routine"), [&] {
        const QString argument = m_argument;
        initialiseGlobalVars();
        addImagesToImageList();
        getToolSettingsFile(m_ctx);
        readSettingsFile(m_ctx, m_ctx.g.gblSettingsSection, m_ctx.g.gblSettingsFile);
        createFormOnCurrentDisplay();
        m_lifecycle.makeVisibleFormElements();
        determineScreenDimensions(m_ctx);
        adjustMainControls(m_ctx, m_windows);
        if (m_windows.widgetHost)
            mainScreen(m_ctx, *m_windows.widgetHost);
        handleUnhideMode(argument);
        if (m_ctx.services.framework.endRequested())
            return;
        if (m_ctx.g.settings.firstTimeRun == QLatin1String("true"))
            m_lifecycle.makeProgramPreferencesAvailable();
        checkFirstTime();
        configureTimers();
        // The session bus and the preferences window (loaded hidden) wait until the widget
        // is on the screen, so the widget appears as fast as it would without them. Until
        // then a second copy's question is found by the settings timer's tick.
        m_ctx.services.framework.afterNextFrame([this, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.expired())
                return; // the program itself went first
            if (!m_windows.widgetHost || m_ctx.services.framework.endRequested())
                return;
            // A second copy's question runs the settings timer's tick now, and only while
            // that timer runs, as its own ticks do.
            if (m_instanceBus)
                m_instanceBus->listen(
                    [this] {
                        if (m_windows.frmTimer && m_windows.frmTimer->settingsTimer->enabled())
                            settingsTimer_Timer();
                    },
                    [this] { showWidget(); });
            // Every window's icon, the widget's among them, costs the start nothing this way.
            platform::setProgramIcon();
            m_lifecycle.loadPrefsWindow();
        });
    });
}

void Program::initialiseGlobalVars()
{
    m_ctx.trap(tail("initialiseGlobalVars"), [&] {
        Globals& g = m_ctx.g;
        g = Globals();
        g.gblFolderSuffix = QLatin1String(settingsFolderSuffix);
        g.gblSettingsSection = QLatin1String(settingsSection);
    });
}

void Program::addImagesToImageList()
{
    m_ctx.trap(tail("addImagesToImageList"), [&] {
        fw::ImageList& images = m_ctx.services.framework.ImageList();
        // A missing picture is reported, but the others are still added: without the about
        // picture the face must still be drawn.
        QString missing;
        for (const auto& [key, file] :
            { std::pair { "about", "resources/images/about.png" }, std::pair { "tovin", facePicture } }) {
            const QString path = m_ctx.programPath(QString::fromLatin1(file));
            // The face is drawn at once, so it is decoded here: a damaged file whose header
            // alone reads well is as good as missing.
            const bool added = images.AddImage(QString::fromLatin1(key), path)
                && (file != facePicture || images.image(QString::fromLatin1(key)));
            if (!added && missing.isEmpty())
                missing = path;
        }
        if (!missing.isEmpty())
            throw support::ProcedureError(support::ErrFileNotFound, QStringLiteral("File not found: ") + missing);
    });
}

void Program::createWindows()
{
    m_windows.widgetHost = std::make_unique<cfMain>(m_ctx);
    cfMain& host = *m_windows.widgetHost;
    host.onKeyDown = [this](int key, int shift) { m_lifecycle.getkeypress(key, shift); };
    host.prefsVisible = [this] { return m_windows.tovinPrefs && m_windows.tovinPrefs->IsVisible(); };
    host.onContextMenu = [this] {
        if (m_windows.menuForm)
            m_windows.menuForm->popup();
    };
    host.onMenuKey = [this](QPoint at) {
        if (m_windows.menuForm)
            m_windows.menuForm->popupAt(at);
    };
    m_windows.frmTimer = std::make_unique<FrmTimer>(m_ctx.services.framework);
    FrmTimer& timers = *m_windows.frmTimer;
    timers.settingsTimer->onTick([this] { settingsTimer_Timer(); });
    timers.rotationTimer->onTick([this] {
        if (m_windows.widgetHost)
            rotationTimer_Timer(m_ctx, *m_windows.widgetHost);
    });
    timers.revealWidgetTimer->onTick([this] {
        cwTovin* face = m_windows.widgetHost ? m_windows.widgetHost->tovinWidget() : nullptr;
        if (face && m_windows.frmTimer)
            revealWidgetTimer_Timer(m_ctx, *face, *m_windows.frmTimer->revealWidgetTimer);
    });
    m_windows.menuForm = std::make_unique<MenuForm>(m_ctx, m_windows, m_lifecycle);
}

void Program::createFormOnCurrentDisplay()
{
    const QString procedure = tail("createFormOnCurrentDisplay");
    QPoint topLeft;
    m_ctx.trap(procedure, [&] { topLeft = m_ctx.services.framework.displayTopLeft(1); });
    m_ctx.trap(procedure, [&] { createWindows(); });
    m_ctx.trap(procedure, [&] {
        if (m_windows.widgetHost)
            m_windows.widgetHost->InitAndShowAsFreeForm(
                topLeft.x(), topLeft.y(), 1000, 1000, QStringLiteral("tovin Widget"));
    });
}

void Program::handleUnhideMode(const QString& argument)
{
    const QString procedure = tail("handleUnhideMode");
    if (argument != QLatin1String("unhide"))
        return;
    m_ctx.trap(procedure, [&] {
        m_ctx.g.gblUnhide = QStringLiteral("true");
        // Whether the request is stored is this copy's whole result, so the write is checked.
        m_unhideStored = platform::PrivateProfile::write(
            m_ctx.g.gblSettingsSection, keys::unhide, m_ctx.g.gblUnhide, m_ctx.g.gblSettingsFile);
        // The running copy looks at once when it can be reached, else at its next tick.
        if (m_unhideStored && m_instanceBus)
            m_instanceBus->ask();
    });
    m_ctx.trap(procedure, [&] { m_lifecycle.unhideCopyUnload(); });
}

void Program::settingsTimer_Timer()
{
    m_ctx.trap(QStringLiteral("settingsTimer_Timer of Form frmTimer"), [&] {
        m_ctx.g.gblUnhide = m_ctx.readKey(keys::unhide);
        if (m_ctx.g.gblUnhide != QLatin1String("true"))
            return;
        revealWidget();
        m_ctx.writeKey(keys::unhide, std::nullopt);
    });
}

void Program::revealWidget()
{
    if (cwTovin* face = m_windows.widgetHost ? m_windows.widgetHost->tovinWidget() : nullptr)
        face->setHidden(false);
    // The settings say what the user sees, as after Show Widget: a later look at them
    // (the preferences window's) must not hide the face again.
    if (m_ctx.g.settings.widgetHidden != QLatin1String("0"))
        m_ctx.store(&SettingsRecord::widgetHidden, QStringLiteral("0"));
}

void Program::showWidget()
{
    m_ctx.trap(tail("showWidget"), [&] {
        revealWidget();
        if (m_windows.widgetHost && m_windows.widgetHost->tovinForm)
            if (QWidget* window = m_windows.widgetHost->tovinForm->window()) {
                window->raise();
                // The start came from the user (the launcher, the desktop entry's action):
                // the widget takes the keyboard, so its keys work at once.
                platform::x11::activate(window->windowHandle());
            }
    });
}

void Program::checkFirstTime()
{
    m_ctx.trap(tail("checkFirstTime"), [&] {
        if (m_ctx.g.settings.firstTimeRun != QLatin1String("true"))
            return;
        m_ctx.store(&SettingsRecord::firstTimeRun, QStringLiteral("false"));
    });
}

void Program::configureTimers()
{
    const QString procedure = tail("configureTimers");
    if (!m_windows.frmTimer)
        return;
    m_ctx.trap(procedure, [&] { m_windows.frmTimer->rotationTimer->setEnabled(true); });
    m_ctx.trap(procedure, [&] { m_windows.frmTimer->settingsTimer->setEnabled(true); });
}

} // namespace ambrel
