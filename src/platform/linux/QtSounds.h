#pragma once

#include "platform/Sounds.h"

#include <QHash>
#include <memory>

class QSoundEffect;

namespace platform {

// Plays WAV files through Qt Multimedia. The audio system is only touched on the first
// sound, so a program that plays none pays nothing for it.
class QtSounds final : public Sounds {
public:
    QtSounds();
    ~QtSounds() override;
    void play(const QString& wavFile) override;

private:
    QHash<QString, QSoundEffect*> m_effects;
};

} // namespace platform
