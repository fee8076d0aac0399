#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ambrel"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(AMBREL_VERSION_MAJOR).arg(AMBREL_VERSION_MINOR).arg(AMBREL_VERSION_REVISION));
    QApplication::setQuitOnLastWindowClosed(false);
    return ambrel::Main(argc, argv);
}
