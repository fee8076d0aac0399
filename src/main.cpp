#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options (-style, -platform, ...) out of argv; the program decides on
    // the arguments as they were given, so "-style fusion unhide" is no unhide request.
    const QString argument = ambrel::argumentText(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ambrel"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AMBREL_VERSION_MAJOR).arg(AMBREL_VERSION_MINOR).arg(AMBREL_VERSION_REVISION));
    QApplication::setQuitOnLastWindowClosed(false);
    return ambrel::Main(argument);
}
