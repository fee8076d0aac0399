// The sound player that needs Qt Multimedia, built as a module of its own: the audio stack
// (PulseAudio, the codecs, Qt Network) is loaded with it on the first sound, not at every
// start of the widget.
#include "platform/Sounds.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

class MultimediaSounds final : public platform::Sounds {
public:
    ~MultimediaSounds() override { qDeleteAll(m_effects); }

    void play(const QString& wavFile) override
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

private:
    QHash<QString, QSoundEffect*> m_effects;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::Sounds* ambrelMultimediaSounds()
{
    return new MultimediaSounds;
}
