// The wave player on Qt Multimedia, loaded by the program at its first sound.
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/wave_player.h"

namespace {

class SoundEffectPlayer : public platform::WavePlayer {
public:
    bool IsPlaying() const override {
        for (const auto& [path, effect] : effects_) {
            if (effect->isPlaying()) return true;
        }
        return false;
    }

    void Play(const QString& path) override {
        // One effect per file, kept for the next time: the file is decoded once.
        auto& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::WavePlayer* qm_create_wave_player() {
    return new SoundEffectPlayer;  // owned by the caller (a unique pointer)
}
