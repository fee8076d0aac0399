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

void QtSounds::play(const QString& wavFile)
{
    // Qt's sample loader reads on a thread of its own, which a named pipe would block for
    // good (and the program's end with it), and reads a device without end: only a regular
    // file of a sound's size reaches it.
    if (const std::optional<QString> problem = checkGuarded(wavFile, MaxSoundFileSize)) {
        qWarning("The sound %s %s.", qUtf8Printable(wavFile), qUtf8Printable(*problem));
        return;
    }
    if (load())
        m_player->play(wavFile);
}

} // namespace platform
