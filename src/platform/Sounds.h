#pragma once

#include <QString>

namespace platform {

// Plays short WAV files without waiting for them. No audio device, or a file that cannot
// be played, is silence: never an error, never a delay.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(const QString& wavFile) = 0;
};

} // namespace platform
