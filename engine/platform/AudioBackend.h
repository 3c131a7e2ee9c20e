// AudioBackend is what the Audio facade drives to make sound: one music stream and any number
// of effects. Paths are already resolved to full paths that exist. The facade keeps the music
// state (playing, paused, stopped); a backend only performs the requests and reports whether its
// music stream is still sounding. The default backend is silent (SilentAudioBackend).
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Replaces any current music. Returns false when the file cannot be played.
    virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // False once a non-looping track has ended by itself.
    virtual bool isMusicSounding() const = 0;

    // Returns an id other than 0 for a started effect, 0 when it cannot be played.
    virtual unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                                float gain) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& fullPath) = 0;
};

} // namespace engine
