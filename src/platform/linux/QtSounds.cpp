#include "platform/linux/QtSounds.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform {

QtSounds::QtSounds() = default;

QtSounds::~QtSounds()
{
    qDeleteAll(m_effects);
}

void QtSounds::play(const QString& wavFile)
{
    QSoundEffect*& effect = m_effects[wavFile];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(wavFile));
    }
    // Without an audio device the effect reports an error and stays silent.
    if (effect->status() == QSoundEffect::Error)
        return;
    effect->play();
}

} // namespace platform
