/*
 * Checks the audio front end from both sides: an observer records each request as the game made
 * it, and a fake backend records what is passed on for playing. Between the two, names are
 * resolved to full paths through FileUtils, missing sounds are held back, and pauses or resumes
 * that change nothing are dropped. Audio and FileUtils are singletons, so the fixture destroys
 * both around each test.
 */
#include "engine/platform/Audio.h"

#include "engine/platform/FileUtils.h"

#include "LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Audio;
using engine::AudioBackend;
using engine::AudioCall;
using engine::AudioObserver;
using engine::AudioRequest;
using engine::FileUtils;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

class RecordingObserver : public AudioObserver {
public:
    void onAudioCall(const AudioCall& call) override { calls.push_back(call); }
    std::vector<AudioCall> calls;
};

// Records what reaches the backend, and can be told that its music has ended.
class FakeBackend : public AudioBackend {
public:
    // The return value tells Audio whether the music really started; setting playable to false
    // acts out a file that cannot be played.
    bool playMusic(const std::string& fullPath, bool loop) override {
        log.push_back("playMusic " + fullPath + (loop ? " loop" : " once"));
        return playable;
    }
    void stopMusic(bool releaseData) override {
        log.push_back(releaseData ? "stopMusic release" : "stopMusic keep");
    }
    void pauseMusic() override { log.push_back("pauseMusic"); }
    void resumeMusic() override { log.push_back("resumeMusic"); }
    bool isMusicSounding() const override { return sounding; }
    unsigned playEffect(const std::string& fullPath, bool, float, float, float) override {
        log.push_back("playEffect " + fullPath);
        // Ids start at 7, so a test that gets 7 back from Audio knows the id came from this
        // backend.
        return nextId++;
    }
    void pauseAllEffects() override { log.push_back("pauseAllEffects"); }
    void resumeAllEffects() override { log.push_back("resumeAllEffects"); }
    void stopAllEffects() override { log.push_back("stopAllEffects"); }
    void preloadEffect(const std::string& fullPath) override {
        log.push_back("preloadEffect " + fullPath);
    }

    std::vector<std::string> log;
    bool playable = true;
    // Stands for what the device is doing now, apart from what was requested. A test sets it to
    // false to act out music that ran to its end.
    bool sounding = true;
    unsigned nextId = 7;
};

class AudioTest : public ::testing::Test {
protected:
    // Old singletons go first, so that search paths, the backend and the missing sound records
    // from another test cannot leak in. The sound files hold plain text, as these tests resolve
    // paths but never decode audio.
    void SetUp() override {
        Audio::destroyInstance();
        FileUtils::destroyInstance();
        dir.write("sounds/bg.mp3", "music");
        dir.write("sounds/button.wav", "click");
        FileUtils::getInstance()->addSearchPath(dir.path());
        audio()->setObserver(&observer);
    }
    // Runs before the fixture's members are destroyed, so Audio is gone before the observer it
    // points to.
    void TearDown() override {
        Audio::destroyInstance();
        FileUtils::destroyInstance();
    }
    Audio* audio() { return Audio::getInstance(); }

    TempDirectory dir;
    RecordingObserver observer;
};

TEST_F(AudioTest, MusicStateFollowsPlayPauseResumeStop) {
    struct Step {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*action)(Audio*);
        bool playingAfter;
    };
    // The steps share one Audio and build on each other, so their order matters. Resuming is tried
    // before any play and again after a stop, and must not start music in either case; a second
    // pause leaves the music paused.
    const Step steps[] = {
        {[](Audio* a) { a->resumeBackgroundMusic(); }, false},
        {[](Audio* a) { a->playBackgroundMusic("sounds/bg.mp3"); }, true},
        {[](Audio* a) { a->pauseBackgroundMusic(); }, false},
        {[](Audio* a) { a->pauseBackgroundMusic(); }, false},
        {[](Audio* a) { a->resumeBackgroundMusic(); }, true},
        {[](Audio* a) { a->stopBackgroundMusic(); }, false},
        {[](Audio* a) { a->resumeBackgroundMusic(); }, false},
        {[](Audio* a) { a->playBackgroundMusic("sounds/bg.mp3", false); }, true},
        {[](Audio* a) { a->stopBackgroundMusic(true); }, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].action(audio());
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), steps[i].playingAfter) << "step " << i;
    }
    // Nine steps give nine observer calls, including the resumes and the repeated pause that
    // change nothing.
    EXPECT_EQ(observer.calls.size(), std::size(steps)) << "every request is reported";
}

TEST_F(AudioTest, BackendReceivesFullPathsAndOnlyMeaningfulPauses) {
    FakeBackend backend;
    audio()->setBackend(&backend);
    // Drops whatever was logged while the backend was being set, so the expected list starts at
    // playMusic.
    backend.log.clear();
    audio()->playBackgroundMusic("sounds/bg.mp3");
    audio()->pauseBackgroundMusic();
    // The repeated pause and resume must stop at Audio: six music requests go in, but four entries
    // reach the log.
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->stopBackgroundMusic();
    EXPECT_EQ(audio()->playEffect("sounds/button.wav"), 7u);
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->stopAllEffects();
    audio()->preloadEffect("sounds/button.wav");
    // Search paths are stored with a trailing slash, so appending the relative name gives the full
    // path.
    const std::string root = FileUtils::getInstance()->getSearchPaths().front();
    const std::vector<std::string> expected = {
        "playMusic " + root + "sounds/bg.mp3 loop",
        "pauseMusic",
        "resumeMusic",
        "stopMusic keep",
        "playEffect " + root + "sounds/button.wav",
        "pauseAllEffects",
        "resumeAllEffects",
        "stopAllEffects",
        "preloadEffect " + root + "sounds/button.wav",
    };
    EXPECT_EQ(backend.log, expected);
    // The backend is a local of this test while Audio lives until TearDown, so it has to be
    // detached before it goes out of scope.
    audio()->setBackend(nullptr);
}

TEST_F(AudioTest, MusicThatEndedByItselfIsNotPlaying) {
    FakeBackend backend;
    audio()->setBackend(&backend);
    audio()->playBackgroundMusic("sounds/bg.mp3", false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // No request is made here. Audio has to ask the backend, and its own record of having started
    // the music is not enough to report it as playing.
    backend.sounding = false;
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->setBackend(nullptr);
}

TEST_F(AudioTest, MusicTheBackendCannotPlayIsLoggedAndNotPlaying) {
    FakeBackend backend;
    backend.playable = false;
    audio()->setBackend(&backend);
    LogCapture logs;
    audio()->playBackgroundMusic("sounds/bg.mp3");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(logs.countContaining("sounds/bg.mp3"), 1u);
    audio()->setBackend(nullptr);
}

// No backend is set in this test, yet found effects still get distinct ids other than 0, because 0
// is the answer for a sound that is missing.
TEST_F(AudioTest, EffectsArePlayedAtUnitPitchCentrePanAndFullGainByDefault) {
    const unsigned first = audio()->playEffect("sounds/button.wav");
    const unsigned second = audio()->playEffect("sounds/button.wav", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    ASSERT_EQ(observer.calls.size(), 2u);
    const AudioCall& plain = observer.calls[0];
    EXPECT_EQ(plain.request, AudioRequest::PLAY_EFFECT);
    EXPECT_EQ(plain.path, "sounds/button.wav");
    EXPECT_FALSE(plain.loop);
    // Exact comparison is fine here: 1.0, 0.0, 1.5, -0.5 and 0.25 all have exact float values.
    EXPECT_EQ(plain.pitch, 1.0f);
    EXPECT_EQ(plain.pan, 0.0f);
    EXPECT_EQ(plain.gain, 1.0f);
    EXPECT_TRUE(plain.found);
    EXPECT_EQ(plain.effectId, first);
    const AudioCall& shaped = observer.calls[1];
    EXPECT_TRUE(shaped.loop);
    EXPECT_EQ(shaped.pitch, 1.5f);
    EXPECT_EQ(shaped.pan, -0.5f);
    EXPECT_EQ(shaped.gain, 0.25f);
}

TEST_F(AudioTest, MissingSoundsAreReportedCountedAndLoggedOncePerName) {
    FakeBackend backend;
    audio()->setBackend(&backend);
    backend.log.clear();
    LogCapture logs;
    EXPECT_EQ(audio()->playEffect("sounds/nope.wav"), 0u);
    EXPECT_EQ(audio()->playEffect("sounds/nope.wav"), 0u);
    audio()->playBackgroundMusic("sounds/none.mp3");
    audio()->preloadEffect("../outside.wav");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(backend.log.empty()) << "nothing missing reaches the backend";
    // The count goes up per request, while names and log lines are kept once per name: nope.wav
    // twice, none.mp3 and ../outside.wav make 4 requests, 3 names and 3 lines. A name that climbs
    // out of the search paths is treated as missing too.
    EXPECT_EQ(audio()->getMissingSoundCount(), 4u);
    EXPECT_EQ(audio()->getMissingSounds(),
              (std::set<std::string>{"sounds/nope.wav", "sounds/none.mp3", "../outside.wav"}));
    EXPECT_EQ(logs.lines().size(), 3u);
    EXPECT_EQ(logs.countContaining("sounds/nope.wav"), 1u);
    ASSERT_EQ(observer.calls.size(), 4u);
    for (const AudioCall& call : observer.calls) {
        EXPECT_FALSE(call.found) << call.path;
    }
    audio()->resetMissingSounds();
    EXPECT_EQ(audio()->getMissingSoundCount(), 0u);
    audio()->setBackend(nullptr);
}

TEST_F(AudioTest, ReplacingTheBackendSilencesTheOldOne) {
    FakeBackend first;
    audio()->setBackend(&first);
    audio()->playBackgroundMusic("sounds/bg.mp3");
    first.log.clear();
    audio()->setBackend(nullptr);
    // The outgoing backend is told to stop its music, release the data and stop its effects. The
    // music state is reset as well, so nothing counts as playing afterwards.
    EXPECT_EQ(first.log, (std::vector<std::string>{"stopMusic release", "stopAllEffects"}));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

} // namespace
