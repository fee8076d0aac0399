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

// Only a whole WAV file reaches Qt's sample loader, which keeps what it made for any other:
// our own sounds pass, and each way a file can be spoiled is refused.
TEST(QtSounds, onlyAWholeWavFileIsPlayed)
{
    QFile own(QStringLiteral(AMBREL_SOURCE_DIR "/resources/sounds/lock.wav"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray whole = own.readAll();
    ASSERT_TRUE(platform::QtSounds::isWholeWav(whole));

    QByteArray noData = whole;
    noData.replace(noData.indexOf("data"), 4, "junk");
    QByteArray hugeChunk = whole;
    hugeChunk.replace(hugeChunk.indexOf("data") + 4, 4, QByteArray("\xff\xff\xff\x7f", 4));
    const struct {
        const char* name;
        QByteArray bytes;
    } spoiled[] = {
        { "empty", {} },
        { "truncated", whole.left(whole.size() / 2) },
        { "only the header", whole.left(12) },
        { "not RIFF", QByteArray("RIFX") + whole.mid(4) },
        { "not WAVE", whole.left(8) + "AVI " + whole.mid(12) },
        { "no data chunk", noData },
        { "a data chunk larger than the file", hugeChunk },
    };
    for (const auto& file : spoiled)
        EXPECT_FALSE(platform::QtSounds::isWholeWav(file.bytes)) << file.name;
}
