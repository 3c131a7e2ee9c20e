// SoundRecorder: writes what the mixer plays to a WAV file (16-bit stereo at the mixer's rate),
// kept in step with a headless run's frames: after each frame, `frameDone` lets the mixer run
// until it has mixed that frame's share of sound (1/60 s per frame) and then holds it, so a
// sound asked for in a frame starts within about a mixing buffer of the frame's time, however
// fast the frames run. It needs the mixer open on an audio device that is not real time (SDL's
// "disk" driver, writing nowhere, see `useSilentDevice`). As the Audio facade's observer it
// also lists, in FILE.cues, each music and effect asked for: the frame (counted from 0) in
// which it was asked for and its name, one per line.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/AudioObserver.h"

namespace engine {

class SoundRecorder : public AudioObserver {
public:
    // The mixing buffer to open the mixer with: a sound starts at most two of them late.
    static constexpr int CHUNK_SAMPLES = 256;

    // Chooses SDL's disk driver writing to /dev/null with no pacing of its own; call before
    // the audio is opened.
    static void useSilentDevice();

    // Starts recording the open mixer into `path`; `valid()` is false when it cannot.
    SoundRecorder(const std::string& path, double frameSeconds);
    ~SoundRecorder() override;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    bool valid() const { return file_ != nullptr; }
    // Mixes up to the end of frame `frames` (counted from 1), then holds the mixer.
    void frameDone(unsigned long frames);
    // The sample frames written so far.
    std::uint64_t samplesWritten() const;

    void onAudioCall(const AudioCall& call) override;

private:
    static void postMix(void* recorder, std::uint8_t* stream, int length);
    void finish();

    std::string cuesPath_;
    std::vector<std::string> cues_;
    unsigned long frames_ = 0;
    std::FILE* file_ = nullptr;
    std::uint32_t device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    double frameSeconds_ = 0.0;
    mutable std::mutex mutex_;
    std::condition_variable mixed_;
    std::uint64_t bytes_ = 0;
};

} // namespace engine
