/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer. The constructor
 * opens the device and sets open_ as its last step; while that flag is false, playback calls do
 * nothing or report failure. Effects are decoded on first use and kept by path until the
 * destructor, whereas music is held one file at a time and replaced when another path is played.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS_STEREO = 2;
constexpr int EFFECT_CHANNELS = 32;
constexpr int LOOP_FOREVER = -1;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr float FULL_PAN = 255.0f;

} // namespace

SdlAudioBackend::SdlAudioBackend(int chunkSamples) {
    if (!SdlLibraries::initCore() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS_STEREO, chunkSamples) != 0) {
        log("no audio device: %s", Mix_GetError());
        // Undoes the steps above here, since the destructor skips its cleanup when open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) {
        return;
    }
    // Playback stops before the chunks are freed, because the mixer reads their samples while a
    // channel plays. The device closes after the music and chunks are gone.
    Mix_HaltChannel(ALL_CHANNELS);
    freeMusic();
    for (auto& entry : chunks_) {
        // Files that failed to load are in the map too, as null.
        if (entry.second != nullptr) {
            Mix_FreeChunk(entry.second);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    if (!open_) {
        return false;
    }
    // Playing the same path again restarts the loaded music without reading the file.
    if (music_ == nullptr || musicPath_ != fullPath) {
        freeMusic();
        music_ = Mix_LoadMUS(fullPath.c_str());
        if (music_ == nullptr) {
            log("cannot play music %s: %s", fullPath.c_str(), Mix_GetError());
            return false;
        }
        musicPath_ = fullPath;
    }
    // Music counts plays, so 1 means once; the channel call for effects counts extra repeats, so
    // there 0 means once.
    return Mix_PlayMusic(music_, loop ? LOOP_FOREVER : 1) == 0;
}

void SdlAudioBackend::stopMusic(bool releaseData) {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        freeMusic();
    }
}

void SdlAudioBackend::pauseMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void SdlAudioBackend::resumeMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

// Paused music still counts, as Mix_PlayingMusic ignores pausing.
bool SdlAudioBackend::isMusicSounding() const {
    return open_ && Mix_PlayingMusic() != 0;
}

unsigned SdlAudioBackend::playEffect(const std::string& fullPath, bool loop, float /*pitch*/,
                                     float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(ANY_CHANNEL, chunk, loop ? LOOP_FOREVER : 0);
    // No channel is free when all 32 are busy; the effect is then dropped and 0 returned.
    if (channel < 0) {
        return 0;
    }
    const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    // Panning lowers the far side and leaves the near one full: 0 gives 255 and 255, 0.5 gives 127
    // left and 255 right.
    const auto left = static_cast<Uint8>(FULL_PAN * std::min(1.0f, 1.0f - clampedPan));
    const auto right = static_cast<Uint8>(FULL_PAN * std::min(1.0f, 1.0f + clampedPan));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f)));
    // Counting up before returning keeps the first id at 1, apart from the 0 that means nothing
    // was played. The id is a running number, not the mixer's channel.
    return ++lastEffectId_;
}

void SdlAudioBackend::pauseAllEffects() {
    if (open_) {
        Mix_Pause(ALL_CHANNELS);
    }
}

void SdlAudioBackend::resumeAllEffects() {
    if (open_) {
        Mix_Resume(ALL_CHANNELS);
    }
}

void SdlAudioBackend::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(ALL_CHANNELS);
    }
}

// Fills the cache ahead of time, so the first playEffect need not read and decode the file.
void SdlAudioBackend::preloadEffect(const std::string& fullPath) {
    chunkFor(fullPath);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& fullPath) {
    if (!open_) {
        return nullptr;
    }
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) {
        return it->second;
    }
    // A file that does not decode is remembered as such, so it is reported once. The file is
    // closed here: the mixer's own closing is skipped when decoding fails.
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    Mix_Chunk* chunk = file != nullptr ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file != nullptr) {
        SDL_RWclose(file);
    }
    if (chunk == nullptr) {
        log("cannot play effect %s: %s", fullPath.c_str(), Mix_GetError());
    }
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

// Clears the path together with the pointer, so the next playMusic loads afresh. Does nothing when
// no music is held.
void SdlAudioBackend::freeMusic() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

} // namespace engine
