/*
 * Turns each sound request into a name lookup through FileUtils where a file is named, then a call
 * on the current backend, then an AudioCall record for the observer. A name that does not resolve
 * stops short of the backend but still reaches the observer. The observer is told last, so it
 * already sees the updated musicState_, which also decides whether pause and resume are forwarded
 * at all.
 */
#include "engine/platform/Audio.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <memory>

namespace engine {

namespace {

// Built on first use and returned by reference, so getInstance can fill the pointer and
// destroyInstance can empty it. A later getInstance then starts afresh, with the silent backend
// and no observer.
std::unique_ptr<Audio>& instance() {
    static std::unique_ptr<Audio> audio;
    return audio;
}

AudioCall callOf(AudioRequest request, const std::string& path = "") {
    AudioCall call;
    call.request = request;
    call.path = path;
    return call;
}

} // namespace

Audio* Audio::getInstance() {
    if (!instance()) {
        instance().reset(new Audio());
    }
    return instance().get();
}

void Audio::destroyInstance() {
    instance().reset();
}

// Every miss is counted but only the first per name is logged: three requests for one missing name
// leave missingCount_ at 3, one entry in missingNames_ and one log line.
std::string Audio::resolve(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        ++missingCount_;
        if (missingNames_.insert(path).second) {
            log("sound \"%s\" not found", path.c_str());
        }
    }
    return fullPath;
}

void Audio::report(const AudioCall& call) {
    if (observer_) {
        observer_->onAudioCall(call);
    }
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    AudioCall call = callOf(AudioRequest::PLAY_MUSIC, path);
    call.loop = loop;
    const std::string fullPath = resolve(path);
    call.found = !fullPath.empty();
    // A missing name changes nothing: a track already playing goes on and musicState_ keeps its
    // value.
    if (call.found) {
        if (backend_->playMusic(fullPath, loop)) {
            musicState_ = MusicState::PLAYING;
        } else {
            // The name did resolve, so the report still says found is true; only the log and the
            // STOPPED state show the failure.
            log("music \"%s\" cannot be played", path.c_str());
            musicState_ = MusicState::STOPPED;
        }
    }
    report(call);
}

void Audio::stopBackgroundMusic(bool releaseData) {
    backend_->stopMusic(releaseData);
    musicState_ = MusicState::STOPPED;
    AudioCall call = callOf(AudioRequest::STOP_MUSIC);
    call.releaseData = releaseData;
    report(call);
}

void Audio::pauseBackgroundMusic() {
    // Pausing counts only from PLAYING, so a later resume cannot start music that was stopped. The
    // request is reported either way.
    if (musicState_ == MusicState::PLAYING) {
        backend_->pauseMusic();
        musicState_ = MusicState::PAUSED;
    }
    report(callOf(AudioRequest::PAUSE_MUSIC));
}

void Audio::resumeBackgroundMusic() {
    if (musicState_ == MusicState::PAUSED) {
        backend_->resumeMusic();
        musicState_ = MusicState::PLAYING;
    }
    report(callOf(AudioRequest::RESUME_MUSIC));
}

bool Audio::isBackgroundMusicPlaying() const {
    // musicState_ stays PLAYING when a track ends by itself, so the backend has to be asked as
    // well.
    return musicState_ == MusicState::PLAYING && backend_->isMusicSounding();
}

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    AudioCall call = callOf(AudioRequest::PLAY_EFFECT, path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    const std::string fullPath = resolve(path);
    call.found = !fullPath.empty();
    if (call.found) {
        // For a missing file effectId keeps its default of 0, which is what the caller gets back.
        call.effectId = backend_->playEffect(fullPath, loop, pitch, pan, gain);
    }
    report(call);
    return call.effectId;
}

void Audio::pauseAllEffects() {
    backend_->pauseAllEffects();
    report(callOf(AudioRequest::PAUSE_ALL_EFFECTS));
}

void Audio::resumeAllEffects() {
    backend_->resumeAllEffects();
    report(callOf(AudioRequest::RESUME_ALL_EFFECTS));
}

void Audio::stopAllEffects() {
    backend_->stopAllEffects();
    report(callOf(AudioRequest::STOP_ALL_EFFECTS));
}

void Audio::preloadEffect(const std::string& path) {
    AudioCall call = callOf(AudioRequest::PRELOAD_EFFECT, path);
    const std::string fullPath = resolve(path);
    call.found = !fullPath.empty();
    if (call.found) {
        backend_->preloadEffect(fullPath);
    }
    report(call);
}

void Audio::setBackend(AudioBackend* backend) {
    AudioBackend* next = backend ? backend : &silentBackend_;
    // Selecting the current backend again must not interrupt its sound.
    if (next == backend_) {
        return;
    }
    // The outgoing backend is called here, so it must still be alive when it is replaced.
    backend_->stopMusic(true);
    backend_->stopAllEffects();
    backend_ = next;
    musicState_ = MusicState::STOPPED;
}

void Audio::resetMissingSounds() {
    missingCount_ = 0;
    missingNames_.clear();
}

} // namespace engine
