/*
 * Drives the application's platform hooks (context attributes, launch, background, foreground) and
 * checks the state they leave in the director, the view, the audio and the saved game. Tests that
 * care which scene comes first set the Java answer, launch, and then step the engine by hand, so
 * time advances through the steps a test asks for. The director, the caches and GameData are
 * process-wide singletons, which is why launch resets the director and restart drops the loaded
 * data. HookStepRecorder puts audio calls and file writes into one list so that their order
 * relative to each other can be checked.
 */
#include "game/app/GameApplication.h"

#include "PlatformTestFixture.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "game/app/MenuScene.h"
#include "game/app/SplashScene.h"
#include "game/app/StoreScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::AudioRequest;
using engine::Director;
using platformtest::PlatformTestFixture;

class GameApplicationTest : public PlatformTestFixture {
protected:
    void answerSplash(bool show) { java.answer("isShowSplashScene", show); }
    // Launches the application from a director with no view and runs the first frame.
    void launch() {
        // The reset removes the view and scene of an earlier launch, so tests that launch several
        // times in a loop start from the same state each time.
        Director::getInstance()->reset();
        // A failed ASSERT leaves launch but not the calling test, which carries on with its own
        // checks.
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        engine.stepFrames(1);
    }
    std::vector<AudioRequest> requests() {
        std::vector<AudioRequest> kinds;
        for (const engine::AudioCall& call : engine.audio().calls()) {
            kinds.push_back(call.request);
        }
        return kinds;
    }
    // The game state as the next process would read it from the settings file.
    static GameData* restart() {
        // GameData goes first and the store second; getInstance then has to build both again, so a
        // value that was never written to the file cannot survive. Pointers fetched before the
        // call are dead afterwards.
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        return GameData::getInstance();
    }

    GameApplication application;
};

TEST_F(GameApplicationTest, AsksForEightBitColourDepthAndStencilWithoutMultisampling) {
    application.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(GameApplicationTest, LaunchingMakesTheViewAndSetsTheCanvasAndFrameRate) {
    Director::getInstance()->setDisplayStats(true);
    launch();
    Director* director = Director::getInstance();
    ASSERT_NE(director->getView(), nullptr);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director->getView()->getDesignResolutionSize().width, 1136.0f);
    EXPECT_EQ(director->getView()->getDesignResolutionSize().height, 640.0f);
    EXPECT_EQ(director->getView()->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getWinSize().width, 1136.0f);
}

TEST_F(GameApplicationTest, TheJavaSideChoosesTheFirstScene) {
    // The last row registers no Java method at all, which must lead to the menu just as an answer
    // of false does.
    const struct {
        const char* name;
        bool registered;
        bool show;
        bool splash;
    } cases[] = {{"splash wanted", true, true, true},
                 {"no splash wanted", true, false, false},
                 {"no Java class", false, false, false}};
    for (const auto& c : cases) {
        // Clears the answer left by the previous row; without this the "no Java class" row would
        // still find one.
        engine::JavaBridge::unregisterAllStaticMethods();
        if (c.registered) {
            answerSplash(c.show);
        }
        launch();
        engine::Scene* first = Director::getInstance()->getRunningScene();
        EXPECT_EQ(dynamic_cast<SplashScene*>(first) != nullptr, c.splash) << c.name;
        EXPECT_EQ(dynamic_cast<MenuScene*>(first) != nullptr, !c.splash) << c.name;
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(GameApplicationTest, TheSplashGivesWayToTheMenuAfterThreeAndAHalfSeconds) {
    answerSplash(true);
    launch();
    // 3.4 stays below the 3.5 second limit and 3.4 + 0.2 = 3.6 passes it, so the two steps bracket
    // the change of scene.
    engine.step(3.4f);
    EXPECT_NE(dynamic_cast<SplashScene*>(Director::getInstance()->getRunningScene()), nullptr);
    engine.step(0.2f);
    EXPECT_NE(dynamic_cast<MenuScene*>(Director::getInstance()->getRunningScene()), nullptr);
    // A null texture shows that the splash's picture has left the cache along with its scene.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("res/game_age.png"), nullptr);
}

TEST_F(GameApplicationTest, LeavingTheStoreReturnsToTheSameMenuAndDropsTheStoreSheets) {
    launch();
    engine::Scene* menu = Director::getInstance()->getRunningScene();
    StoreScene* store = StoreScene::create();
    store->gotoStore(FROM_MAIN_MENU);
    // Pushing keeps the menu underneath, so popping must bring back the very same pointer and not
    // a new menu. A frame is run after each change before the running scene is checked.
    Director::getInstance()->pushScene(store);
    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), store);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
        "res/store_car.plist"));
    Director::getInstance()->popScene();
    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), menu);
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
        "res/store_car.plist"));
}

TEST_F(GameApplicationTest, BackgroundPausesEverythingAndSavesForegroundResumesMusicOnlyIfOn) {
    // With music off the expected list is empty: the effects are not resumed either.
    const struct {
        bool musicOn;
        std::vector<AudioRequest> onForeground;
    } cases[] = {{true, {AudioRequest::RESUME_MUSIC, AudioRequest::RESUME_ALL_EFFECTS}},
                 {false, {}}};
    for (const auto& c : cases) {
        answerSplash(true);
        launch();
        GameData* data = GameData::getInstance();
        data->musicOn = c.musicOn;
        data->money = 4321u;
        // Drops the calls made while launching, so the next comparison sees those of the
        // background hook alone.
        engine.audio().clear();

        application.applicationDidEnterBackground();
        EXPECT_TRUE(Director::getInstance()->isPaused());
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_EQ(requests(), (std::vector<AudioRequest>{AudioRequest::PAUSE_MUSIC,
                                                         AudioRequest::PAUSE_ALL_EFFECTS}));
        engine.audio().clear();

        application.applicationWillEnterForeground();
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_EQ(requests(), c.onForeground) << "music on " << c.musicOn;

        // The test never calls saveData itself, so 4321 and the music flag can be read back only
        // if the hooks wrote them.
        GameData* reread = restart();
        EXPECT_EQ(reread->money.getValue(), 4321u);
        EXPECT_EQ(reread->musicOn, c.musicOn);
        GameData::releaseInstance();
    }
}

// One step of a background or foreground hook, with the director's state when it happened.
struct HookStep {
    std::string what;
    bool directorPaused;
    bool directorAnimating;
    // Both std::unique and the vector comparisons below depend on this equality, which covers the
    // director's two flags as well as the name.
    bool operator==(const HookStep&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HookStep; failures then print readable steps.
void PrintTo(const HookStep& step, std::ostream* out) {
    *out << step.what << (step.directorPaused ? " paused" : " running")
         << (step.directorAnimating ? " animating" : " stopped");
}

// Records the audio requests and the settings file writes, in the order they happen.
class HookStepRecorder : public engine::AudioObserver {
public:
    // The hook captures this, so the recorder must stay at one address while it is installed.
    // Reacting to RENAMED alone turns each completed file write into one step.
    HookStepRecorder() {
        engine::AtomicFile::setStageHook([this](engine::AtomicWriteStage stage) {
            if (stage == engine::AtomicWriteStage::RENAMED) {
                record("save");
            }
        });
    }
    // The stage hook is shared by the whole process; clearing it here keeps later writes from
    // calling into a destroyed recorder.
    ~HookStepRecorder() override { engine::AtomicFile::setStageHook(nullptr); }

    void onAudioCall(const engine::AudioCall& call) override {
        const std::pair<AudioRequest, const char*> names[] = {
            {AudioRequest::PAUSE_MUSIC, "pause music"},
            {AudioRequest::PAUSE_ALL_EFFECTS, "pause effects"},
            {AudioRequest::RESUME_MUSIC, "resume music"},
            {AudioRequest::RESUME_ALL_EFFECTS, "resume effects"}};
        for (const auto& [request, name] : names) {
            if (call.request == request) {
                record(name);
                return;
            }
        }
        // An unexpected request still leaves a step, so it breaks the comparison instead of
        // passing unnoticed.
        record("other audio");
    }

    std::vector<HookStep> steps;

private:
    void record(const std::string& what) {
        // The director is asked at the moment of the call, which is what shows whether it had
        // stopped before the sound did.
        steps.push_back(
            {what, Director::getInstance()->isPaused(), Director::getInstance()->isAnimating()});
    }
};

// Expects the director to be paused already at the first audio request and the file write to
// follow both of them; on return the director must run before the music does.
TEST_F(GameApplicationTest, TheDirectorStopsBeforeTheSoundAndTheSaveComesLast) {
    const std::vector<HookStep> background = {
        {"pause music", true, false}, {"pause effects", true, false}, {"save", true, false}};
    const std::vector<HookStep> foreground = {{"resume music", false, true},
                                              {"resume effects", false, true}};
    answerSplash(false);
    launch();
    GameData::getInstance()->money = 777u;
    HookStepRecorder recorder;
    // Takes the place of the fixture's own audio recorder, which therefore sees none of the calls
    // until it is put back.
    engine::Audio::getInstance()->setObserver(&recorder);

    application.applicationDidEnterBackground();
    // The save flushes twice and may write the file each time; one step is enough.
    std::vector<HookStep> backgroundSteps = recorder.steps;
    // std::unique merges neighbours only: music, effects, save, save becomes three steps, while a
    // save ahead of the sound would stay visible.
    backgroundSteps.erase(std::unique(backgroundSteps.begin(), backgroundSteps.end()),
                          backgroundSteps.end());
    recorder.steps.clear();
    application.applicationWillEnterForeground();
    // The recorder is a local object, so the observer must be switched back before it goes out of
    // scope.
    engine::Audio::getInstance()->setObserver(&engine.audio());

    EXPECT_EQ(backgroundSteps, background);
    EXPECT_EQ(recorder.steps, foreground);
}

TEST_F(GameApplicationTest, TimeInTheBackgroundDoesNotRunTheSplashClock) {
    answerSplash(true);
    launch();
    application.applicationDidEnterBackground();
    // Five seconds exceed the splash's 3.5, so a clock that ran in the background would have
    // brought up the menu.
    engine.step(5.0f);
    application.applicationWillEnterForeground();
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<SplashScene*>(Director::getInstance()->getRunningScene()), nullptr);
}

} // namespace
