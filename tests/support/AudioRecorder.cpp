/*
 * Answers from the recorded calls by scanning them in arrival order, so repeats stay in the list
 * and the last music is simply its final PLAY_MUSIC path.
 */
#include "AudioRecorder.h"

namespace testsupport {

std::vector<std::string> AudioRecorder::paths(engine::AudioRequest request) const {
    std::vector<std::string> result;
    for (const engine::AudioCall& call : _calls) {
        if (call.request == request) {
            result.push_back(call.path);
        }
    }
    return result;
}

std::string AudioRecorder::lastMusic() const {
    const std::vector<std::string> music = paths(engine::AudioRequest::PLAY_MUSIC);
    return music.empty() ? "" : music.back();
}

} // namespace testsupport
