/*
 * Plays a generated WAV file through the SDL audio backend, first as effects and then as music.
 * The fixture writes the sound before each test, so no recorded asset is needed. Effects answer
 * with an id, where 0 means nothing was played; music answers with a bool and is followed through
 * its sounding state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudioBackend.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

namespace {

constexpr uint32_t SAMPLE_RATE = 22050;
constexpr uint16_t BITS = 16;
constexpr uint16_t MONO = 1;
constexpr uint32_t SAMPLES = SAMPLE_RATE / 2;

// WAV stores numbers low byte first, whatever the machine's own order; put32 relies on this by
// writing its low half first.
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// Half a second of a quiet square wave as a 16-bit mono PCM WAV file.
std::string squareWave() {
    // 11025 samples of 2 bytes make 22050 bytes.
    const uint32_t dataBytes = SAMPLES * BITS / 8;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, so 22086 is written here.
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    // Format 1 is uncompressed PCM.
    put16(wav, 1);
    put16(wav, MONO);
    put32(wav, SAMPLE_RATE);
    put32(wav, SAMPLE_RATE * BITS / 8);
    put16(wav, BITS / 8);
    put16(wav, BITS);
    wav += "data";
    put32(wav, dataBytes);
    for (uint32_t i = 0; i < SAMPLES; ++i) {
        // The sign flips every 50 samples, so a wave takes 100 samples, about 220 Hz. The cast
        // stores -1000 as its two's complement bits, 64536.
        put16(wav, (i / 50) % 2 == 0 ? 1000 : static_cast<uint16_t>(-1000));
    }
    return wav;
}

class SdlAudioBackendTest : public testsupport::EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(files.writeText("sounds/beep.wav", squareWave())); }
    testsupport::TestFiles files;
};

} // namespace

// Needs an audio driver; CI uses SDL's dummy driver, which needs no device.
TEST_F(SdlAudioBackendTest, PlaysEffectsAndMusicAndRefusesWhatItCannotDecode) {
    engine::SdlAudioBackend backend;
    if (!backend.isOpen()) {
        GTEST_SKIP() << "no audio driver";
    }
    const std::string beep = files.path("sounds/beep.wav");
    const unsigned first = backend.playEffect(beep, false, 1.0f, -1.0f, 0.5f);
    // This one loops, so it cannot have run out before the pause, resume and stop below.
    const unsigned second = backend.playEffect(beep, true, 1.0f, 1.0f, 1.0f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    backend.pauseAllEffects();
    backend.resumeAllEffects();
    backend.stopAllEffects();
    EXPECT_EQ(backend.playEffect(files.path("sounds/none.wav"), false, 1, 0, 1), 0u);
    ASSERT_TRUE(files.writeText("sounds/noise.wav", "not a sound"));
    EXPECT_EQ(backend.playEffect(files.path("sounds/noise.wav"), false, 1, 0, 1), 0u);

    // Effects have been played by now, yet they do not count as music.
    EXPECT_FALSE(backend.isMusicSounding());
    ASSERT_TRUE(backend.playMusic(beep, true));
    EXPECT_TRUE(backend.isMusicSounding());
    backend.pauseMusic();
    backend.resumeMusic();
    backend.stopMusic(false);
    EXPECT_FALSE(backend.isMusicSounding());
    EXPECT_TRUE(backend.playMusic(beep, false));
    backend.stopMusic(true);
    EXPECT_FALSE(backend.playMusic(files.path("sounds/noise.wav"), true));
}
