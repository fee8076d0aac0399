#include "platform/linux/QtSounds.h"

#include "platform/GuardedFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

QtSounds::QtSounds(QStringList modulePaths)
    : m_modulePaths(std::move(modulePaths))
{
}

// The module stays loaded to the end of the program: the player is deleted first.
QtSounds::~QtSounds() = default;

QStringList QtSounds::defaultModulePaths()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return { dir + QStringLiteral("/ambrel-multimedia.so"),
        dir + QStringLiteral("/../" AMBREL_MODULE_DIR "/ambrel-multimedia.so") };
}

bool QtSounds::load()
{
    if (!m_tried) {
        m_tried = true;
        using Make = Sounds* (*)();
        for (const QString& path : m_modulePaths) {
            if (!QFileInfo(path).isFile())
                continue;
            QLibrary module(path);
            if (const auto make = reinterpret_cast<Make>(module.resolve("ambrelMultimediaSounds"))) {
                m_player.reset(make());
                break;
            }
            qWarning("Sounds are off: %s", qPrintable(module.errorString()));
        }
    }
    return m_player != nullptr;
}

bool QtSounds::isWholeWav(const QByteArray& bytes)
{
    const auto le32 = [&bytes](qsizetype at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(at + 4);
        if (size > quint32(bytes.size() - at - 8))
            return false;
        if (id == "fmt ")
            format = size >= 16;
        else if (id == "data")
            return format && size > 0;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return false;
}

void QtSounds::play(const QString& wavFile)
{
    // Qt's sample loader reads on a thread of its own, which a named pipe would block for
    // good (and the program's end with it), and reads a device without end: only a regular
    // file of a sound's size reaches it.
    const GuardedRead sound = readGuarded(wavFile, MaxSoundFileSize);
    if (sound.state != GuardedRead::State::Read) {
        if (sound.state == GuardedRead::State::Refused)
            qWarning("The sound %s %s.", qUtf8Printable(wavFile), qUtf8Printable(sound.problem));
        return;
    }
    if (!isWholeWav(sound.bytes)) {
        qWarning("The sound %s is not a whole WAV file.", qUtf8Printable(wavFile));
        return;
    }
    if (load())
        m_player->play(wavFile);
}

} // namespace platform
