// The pack's sounds: every effect the game plays is a 16-bit mono 44.1 kHz WAV of a sensible
// length that starts and ends on silence without clipping, and both music tracks are MP3
// loops that decode to the length their gapless information promises and join without a
// jump at the loop point. Generating them again gives the same bytes.
#include "resources/PackFiles.h"
#include "support/ScopedEnvironment.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Effect {
    const char* file;
    double minSeconds;
    double maxSeconds;
    // The loudest sample, up or down, may not exceed this.
    double maxPeak; // fraction of full scale
};

constexpr double kFullPeak = 0.95;
// The miner plays his strain sound twice at the same moment; doubled it must not clip.
constexpr double kDoubledPeak = 0.5;

const std::vector<Effect> kEffects{
    {"sounds/button.wav", 0.03, 0.3, kFullPeak},
    {"sounds/button2.wav", 0.03, 0.3, kFullPeak},
    {"sounds/add_money.wav", 0.1, 1.0, kFullPeak},
    {"sounds/bijio.wav", 0.3, 2.5, kFullPeak},
    {"sounds/boom.wav", 0.3, 2.5, kFullPeak},
    {"sounds/da_xiao.wav", 0.3, 2.0, kFullPeak},
    {"sounds/drop_hook.wav", 0.2, 2.0, kDoubledPeak},
    {"sounds/nao_huo.wav", 0.2, 2.0, kFullPeak},
    {"sounds/store_buy_prop.wav", 0.1, 1.5, kFullPeak},
};

const std::vector<std::string> kMusic{"sounds/menu_bg.mp3", "sounds/game_background.mp3"};
constexpr double kMinMusicSeconds = 30.0;
constexpr double kMaxMusicSeconds = 60.0;

constexpr int kSampleRate = 44100;
// The size of the lowest 16-bit sample, -32768, so a peak divided by this never exceeds 1.
constexpr double kFullScale = 32768.0;
// An effect begins and ends this close to silence, so it does not click.
constexpr double kEdgeLevel = 0.01;
// Quieter than this at its loudest and an effect would be inaudible.
constexpr double kMinPeak = 0.1;

// Reads the lowest byte first: 44 AC 00 00 gives 0xAC44, which is 44100. The casts through
// unsigned char stop bytes above 0x7F from spreading their sign bit. The caller makes sure that
// four bytes are there.
uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    // In file order. With more than one channel the samples would be interleaved, so the length
    // check below holds for mono only.
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks; nothing when the file is not a RIFF/WAVE with fmt and data.
std::optional<Wav> parseWav(const std::string& b) {
    constexpr size_t kChunksStart = 12;
    // The size is tested first because compare() throws when its start lies past the end of the
    // string. The 12 bytes are "RIFF", a size and "WAVE".
    if (b.size() < kChunksStart || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    // Each chunk starts with a 4-byte name and a 4-byte size. Fewer than 8 bytes at the end cannot
    // hold another header, and the walk stops.
    for (size_t at = kChunksStart; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = le32(b, at + 4);
        // A chunk that claims more bytes than the file has left means a cut-off file, and the
        // whole file is refused.
        if (at + 8 + size > b.size())
            return std::nullopt;
        if (id == "fmt ") {
            // Offsets count from the chunk's name, so the content begins at 8.
            wav.format = le16(b, at + 8);
            wav.channels = le16(b, at + 10);
            wav.rate = le32(b, at + 12);
            wav.bits = le16(b, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            // The bound i + 1 < size leaves out a single odd byte at the end, which would be half
            // a sample.
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(le16(b, at + 8 + i)));
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // moves the position by 8 + 5 + 1 = 14. Chunks with other names are stepped over the same
        // way.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return wav;
}

TEST(Sounds, EveryEffectIsAShortCleanWav) {
    // Holds the full bytes of each file seen so far, so one sound copied under two names is
    // caught.
    std::set<std::string> contents;
    for (const Effect& effect : kEffects) {
        const auto bytes = packfiles::readFile(packfiles::packDir() / effect.file);
        ASSERT_TRUE(bytes) << effect.file << " is not in the pack";
        const auto wav = parseWav(*bytes);
        ASSERT_TRUE(wav) << effect.file << " is not a WAV file";
        EXPECT_EQ(wav->format, 1) << effect.file << " is not PCM";
        EXPECT_EQ(wav->channels, 1) << effect.file;
        EXPECT_EQ(wav->bits, 16) << effect.file;
        EXPECT_EQ(wav->rate, static_cast<uint32_t>(kSampleRate)) << effect.file;
        ASSERT_FALSE(wav->samples.empty()) << effect.file;
        // One sample per moment in mono, so 22050 samples last 0.5 seconds.
        const double seconds = static_cast<double>(wav->samples.size()) / kSampleRate;
        EXPECT_GE(seconds, effect.minSeconds) << effect.file;
        EXPECT_LE(seconds, effect.maxSeconds) << effect.file;
        int peak = 0;
        for (int16_t s : wav->samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GE(peak / kFullScale, kMinPeak) << effect.file << " is nearly silent";
        // A peak of 16384 is exactly 0.5 of full scale, the most the doubled drop_hook sound may
        // reach.
        EXPECT_LE(peak / kFullScale, effect.maxPeak) << effect.file << " is too loud";
        // 0.01 of full scale is 327.68, so the first and the last sample may be at most 327 away
        // from zero.
        EXPECT_LE(std::abs(wav->samples.front()) / kFullScale, kEdgeLevel) << effect.file;
        EXPECT_LE(std::abs(wav->samples.back()) / kFullScale, kEdgeLevel) << effect.file;
        EXPECT_TRUE(contents.insert(*bytes).second) << effect.file << " repeats another sound";
    }
}

TEST(Sounds, SdlLoadsEveryEffect) {
    for (const Effect& effect : kEffects) {
        const fs::path path = packfiles::packDir() / effect.file;
        SDL_AudioSpec audioFormat;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL allocates the buffer on success and the test has to hand it back with SDL_FreeWAV,
        // once per effect.
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &audioFormat, &buffer, &length), nullptr)
            << effect.file << ": " << SDL_GetError();
        EXPECT_EQ(audioFormat.freq, kSampleRate);
        EXPECT_EQ(audioFormat.channels, 1);
        EXPECT_GT(length, 0u);
        SDL_FreeWAV(buffer);
    }
}

// MPEG-1 layer III, as the encoder writes it.
struct Mp3Stream {
    // Counted by walking the headers, including the information frame itself.
    int frames = 0;
    int sampleRate = 0;
    int channelMode = 0;
    bool hasInfoTag = false;
    int infoFrames = 0; // frames the information frame announces
    // Delay and padding are samples of silence the encoder added at the start and at the end.
    int encoderDelay = 0;
    int padding = 0;
};

// Fixed for MPEG-1 layer III at every bit rate.
constexpr int kSamplesPerFrame = 1152;
constexpr int kMonoMode = 3;

std::optional<Mp3Stream> parseMp3(const std::string& b) {
    // Kilobits per second by the header's 4-bit index. The first and last entries name no usable
    // rate and are 0, which the parser takes as failure.
    static const int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                      112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    constexpr size_t kHeader = 4;
    // In a mono stream the marker follows 4 header bytes and 17 bytes of side information, so it
    // sits 21 bytes into the frame. In a stereo stream it would lie further on and not be found.
    constexpr size_t kMonoSideInfo = 17;
    // Offsets from the information frame's "Info"/"Xing" marker.
    constexpr size_t kFramesField = 8;
    // Holds when the information frame carries all of its optional fields. Three bytes from here
    // pack two 12-bit numbers.
    constexpr size_t kDelayField = 141;
    Mp3Stream stream;
    size_t at = 0;
    // Frames have no index, so each header gives the way to the next. Anything between or after
    // them that is not a frame header, such as a tag, makes the whole parse fail.
    while (at + kHeader <= b.size()) {
        const auto h0 = static_cast<unsigned char>(b[at]);
        const auto h1 = static_cast<unsigned char>(b[at + 1]);
        const auto h2 = static_cast<unsigned char>(b[at + 2]);
        const auto h3 = static_cast<unsigned char>(b[at + 3]);
        // Sync, MPEG-1, layer III.
        if (h0 != 0xFF || (h1 & 0xFE) != 0xFA)
            return std::nullopt;
        const int bitrate = kBitrates[h2 >> 4];
        const int rate = kRates[(h2 >> 2) & 3];
        if (bitrate == 0 || rate == 0)
            return std::nullopt;
        // Frame length in bytes, rounded down, plus one when the header's padding bit is set. 128
        // kbit/s at 44100 Hz gives 417, or 418 with padding.
        const size_t length = 144 * bitrate * 1000 / rate + ((h2 >> 1) & 1);
        // Rate, channel mode and gapless information are taken from the first frame only.
        if (stream.frames == 0) {
            stream.sampleRate = rate;
            stream.channelMode = h3 >> 6;
            const size_t tag = at + kHeader + kMonoSideInfo;
            // The bounds check covers the last byte read below, so the lambda needs none.
            if (tag + kDelayField + 3 <= b.size() &&
                (b.compare(tag, 4, "Info") == 0 || b.compare(tag, 4, "Xing") == 0)) {
                stream.hasInfoTag = true;
                const auto byte = [&](size_t i) { return static_cast<unsigned char>(b[tag + i]); };
                // The frame count is stored with its highest byte first, unlike the numbers in a
                // WAV file.
                stream.infoFrames = byte(kFramesField) << 24 | byte(kFramesField + 1) << 16 |
                                    byte(kFramesField + 2) << 8 | byte(kFramesField + 3);
                // The first 12 bits are the delay and the last 12 the padding. Bytes 24 04 53 give
                // 0x240 = 576 and 0x453 = 1107.
                stream.encoderDelay = byte(kDelayField) << 4 | byte(kDelayField + 1) >> 4;
                stream.padding = (byte(kDelayField + 1) & 0x0F) << 8 | byte(kDelayField + 2);
            }
        }
        ++stream.frames;
        at += length;
    }
    return stream;
}

// Samples a gapless decoder plays: the audio frames minus the encoder delay and padding.
long playedSamples(const Mp3Stream& s) {
    // 1500 frames with delay 576 and padding 1107 give 1728000 - 576 - 1107 = 1726317 samples,
    // about 39.1 seconds.
    return static_cast<long>(s.infoFrames) * kSamplesPerFrame - s.encoderDelay - s.padding;
}

TEST(Sounds, BothMusicTracksAreGaplessMp3Loops) {
    std::set<std::string> contents;
    for (const std::string& file : kMusic) {
        const auto bytes = packfiles::readFile(packfiles::packDir() / file);
        ASSERT_TRUE(bytes) << file << " is not in the pack";
        const auto stream = parseMp3(*bytes);
        ASSERT_TRUE(stream) << file << " is not an MPEG-1 layer III stream";
        EXPECT_EQ(stream->sampleRate, kSampleRate) << file;
        EXPECT_EQ(stream->channelMode, kMonoMode) << file;
        // Stops here because the length below is worked out from this information and would mean
        // nothing without it.
        ASSERT_TRUE(stream->hasInfoTag) << file << " has no gapless information";
        // The walk counts the information frame too, while the announced number may leave it out,
        // hence a tolerance of one.
        EXPECT_NEAR(stream->infoFrames, stream->frames, 1) << file;
        const double seconds = static_cast<double>(playedSamples(*stream)) / kSampleRate;
        EXPECT_GE(seconds, kMinMusicSeconds) << file;
        EXPECT_LE(seconds, kMaxMusicSeconds) << file;
        EXPECT_TRUE(contents.insert(*bytes).second) << file << " repeats the other track";
    }
}

// Decodes through the mixer the game uses, with no audio device.
class MusicDecode : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its audio driver during SDL_Init, so the variable must be set before that.
        environment.set("SDL_AUDIODRIVER", "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Same rate, 16 bits and one channel as the tracks, so the mixer hands back their samples
        // without changing rate or channels, and the count can be compared exactly.
        ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 4096), 0) << Mix_GetError();
        opened = true;
    }
    // GoogleTest calls this even when SetUp stopped at a failed assertion, so the flag tells
    // whether there is a mixer to close.
    void TearDown() override {
        if (opened)
            Mix_CloseAudio();
        SDL_Quit();
    }
    bool opened = false;
    testsupport::ScopedEnvironment environment;
};

TEST_F(MusicDecode, LoopsJoinWithoutAJump) {
    // A step across the loop point no larger than the steps within all but the loudest
    // moments of the track: a cut-off tail or a restart from silence would stand out.
    constexpr double kSeamPercentile = 0.999;
    for (const std::string& file : kMusic) {
        const fs::path path = packfiles::packDir() / file;
        const auto bytes = packfiles::readFile(path);
        ASSERT_TRUE(bytes) << file;
        const auto stream = parseMp3(*bytes);
        ASSERT_TRUE(stream && stream->hasInfoTag) << file;

        // Loads the whole track at once, decoded into the format given to Mix_OpenAudio, which is
        // why the buffer can be read as int16_t.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen is in bytes, so it is divided by the sample size. The samples are copied because
        // the chunk is freed on the next line.
        const std::vector<int16_t> samples(pcm, pcm + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);

        ASSERT_GT(samples.size(), 2u) << file;
        EXPECT_EQ(static_cast<long>(samples.size()), playedSamples(*stream))
            << file << " does not decode to its loop length";
        std::vector<int> steps;
        for (size_t i = 1; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        // For 1000000 steps the rank is about 999000, leaving roughly the 1000 largest above it. A
        // factor below 1 keeps the rank inside the list.
        const size_t rank =
            static_cast<size_t>(kSeamPercentile * static_cast<double>(steps.size()));
        // Puts the one value of that rank in its place without sorting the rest. The order in time
        // is lost, which no longer matters here.
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(rank), steps.end());
        // When the track loops, the last sample is followed directly by the first, so their
        // difference is the step heard at the join.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steps[rank]) << file;
    }
}

TEST(Sounds, GenerationIsDeterministic) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path again =
        fs::temp_directory_path() / ("ravelstone-sounds-" + std::to_string(::getpid()));
    // A folder left from an earlier run with the same id could supply old files, so it is removed
    // first.
    fs::remove_all(again);
    // The paths are quoted because they may contain spaces. Only standard output is dropped, so
    // error messages of the generator still appear.
    const std::string command = std::string("\"") + RAVELSTONE_RESGEN + "\" --resources \"" +
                                (packfiles::sourceDir() / "resources").string() + "\" --pack \"" +
                                again.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Starts from the two music tracks and adds the nine effects, 11 files in all.
    std::vector<std::string> files(kMusic);
    for (const Effect& effect : kEffects)
        files.push_back(effect.file);
    for (const std::string& file : files) {
        const auto built = packfiles::readFile(packfiles::packDir() / file);
        const auto regenerated = packfiles::readFile(again / file);
        ASSERT_TRUE(built && regenerated) << file;
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the binary
        // contents of both files.
        EXPECT_TRUE(*built == *regenerated) << file << " differs between two generations";
    }
    fs::remove_all(again);
}

} // namespace
