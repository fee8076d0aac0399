#include "app/Main.h"

#include "app/EarlyStart.h"
#include "platform/linux/DBusInstanceBus.h"
#include "platform/linux/XdgSpecialFolders.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // --help and --version need no display and no QApplication, like any command line tool's.
    if (const std::optional<QString> answer = ambrel::commandLineAnswer(argc, argv)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Qt takes its own options (-style, -platform, ...) out of argv; the program decides on
    // the arguments as they were given, so "-style fusion unhide" is no unhide request.
    const QString argument = ambrel::argumentText(argc, argv);
    // "unhide" needs only the settings file and the session bus, so it works from a terminal
    // with no display (over SSH, say) and makes no window at all.
    if (argument == QLatin1String("unhide")) {
        QCoreApplication app(argc, argv);
        platform::DBusInstanceBus bus;
        return ambrel::requestUnhide(platform::XdgSpecialFolders().appData(), bus);
    }

    const ambrel::Windowing windowing = ambrel::prepareWindowing(argc, argv);
    if (windowing == ambrel::Windowing::NoX11)
        return 1;
    // The face is decoded while Qt connects to the display.
    ambrel::startDecodingTheFace();
    auto opening = std::make_unique<ambrel::DisplayOpening>();
    QApplication app(argc, argv);
    opening.reset();
    // Qt has read it; the commands a double-click starts get the session's own choice.
    ambrel::restoreSessionWindowing(windowing);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    // The desktop entry's id, by which a desktop finds the program's name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::DBusInstanceBus::serviceName));
    // No display name: Qt would append it to every window's title ("Ambrel Preferences —
    // Ambrel"); message boxes without a title of their own take the application's name.
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AMBREL_VERSION_MAJOR).arg(AMBREL_VERSION_MINOR).arg(AMBREL_VERSION_REVISION));
    QApplication::setQuitOnLastWindowClosed(false);
    return ambrel::Main(argument);
}
