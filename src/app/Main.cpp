#include "app/Main.h"

#include "app/Program.h"
#include "platform/DataFolder.h"
#include "platform/Termination.h"
#include "platform/framework/Framework.h"
#include "platform/linux/DesktopShell.h"
#include "platform/linux/QtDisplayMetrics.h"
#include "platform/linux/QtFileDialogs.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/QtSounds.h"
#include "platform/linux/QtTimers.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgSpecialFolders.h"
#include "support/ErrorReport.h"

#include <QCoreApplication>
#include <QStringList>

namespace ambrel {

QString argumentText(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    return words.join(QLatin1Char(' '));
}

int Main(const QString& argument)
{
    platform::QtMessageBoxes messageBoxes;
    int exitCode = 0;
    support::trapErrors(messageBoxes, QStringLiteral("Main of Module modMain"), [&] {
        platform::QtTimerFactory timers;
        platform::QtDisplayMetrics display;
        platform::DesktopShell shell;
        platform::QtSounds sounds;
        platform::XdgSpecialFolders folders;
        fw::Framework cairo(timers, display);

        platform::XdgAutostart autostart(folders);
        platform::QtFileDialogs fileDialogs;
        Program program({ cairo, messageBoxes, shell, sounds, display, folders, platform::dataFolder(), autostart,
                            fileDialogs, QCoreApplication::applicationFilePath() },
            argument);
        // A polite kill stores the widget's place on the way out, as Close Widget does.
        platform::onPoliteTermination([&program] { program.lifecycle().Form_Unload(); });
        program.main_routine();
        exitCode = cairo.messageLoop();
    });
    return exitCode;
}

} // namespace ambrel
