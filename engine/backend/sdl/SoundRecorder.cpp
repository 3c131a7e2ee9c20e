/*
 * Captures the mixer's output through a post-mix hook and writes it as a WAV file, with a text
 * list of cues beside it. The audio device stays paused except inside frameDone, which lets it run
 * until enough sample frames have arrived. The hook and the waiting thread share the byte count
 * under one mutex, and the condition variable signals each new buffer. The sizes in the header are
 * known only at the end, so finish writes the header a second time.
 */
#include "engine/backend/sdl/SoundRecorder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <chrono>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int BYTES_PER_SAMPLE = 2;
constexpr std::size_t WAV_HEADER_BYTES = 44;
// A mixer that stops answering (no device thread) must not hang the run.
constexpr std::chrono::seconds MIX_WAIT{5};

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put32(std::array<std::uint8_t, WAV_HEADER_BYTES>& header, std::size_t at,
           std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        header[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void put16(std::array<std::uint8_t, WAV_HEADER_BYTES>& header, std::size_t at,
           std::uint16_t value) {
    header[at] = static_cast<std::uint8_t>(value);
    header[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::array<std::uint8_t, WAV_HEADER_BYTES> wavHeader(int rate, int channels,
                                                     std::uint32_t dataBytes) {
    std::array<std::uint8_t, WAV_HEADER_BYTES> header{'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                                      'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    put32(header, 4, 36 + dataBytes);
    put32(header, 16, 16);
    put16(header, 20, 1);
    put16(header, 22, static_cast<std::uint16_t>(channels));
    put32(header, 24, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(header, 28, static_cast<std::uint32_t>(rate * channels * BYTES_PER_SAMPLE));
    put16(header, 32, static_cast<std::uint16_t>(channels * BYTES_PER_SAMPLE));
    put16(header, 34, 8 * BYTES_PER_SAMPLE);
    header[36] = 'd';
    header[37] = 'a';
    header[38] = 't';
    header[39] = 'a';
    put32(header, 40, dataBytes);
    return header;
}

// The mixer does not name the device it opened: the one output device open is its own.
// Device 1 is the legacy interface's, which the mixer does not use.
SDL_AudioDeviceID mixerDevice() {
    constexpr SDL_AudioDeviceID FIRST = 2;
    constexpr SDL_AudioDeviceID LAST = 64;
    for (SDL_AudioDeviceID id = FIRST; id <= LAST; ++id) {
        // A paused device counts as open too, since only a closed one reports SDL_AUDIO_STOPPED.
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            return id;
        }
    }
    return 0;
}

} // namespace

void SoundRecorder::useSilentDevice() {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
}

SoundRecorder::SoundRecorder(const std::string& path, double frameSeconds)
    : cuesPath_(path + ".cues"), frameSeconds_(frameSeconds) {
    // Each early return below leaves file_ null, which is what makes valid() false and turns
    // frameDone and finish into no-ops.
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
        log("cannot record the sound: the mixer is not open for 16-bit samples");
        return;
    }
    device_ = mixerDevice();
    if (device_ == 0) {
        log("cannot record the sound: no audio device is open");
        return;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        log("cannot record the sound into %s", path.c_str());
        return;
    }
    // Holds the place of the header with a data size of 0; the samples are appended after it.
    const auto header = wavHeader(rate_, channels_, 0);
    std::fwrite(header.data(), 1, header.size(), file_);
    SDL_PauseAudioDevice(device_, 1);
    Mix_SetPostMix(&SoundRecorder::postMix, this);
}

SoundRecorder::~SoundRecorder() {
    finish();
}

void SoundRecorder::finish() {
    if (file_ == nullptr) {
        return;
    }
    // The device is held and the hook removed before the file is closed, because postMix writes to
    // file_ without checking it.
    SDL_PauseAudioDevice(device_, 1);
    Mix_SetPostMix(nullptr, nullptr);
    const auto header = wavHeader(rate_, channels_, static_cast<std::uint32_t>(bytes_));
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), file_);
    std::fclose(file_);
    file_ = nullptr;
    if (std::FILE* cues = std::fopen(cuesPath_.c_str(), "w")) {
        for (const std::string& cue : cues_) {
            std::fprintf(cues, "%s\n", cue.c_str());
        }
        std::fclose(cues);
    } else {
        log("cannot write %s", cuesPath_.c_str());
    }
}

void SoundRecorder::onAudioCall(const AudioCall& call) {
    if (call.found &&
        (call.request == AudioRequest::PLAY_MUSIC || call.request == AudioRequest::PLAY_EFFECT)) {
        // frames_ is the number of frames finished, which is also the index from 0 of the running
        // one: after frameDone(3) a cue is listed under 3, the fourth frame.
        cues_.push_back(std::to_string(frames_) + " " + call.path);
    }
}

// Called by the mixer on SDL's audio thread, hence the lock around the count that the other thread
// reads.
void SoundRecorder::postMix(void* recorder, std::uint8_t* stream, int length) {
    auto* self = static_cast<SoundRecorder*>(recorder);
    std::lock_guard<std::mutex> lock(self->mutex_);
    std::fwrite(stream, 1, static_cast<std::size_t>(length), self->file_);
    self->bytes_ += static_cast<std::uint64_t>(length);
    self->mixed_.notify_all();
}

std::uint64_t SoundRecorder::samplesWritten() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_ / static_cast<std::uint64_t>(channels_ * BYTES_PER_SAMPLE);
}

void SoundRecorder::frameDone(unsigned long frames) {
    if (file_ == nullptr) {
        return;
    }
    frames_ = frames;
    // The target is counted from the start of the run, so rounding does not add up: 60 frames of
    // 1/60 s at 44100 Hz want 44100 sample frames. Whatever a whole buffer mixes beyond the target
    // counts towards the next frame.
    const auto wanted = static_cast<std::uint64_t>(static_cast<double>(frames) * frameSeconds_ *
                                                   static_cast<double>(rate_));
    const std::uint64_t frameBytes = static_cast<std::uint64_t>(channels_ * BYTES_PER_SAMPLE);
    SDL_PauseAudioDevice(device_, 0);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waiting releases the mutex so that postMix can take it. After a timeout the run goes on,
        // and the next call waits for the larger total.
        if (!mixed_.wait_for(lock, MIX_WAIT, [&] { return bytes_ / frameBytes >= wanted; })) {
            log("the sound recording fell behind: the mixer did not run");
        }
    }
    SDL_PauseAudioDevice(device_, 1);
}

} // namespace engine
