#include "platform/linux/QtSounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Whether this process has the audio stack's Qt library mapped.
bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

const QString kModule = QStringLiteral(AMBREL_MULTIMEDIA_MODULE);

// A module that is missing or is no library is silence; the first one that loads plays.
// Loading is all that is checked here: Qt Multimedia's own sample loader, once a sound is
// played, keeps memory to the end that the leak checker would report.
TEST(QtSounds, loadsTheFirstModuleThatLoadsAndOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("ambrel-multimedia.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.so"));

    struct Case {
        const char* name;
        QStringList paths;
        bool loads;
    };
    const Case cases[] = {
        { "nothing there", { missing }, false },
        { "not a library", { notALibrary }, false },
        { "the module after a broken one", { missing, notALibrary, kModule }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::QtSounds sounds(c.paths);
        if (!c.loads) {
            sounds.play(dir.filePath(QStringLiteral("none.wav"))); // silence, no error
            EXPECT_FALSE(multimediaMapped());
        }
        EXPECT_EQ(sounds.load(), c.loads);
        EXPECT_EQ(sounds.load(), c.loads); // once: a second call neither loads again nor fails
    }
    EXPECT_TRUE(multimediaMapped());
}

} // namespace
