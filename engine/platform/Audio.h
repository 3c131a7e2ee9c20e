// Audio is the one entry point for sound: background music (one track at a time) and sound
// effects. Names are resource names, looked up through FileUtils; a name that does not resolve
// is logged once, counted, reported to the observer with `found` false, and not played. The
// facade keeps the music state and forwards the work to a backend: silent by default, the
// SDL2_mixer one on the desktop. An observer, when set, is told of every request.
#pragma once

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioObserver.h"
#include "engine/platform/SilentAudioBackend.h"

#include <set>
#include <string>

namespace engine {

class Audio {
public:
    static Audio* getInstance();
    static void destroyInstance();

    void playBackgroundMusic(const std::string& path, bool loop = true);
    // Keeps the decoded track unless releaseData is true, so playing it again is quick.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music was started, not stopped or paused, and has not ended by itself.
    bool isBackgroundMusicPlaying() const;

    // Returns the effect's id, or 0 when it was not played.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& path);

    // Not owned; the backend must outlive its use here. nullptr selects the silent backend.
    // Stops the music of the backend being replaced.
    void setBackend(AudioBackend* backend);
    AudioBackend* getBackend() const { return backend_; }
    // Not owned; nullptr removes the observer.
    void setObserver(AudioObserver* observer) { observer_ = observer; }

    // How many requests named a sound file that does not exist, and which names those were.
    unsigned getMissingSoundCount() const { return missingCount_; }
    const std::set<std::string>& getMissingSounds() const { return missingNames_; }
    void resetMissingSounds();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    enum class MusicState { STOPPED, PLAYING, PAUSED };

    Audio() = default;
    // The full path of `path`, or "" after recording it as missing.
    std::string resolve(const std::string& path);
    void report(const AudioCall& call);

    SilentAudioBackend silentBackend_;
    AudioBackend* backend_ = &silentBackend_;
    AudioObserver* observer_ = nullptr;
    MusicState musicState_ = MusicState::STOPPED;
    unsigned missingCount_ = 0;
    std::set<std::string> missingNames_;
};

} // namespace engine
