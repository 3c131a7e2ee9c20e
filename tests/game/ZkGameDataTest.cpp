#include "game/data/GameData.h"

#include "engine/base/Ref.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const GAME_MUSIC = "sounds/game_background.mp3";
const char* const MENU_MUSIC = "sounds/menu_bg.mp3";
const char* const CLICK = "sounds/button.wav";

// Adds itself to a list owned by the fixture on each notice, so the list must outlive the
// listener.
class CountingListener : public engine::Ref, public ZkDataChangeListener {
public:
    explicit CountingListener(std::vector<const CountingListener*>* calls) : calls(calls) {}
    void datachangeHandler() override { calls->push_back(this); }

private:
    std::vector<const CountingListener*>* calls;
};

// Keeps a copy of each call, so the details can be checked after the sound request has returned.
class RecordingObserver : public engine::AudioObserver {
public:
    void onAudioCall(const engine::AudioCall& call) override { calls.push_back(call); }
    std::vector<engine::AudioCall> calls;
};

// A game state over a temp store, with sound files that resolve and an observer on the audio.
class ZkGameDataTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name in the path keeps the tests' files apart.
        root = std::filesystem::path(RAVELSTONE_TEST_OUTPUT_DIR) /
               (std::string("zkgamedata_") + info->name());
        // Clears whatever an interrupted earlier run left, such as a saved music flag that would
        // change the starting state.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sounds");
        for (const char* sound : {GAME_MUSIC, MENU_MUSIC, CLICK}) {
            std::ofstream(root / sound) << "sound";
        }
        engine::FileUtils::getInstance()->setSearchPaths({root.string()});
        // The old state and settings go first and the new path is set before getInstance, so that
        // the state starts from this test's empty store.
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath((root / "settings.xml").string());
        engine::Audio::getInstance()->setObserver(&observer);
        data = GameData::getInstance();
    }

    // The observer is a member of the fixture, so the audio engine must let go of it before the
    // fixture is destroyed. The directory goes last, after the settings and search paths have
    // stopped using it.
    void TearDown() override {
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        engine::Audio::getInstance()->stopBackgroundMusic();
        engine::Audio::getInstance()->setObserver(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        std::filesystem::remove_all(root);
    }

    std::vector<engine::AudioRequest> requests() const {
        std::vector<engine::AudioRequest> kinds;
        for (const engine::AudioCall& call : observer.calls) {
            kinds.push_back(call.request);
        }
        return kinds;
    }

    std::filesystem::path root;
    RecordingObserver observer;
    GameData* data = nullptr;
    std::vector<const CountingListener*> calls;
};

TEST_F(ZkGameDataTest, AddMoneyNotifiesTheListeners) {
    auto* listener = new CountingListener(&calls);
    data->addAListener(listener);
    // Drops anything reported during registration, so the single call counted below comes from
    // addMoney.
    calls.clear();
    data->addMoney(100);
    // A fresh state holds 200 gold, which the payment raises to 300.
    EXPECT_EQ(data->money.getValue(), 300u);
    EXPECT_EQ(calls.size(), 1u);
    // Unregisters before giving up the test's reference, so the state is not left with a listener
    // that may be gone.
    data->removeAListener(listener);
    listener->release();
}

TEST_F(ZkGameDataTest, EffectsPlayOnceAtUnitPitchOnlyWithMusicOn) {
    data->playSoundEffect(CLICK);
    ASSERT_EQ(observer.calls.size(), 1u);
    // Refers into the recorded list, so it is read before another sound is requested: a further
    // entry could move the storage.
    const engine::AudioCall& call = observer.calls[0];
    EXPECT_EQ(call.request, engine::AudioRequest::PLAY_EFFECT);
    EXPECT_EQ(call.path, CLICK);
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1.0f);
    EXPECT_EQ(call.pan, 0.0f);
    EXPECT_EQ(call.gain, 1.0f);

    data->musicOn = false;
    data->playSoundEffect(CLICK);
    data->playSoundBG(MENU_MUSIC);
    // The flag silences effects as well as background music, so the count stays at the first
    // effect.
    EXPECT_EQ(observer.calls.size(), 1u);
}

TEST_F(ZkGameDataTest, BackgroundMusicReplacesTheCurrentTrackAndLoops) {
    using engine::AudioRequest;
    data->playSoundBG(MENU_MUSIC);
    data->playSoundBG(GAME_MUSIC);
    // The first track starts without a stop because nothing was playing; the second stops it
    // before starting.
    EXPECT_EQ(requests(),
              (std::vector<AudioRequest>{AudioRequest::PLAY_MUSIC, AudioRequest::STOP_MUSIC,
                                         AudioRequest::PLAY_MUSIC}));
    EXPECT_EQ(observer.calls[2].path, GAME_MUSIC);
    EXPECT_TRUE(observer.calls[2].loop);
    EXPECT_FALSE(observer.calls[1].releaseData);
}

TEST_F(ZkGameDataTest, SetMusicSwitchesTheScreensMusic) {
    using engine::AudioRequest;
    struct Case {
        bool on;
        bool gameScene;
        std::vector<AudioRequest> requests;
        const char* started;
    };
    // The order matters, since each row starts from the music the previous one left. Row two has
    // the menu track to stop, row three the game track; row four finds silence and makes no
    // request, and row five starts without a stop.
    const Case cases[] = {
        {true, false, {AudioRequest::PLAY_MUSIC}, MENU_MUSIC},
        {true, true, {AudioRequest::STOP_MUSIC, AudioRequest::PLAY_MUSIC}, GAME_MUSIC},
        {false, true, {AudioRequest::STOP_MUSIC}, nullptr},
        {false, false, {}, nullptr},
        {true, true, {AudioRequest::PLAY_MUSIC}, GAME_MUSIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on " << c.on << " game " << c.gameScene);
        // Leaves only this row's calls to compare.
        observer.calls.clear();
        data->setMusic(c.on, c.gameScene);
        EXPECT_EQ(data->musicOn, c.on);
        EXPECT_EQ(requests(), c.requests);
        if (c.started != nullptr) {
            EXPECT_EQ(observer.calls.back().path, c.started);
        }
        EXPECT_EQ(engine::Audio::getInstance()->isBackgroundMusicPlaying(), c.on);
    }
    data->playSoundEffect(CLICK);
    EXPECT_EQ(observer.calls.back().request, AudioRequest::PLAY_EFFECT);
}

TEST_F(ZkGameDataTest, TheMusicFlagIsSavedAndRead) {
    data->setMusic(false, false);
    data->saveData();
    GameData::releaseInstance();
    // Drops the settings held in memory too, so the flag has to come back from the file.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setFilePath((root / "settings.xml").string());
    EXPECT_FALSE(GameData::getInstance()->musicOn);
}

} // namespace
