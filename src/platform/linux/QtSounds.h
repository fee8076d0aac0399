#pragma once

#include "platform/Sounds.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// Plays WAV files through Qt Multimedia, which lives in a module of its own
// (ambrel-multimedia.so) loaded on the first sound: a widget that plays none never loads
// the audio stack, and starts without it. A module that is missing or does not load is
// silence, as a missing audio device is.
class QtSounds final : public Sounds {
public:
    // The largest sound file played; a larger one, or anything but a regular file, is
    // silence.
    static constexpr qint64 MaxSoundFileSize = qint64(16) * 1024 * 1024;
    // Whether the bytes are a whole WAV file: a RIFF/WAVE header, a format chunk, and a data
    // chunk that the file holds to its end. Qt's sample loader keeps what it made for a file
    // that is not, so such a file is never handed to it.
    static bool isWholeWav(const QByteArray& bytes);

    // Where the module is looked for, in order; by default beside the program (the build
    // tree, a copied folder) and in ../lib/<multiarch>/ambrel (installed).
    explicit QtSounds(QStringList modulePaths = defaultModulePaths());
    ~QtSounds() override;
    void play(const QString& wavFile) override;

    // Loads the module, once; whether a player came from it. play() does this first.
    bool load();

    static QStringList defaultModulePaths();

private:
    QStringList m_modulePaths;
    bool m_tried = false;
    std::unique_ptr<Sounds> m_player;
};

} // namespace platform
