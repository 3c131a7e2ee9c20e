/*
 * Answers each request without touching a device; the only state is the counter behind the effect
 * ids.
 */
#include "engine/platform/SilentAudioBackend.h"

namespace engine {

bool SilentAudioBackend::playMusic(const std::string&, bool) {
    return true;
}

void SilentAudioBackend::stopMusic(bool) {}

void SilentAudioBackend::pauseMusic() {}

void SilentAudioBackend::resumeMusic() {}

bool SilentAudioBackend::isMusicSounding() const {
    return true;
}

unsigned SilentAudioBackend::playEffect(const std::string&, bool, float, float, float) {
    ++lastEffectId_;
    // Incrementing the largest unsigned value wraps to 0, which is skipped, so the next id is 1
    // and 0 is never handed out.
    if (lastEffectId_ == 0) {
        ++lastEffectId_;
    }
    return lastEffectId_;
}

void SilentAudioBackend::pauseAllEffects() {}

void SilentAudioBackend::resumeAllEffects() {}

void SilentAudioBackend::stopAllEffects() {}

void SilentAudioBackend::preloadEffect(const std::string&) {}

} // namespace engine
