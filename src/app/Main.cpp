/*
 * Answers the command line, picks the windowing system before Qt starts, and runs the widget.
 * prepareWindowing reads -platform/--platform or QT_QPA_PLATFORM and passes it to chooseWindowing.
 * When the answer calls for X11, it steers Qt to xcb by rewriting that argv word or the
 * environment. It keeps the original choice in file-level state, which restoreSessionWindowing
 * reads to put the environment back, so prepareWindowing must run first. Main lets one copy run
 * per session: if another copy answers on the instance bus it ends, otherwise it builds the
 * platform services, hands them to Program and runs the message loop.
 */
#include "app/Main.h"

#include "app/Program.h"
#include "platform/DataFolder.h"
#include "platform/Termination.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ImageList.h"
#include "platform/linux/DBusInstanceBus.h"
#include "platform/linux/DesktopShell.h"
#include "platform/linux/QtDisplayMetrics.h"
#include "platform/linux/QtFileDialogs.h"
#include "platform/linux/QtFontDialogs.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/QtSounds.h"
#include "platform/linux/QtTimers.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgSpecialFolders.h"
#include "support/ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace ambrel {
namespace {

QString versionText()
{
    return QStringLiteral("ambrel %1.%2.%3\n")
        .arg(AMBREL_VERSION_MAJOR)
        .arg(AMBREL_VERSION_MINOR)
        .arg(AMBREL_VERSION_REVISION);
}

QString helpText()
{
    return QStringLiteral("Usage: ambrel [unhide]\n"
                          "Shows a round face on the desktop that stays while you work.\n"
                          "\n"
                          "  unhide         bring back the hidden widget of the running copy, then end\n"
                          "  -h, --help     print this help and end\n"
                          "  -v, --version  print the version and end\n"
                          "\n"
                          "A start in a session whose widget runs already shows that widget and ends.\n"
                          "Any other argument starts the widget; Qt's own options, such as -style NAME,\n"
                          "are accepted. The settings are kept in $XDG_CONFIG_HOME/Ambrel/settings.ini\n"
                          "(normally ~/.config/Ambrel/settings.ini).\n");
}

} // namespace

// Joins argv[1] onward with single spaces, skipping the program name; with no arguments the result
// is an empty string.
QString argumentText(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    return words.join(QLatin1Char(' '));
}

// The first help or version word wins: for "ambrel -v -h" the version text is returned, and an
// unknown word is passed over rather than refused.
std::optional<QString> commandLineAnswer(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray word(argv[i]);
        if (word == "--help" || word == "-h")
            return helpText();
        if (word == "--version" || word == "-v")
            return versionText();
    }
    return std::nullopt;
}

// Example: WAYLAND_DISPLAY=wayland-0 with QT_QPA_PLATFORM unset and DISPLAY=:0 gives XWayland;
// QT_QPA_PLATFORM="wayland;xcb" with DISPLAY empty gives NoX11; QT_QPA_PLATFORM=xcb gives
// AsChosen.
Windowing chooseWindowing(const QByteArray& waylandDisplay, const QByteArray& qtPlatform, const QByteArray& display)
{
    // Empty variables count as unset, as they do for Qt and for the X and Wayland libraries.
    // A list of platforms ("wayland;xcb") asks for its first one.
    const QByteArray asked = qtPlatform.split(';').constFirst().trimmed();
    if (asked.startsWith("wayland"))
        return display.isEmpty() ? Windowing::NoX11 : Windowing::XcbInsteadOfWayland;
    // Without a Wayland session, or when a non-Wayland platform is named, Qt's own choice stands
    // untouched.
    if (waylandDisplay.isEmpty() || !qtPlatform.isEmpty())
        return Windowing::AsChosen;
    return display.isEmpty() ? Windowing::NoX11 : Windowing::XWayland;
}

namespace {
QByteArray chosenPlatform;
// Where argv names Qt's platform, the index of the name; 0 where it does not.
int platformArgument = 0;

// The bound i + 1 < argc requires a word after the flag, so a trailing -platform is ignored and 0
// is returned.
int findPlatformArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return i + 1;
    return 0;
}

// Kept in static, writable storage because its address is stored into argv, which holds char*, and
// must stay valid after prepareWindowing returns.
char xcbName[] = "xcb";
QByteArray asked;
} // namespace

QByteArray askedQtPlatform()
{
    return asked;
}

Windowing prepareWindowing(int argc, char** argv)
{
    platformArgument = findPlatformArgument(argc, argv);
    // Read before any rewrite, so restoreSessionWindowing can put the user's value back and the
    // warning can quote it.
    chosenPlatform = platformArgument ? QByteArray(argv[platformArgument]) : qgetenv("QT_QPA_PLATFORM");
    const Windowing windowing = chooseWindowing(qgetenv("WAYLAND_DISPLAY"), chosenPlatform, qgetenv("DISPLAY"));
    if (windowing == Windowing::XWayland || windowing == Windowing::XcbInsteadOfWayland) {
        if (platformArgument)
            argv[platformArgument] = xcbName;
        else
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // Read after the rewrite, so askedQtPlatform reports what Qt is actually given, for example
    // xcb in place of wayland.
    asked = platformArgument ? QByteArray(argv[platformArgument]) : qgetenv("QT_QPA_PLATFORM");
    if (windowing == Windowing::XcbInsteadOfWayland)
        std::fprintf(stderr,
            "ambrel: %s%s asks for Wayland, where only the desktop may place a window; "
            "this desktop widget places itself, so it runs on X11 (XWayland) instead.\n",
            platformArgument ? "-platform " : "QT_QPA_PLATFORM=", chosenPlatform.constData());
    else if (windowing == Windowing::NoX11)
        std::fputs("ambrel: this desktop widget needs X11; on Wayland it runs through XWayland, which is not "
                   "available (DISPLAY is not set).\n",
            stderr);
    return windowing;
}

void restoreSessionWindowing(Windowing windowing)
{
    // A choice made on the command line left the environment as it was.
    if (platformArgument)
        return;
    // XWayland set QT_QPA_PLATFORM where none was set, so it is removed; XcbInsteadOfWayland
    // overwrote the user's value, which comes back from chosenPlatform. AsChosen and NoX11 changed
    // nothing.
    if (windowing == Windowing::XWayland)
        qunsetenv("QT_QPA_PLATFORM");
    else if (windowing == Windowing::XcbInsteadOfWayland)
        qputenv("QT_QPA_PLATFORM", chosenPlatform);
}

void startDecodingTheFace()
{
    // The executable's resolved path locates the data folder; if /proc/self/exe cannot be
    // resolved, the prefetch is skipped.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty())
        fw::ImageList::PrefetchFile(
            platform::dataFolderOf(QFileInfo(program).path()) + QLatin1Char('/') + QLatin1String(facePicture));
}

int Main(const QString& argument)
{
    // One widget a session: a copy already on the session bus shows its widget instead, and
    // this one ends. Without a bus, or when that copy does not answer, this one starts.
    platform::DBusInstanceBus instanceBus;
    // This copy ends only when another copy runs and accepted the show request; a failed show
    // falls through to a normal start.
    if (instanceBus.claim() == platform::InstanceBus::Claim::Running && instanceBus.show())
        return 0;
    platform::QtMessageBoxes messageBoxes;
    int exitCode = 0;
    // exitCode is set only once the message loop returns, so it stays 0 if the body stops before
    // that.
    support::trapErrors(messageBoxes, QStringLiteral("Main of Module modMain"), [&] {
        platform::QtTimerFactory timers;
        platform::QtDisplayMetrics display;
        platform::DesktopShell shell;
        platform::QtSounds sounds;
        platform::XdgSpecialFolders folders;
        fw::Framework framework(timers, display);

        platform::XdgAutostart autostart(folders, &messageBoxes);
        platform::QtFileDialogs fileDialogs;
        platform::QtFontDialogs fontDialogs;
        // Program holds these services, which are locals of this lambda and so last until the
        // message loop below has ended.
        Program program({ framework, messageBoxes, shell, sounds, display, folders, platform::dataFolder(), autostart,
                            fileDialogs, fontDialogs, QCoreApplication::applicationFilePath() },
            argument, &instanceBus);
        // A polite kill stores the widget's place on the way out, as Close Widget does.
        platform::onPoliteTermination([&program, &messageBoxes] {
            // A message box may be waiting: it closes, its procedure finishes, and only then
            // is every window unloaded.
            messageBoxes.closeAll();
            platform::runAtOuterLoop([&program] { program.lifecycle().Form_Unload(); });
        });
        program.main_routine();
        // Blocks until the message loop ends; its result becomes Main's exit status.
        exitCode = framework.messageLoop();
    });
    return exitCode;
}

} // namespace ambrel
