// SilentAudioBackend accepts every request and makes no sound: the default backend, used by the
// tests and by hosts without an audio device. It hands out effect ids so callers can tell
// effects apart, and its music never ends by itself.
#pragma once

#include "engine/platform/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicSounding() const override;

    unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                        float gain) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& fullPath) override;

private:
    unsigned lastEffectId_ = 0;
};

} // namespace engine
