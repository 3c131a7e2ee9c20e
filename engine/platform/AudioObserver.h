// AudioObserver sees every request made to the Audio facade, in order, whether or not the sound
// file exists: tests install one to check which sound a screen asked for. Queries
// (isBackgroundMusicPlaying) are not requests and are not reported.
#pragma once

#include <string>

namespace engine {

enum class AudioRequest {
    PLAY_MUSIC,
    STOP_MUSIC,
    PAUSE_MUSIC,
    RESUME_MUSIC,
    PLAY_EFFECT,
    PAUSE_ALL_EFFECTS,
    RESUME_ALL_EFFECTS,
    STOP_ALL_EFFECTS,
    PRELOAD_EFFECT,
};

struct AudioCall {
    AudioRequest request = AudioRequest::PLAY_MUSIC;
    std::string path;         // the name as the caller gave it (music, effects, preload)
    bool loop = false;        // music and effects
    float pitch = 1.0f;       // effects
    float pan = 0.0f;         // effects
    float gain = 1.0f;        // effects
    bool releaseData = false; // stop music
    bool found = true;        // false when the named file does not exist
    unsigned effectId = 0;    // the id handed back by playEffect
};

class AudioObserver {
public:
    virtual ~AudioObserver() = default;
    virtual void onAudioCall(const AudioCall& call) = 0;
};

} // namespace engine
