// AudioRecorder: an audio observer that keeps every request made to the Audio facade, so a
// test can ask which music and effects a screen asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AudioObserver.h"

namespace testsupport {

class AudioRecorder : public engine::AudioObserver {
public:
    void onAudioCall(const engine::AudioCall& call) override { _calls.push_back(call); }

    const std::vector<engine::AudioCall>& calls() const { return _calls; }
    // The paths of the requests of one kind, in order.
    std::vector<std::string> paths(engine::AudioRequest request) const;
    std::vector<std::string> effects() const { return paths(engine::AudioRequest::PLAY_EFFECT); }
    // The last music asked for, or "" when none was.
    std::string lastMusic() const;
    void clear() { _calls.clear(); }

private:
    std::vector<engine::AudioCall> _calls;
};

} // namespace testsupport
