// What a player hears: the program runs headless with --record-sound, which mixes the sound in
// step with the frames (1/60 s of sound per frame) on SDL's disk audio driver and writes it as
// a WAV file, beside the list of what the game asked for in which frame. The tests listen to
// that file: the menu's music is heard, the effects of a hook's catch start within two frames
// of the frame that asks for them, and the sound switch silences music and effects alike.
#include "ProgramRun.h"
#include "support/WavSound.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::WavSound;

constexpr int RATE = 44100;
constexpr std::size_t SAMPLES_PER_FRAME = RATE / 60;
// Quieter than this (about -40 dB of full scale) is not heard as music.
constexpr float MUSIC_FLOOR = 0.01f;
// The music toggle, the first of the menu's bottom row.
constexpr const char* SOUND_SWITCH = "tap 96 80";
// The contest on the first level: no tour; Space fires the left-hand hook, which at 4.0 s
// swings towards a treasure and hauls it in.
const std::vector<std::string> CONTEST_RUN = {"--level", "0:0", "--mode", "contest"};
constexpr const char* SHOT_SCRIPT = "4.0 key SPACE\n9.0 quit\n";

struct Cue {
    unsigned long frame;
    std::string name;
};

std::vector<Cue> cuesOf(const e2e::ProgramRun& run, const std::string& record) {
    std::istringstream lines(run.readFile(record + ".cues"));
    std::vector<Cue> cues;
    Cue cue;
    while (lines >> cue.frame >> cue.name) {
        cues.push_back(cue);
    }
    return cues;
}

// Runs the program headless with `args`, recording into `record` in the run's folder.
int recordRun(e2e::ProgramRun& run, std::vector<std::string> args, const std::string& record) {
    args.insert(args.begin(),
                {"--headless", "--save-dir", run.path("save"), "--record-sound", run.path(record)});
    return run.run(args);
}

TEST(SoundTest, TheMenusMusicIsHeardUntilTheSoundSwitchTurnsItOff) {
    e2e::ProgramRun run;
    ASSERT_TRUE(run.writeFile("menu.txt", std::string("3.0 ") + SOUND_SWITCH + "\n6.0 quit\n"));
    ASSERT_EQ(recordRun(run, {"--no-splash", "--script", run.path("menu.txt")}, "menu.wav"), 0)
        << run.errors();
    const WavSound heard = WavSound::read(run.path("menu.wav"));
    ASSERT_EQ(heard.rate, RATE);
    // Every frame's share of sound, and at most a few mixing buffers more.
    EXPECT_GE(heard.samples.size(), 360 * SAMPLES_PER_FRAME);
    EXPECT_LE(heard.samples.size(), 361 * SAMPLES_PER_FRAME + 1024);

    const std::vector<Cue> cues = cuesOf(run, "menu.wav");
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.front().frame, 0u);
    EXPECT_EQ(cues.front().name, "sounds/menu_bg.mp3");
    for (double second = 0.5; second < 3.0; second += 0.5) {
        EXPECT_GT(heard.rms(second, second + 0.5), MUSIC_FLOOR) << "at " << second << " s";
    }
    // The switch's own click ends within 0.1 s; after it nothing sounds.
    EXPECT_EQ(heard.peak(3.2, 6.0), 0.0f);
}

TEST(SoundTest, AHookCatchIsHeardWithinTwoFramesAndTheSoundSwitchSilencesTheRun) {
    e2e::ProgramRun run;
    ASSERT_TRUE(run.writeFile("shot.txt", SHOT_SCRIPT));
    std::vector<std::string> args = CONTEST_RUN;
    args.insert(args.end(), {"--script", run.path("shot.txt")});
    ASSERT_EQ(recordRun(run, args, "run.wav"), 0) << run.errors();
    const WavSound heard = WavSound::read(run.path("run.wav"));
    ASSERT_EQ(heard.rate, RATE);
    EXPECT_GT(heard.rms(1.0, 4.0), MUSIC_FLOOR);

    // The effects asked for in one frame sound together: listen for their sum.
    std::map<unsigned long, std::vector<std::string>> effects;
    for (const Cue& cue : cuesOf(run, "run.wav")) {
        if (cue.name.size() > 4 && cue.name.compare(cue.name.size() - 4, 4, ".wav") == 0) {
            effects[cue.frame].push_back(cue.name);
        }
    }
    ASSERT_FALSE(effects.empty()) << "the catch asked for no sound";
    for (const auto& [frame, names] : effects) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_GE(frame, 240u) << "before the shot";
        std::vector<float> together;
        for (const std::string& name : names) {
            const WavSound effect = WavSound::read(std::string(RAVELSTONE_PACK_DIR) + "/" + name);
            ASSERT_EQ(effect.rate, RATE) << name;
            together.resize(std::max(together.size(), effect.samples.size()), 0.0f);
            for (std::size_t i = 0; i < effect.samples.size(); ++i) {
                together[i] += effect.samples[i];
            }
        }
        const std::size_t asked = frame * SAMPLES_PER_FRAME;
        const WavSound::Match match = heard.bestMatch(together, 4096, asked - 6 * SAMPLES_PER_FRAME,
                                                      asked + 6 * SAMPLES_PER_FRAME);
        EXPECT_GT(match.correlation, 0.6f);
        EXPECT_GE(match.at + 2 * SAMPLES_PER_FRAME, asked);
        EXPECT_LE(match.at, asked + 2 * SAMPLES_PER_FRAME);
    }

    // Sound off on the menu (kept in the save), then the same run: nothing asked, nothing heard.
    ASSERT_TRUE(run.writeFile("off.txt", std::string("3.0 ") + SOUND_SWITCH + "\n3.5 quit\n"));
    ASSERT_EQ(run.run({"--headless", "--save-dir", run.path("save"), "--no-splash", "--script",
                       run.path("off.txt")}),
              0)
        << run.errors();
    ASSERT_EQ(recordRun(run, args, "silent.wav"), 0) << run.errors();
    const WavSound silent = WavSound::read(run.path("silent.wav"));
    ASSERT_EQ(silent.rate, RATE);
    EXPECT_GE(silent.samples.size(), 540 * SAMPLES_PER_FRAME);
    EXPECT_EQ(silent.peak(0.0, 9.0), 0.0f);
    EXPECT_TRUE(cuesOf(run, "silent.wav").empty());
}

} // namespace
