#pragma once

#include <map>
#include <string>

#include "engine/platform/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

// Sound through SDL2_mixer: one music stream (MP3, OGG, WAV) and mixed effects (WAV) on a
// fixed set of channels. Decoded effects are kept by path. When no audio device can be opened
// the backend reports isOpen() false and every request is refused quietly, so the host keeps
// the facade's silent backend instead.
namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int DEFAULT_CHUNK_SAMPLES = 1024;

    // Mixes `chunkSamples` sample frames at a time.
    explicit SdlAudioBackend(int chunkSamples = DEFAULT_CHUNK_SAMPLES);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool isOpen() const { return open_; }

    bool playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicSounding() const override;

    // Pitch is not supported by the mixer and is ignored; pan is -1 (left) to 1 (right).
    unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                        float gain) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& fullPath) override;

private:
    Mix_Chunk* chunkFor(const std::string& fullPath);
    void freeMusic();

    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::map<std::string, Mix_Chunk*> chunks_;
    unsigned lastEffectId_ = 0;
};

} // namespace engine
