/*
 * Drives the host's Companion, which answers the platform requests the game makes through
 * PlatformHandler: texts and switches, advertisements, the exit dialog and the about box. A test
 * typically builds a Companion, calls start(), makes a request and lets time pass with play(),
 * which moves the companion's clock and the engine together. The outcome is read from the
 * singletons the game itself uses (AdData, GameData, Director) and from the companion's toast log.
 * Those singletons outlive a Companion, so the fixture resets the state around each test, and
 * several loops also clear it between rounds.
 */
#include "host/Companion.h"
#include "host/AboutBox.h"
#include "host/ExitDialog.h"
#include "support/Nodes.h"
#include "support/TestOutput.h"

#include "engine/action/RotateBy.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"
#include "game/hud/GameoverLayer.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkTextManager.h"
#include "support/CompanionState.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// As the README promises: each kind of advertisement is ready 3 s after start and after each
// showing, and a rewarded one pays when its countdown of 5 s runs out.
constexpr double AD_LOAD_SECONDS = 3.0;
// Written out here instead of being read from Companion, so a change of the duration there shows
// up as a failing test.
constexpr double ADVERT_SECONDS = 5.0;

using host::AdvertOverlay;
using host::Companion;

// play() converts seconds to whole frames with this, so 3.0 s are 180 frames. Adding or
// subtracting one FRAME puts a check just past or just short of a limit.
constexpr double FRAME = 1.0 / 60.0;
constexpr const char* REWARD_TOAST = "You got 100 gold!";
constexpr const char* FAILED_TOAST = "The video didn't finish, so no gold this time.";

class CompanionTest : public testsupport::EngineTest {
protected:
    // Resetting before the test as well as after it keeps out whatever an earlier test of another
    // class left behind. English is pinned because the toast texts above are compared word for
    // word.
    void SetUp() override {
        reset();
        ASSERT_TRUE(engine::DeviceLanguage::setOverride("en"));
    }
    void TearDown() override {
        reset();
        EngineTest::TearDown();
    }
    static void reset() { testsupport::resetCompanionState(); }
    // Runs frames as the host loop does (the companion first, then the engine's frame) until
    // `seconds` more have passed on the companion's clock.
    void play(Companion& companion, double seconds, bool inBackground = false) {
        // Rounding absorbs the floating-point error of the division, and the minimum of one means
        // that even a tiny `seconds` runs a frame. From frame 0, 3.0 s plus FRAME gives 181
        // frames, numbered 0 to 180, so the last update gets exactly 180/60 = 3 s.
        const long until = frame + std::max(1L, std::lround(seconds / FRAME));
        for (; frame < until; ++frame) {
            // The companion gets the absolute time, not the step since the last frame. The clock
            // moves on in the background too; only the flag tells the companion that the time
            // should not count.
            companion.update(static_cast<double>(frame) * FRAME, inBackground);
            engine.stepFrames(1);
        }
    }
    // Starts the companion's clock again and plays until both kinds have loaded.
    void startWithAdvertsLoaded(Companion& companion) {
        // A loop builds a new Companion in each round while `frame` belongs to the fixture, so it
        // goes back to 0 here; otherwise the new companion's first update would carry the time of
        // the previous one.
        companion.start();
        frame = 0;
        play(companion, AD_LOAD_SECONDS + FRAME);
    }
    // A screen of the game below: a background, a turning node, and a touch and a key
    // listener counting what reaches the game.
    void runGameScreen() {
        engine::Scene* scene = engine::Scene::create();
        // The background is mere scenery and may be absent. The spinner below is not optional,
        // because a test reads its rotation.
        if (engine::Sprite* background = engine::Sprite::create("imgs/map_bg_0.png")) {
            background->setPosition(568, 320);
            scene->addChild(background);
        }
        spinner = engine::Sprite::create("imgs/star.png");
        spinner->setPosition(568, 320);
        // 3600 degrees in 100 s are 36 degrees a second. The turn outlasts the test that reads it,
        // so an unchanged angle means the scene stood still, and one second more gives a different
        // angle, not a full turn.
        spinner->runAction(engine::RotateBy::create(100.0f, 3600.0f));
        scene->addChild(spinner);
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++gameTouches;
            return true;
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { ++gameKeys; };
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // The listeners belong to the scene but count into the fixture, so the totals carry on
        // over a second call until a test sets them back.
        dispatcher->addEventListenerWithSceneGraphPriority(touch, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
        engine.runScene(scene);
    }
    // Asks the overlay where its button lies, so no coordinates are fixed here. The tap is sent
    // whether or not the overlay may be closed yet, which the interstitial test uses to show that
    // an early tap is ignored.
    void tapCloseButton(Companion& companion) {
        const engine::Rect area = companion.getAdvert().closeButtonArea();
        engine.tap(area.getMidX(), area.getMidY());
    }
    static uint32_t gold() { return GameData::getInstance()->money.getValue(); }
    static bool rewardReady() { return AdData::getInstance()->getIsRewardAdReady(); }

    // Number of the next frame play() will run. It is kept between calls, so successive calls add
    // up on one clock.
    long frame = 0;
    // Set by runGameScreen() and held by its scene, so it is only good while that scene lives.
    engine::Sprite* spinner = nullptr;
    int gameTouches = 0;
    int gameKeys = 0;
};

// The splash carries a health notice for Chinese players: only a Chinese device language
// shows it, and --no-splash (the page's splash=0) leaves it out even then.
TEST_F(CompanionTest, TheSplashShowsOnlyWhereItsNoticeApplies) {
    // Region and encoding suffixes must make no difference: zh_CN.UTF-8 and zh_TW count as Chinese
    // just as plain zh does.
    const struct {
        const char* language;
        bool splashWanted;
        bool shown;
    } cases[] = {
        {"zh", true, true},   {"zh_CN.UTF-8", true, true}, {"zh_TW", true, true},
        {"en", true, false},  {"fr", true, false},         {"ja", true, false},
        {"ko", true, false},  {"ru", true, false},         {"de", true, false},
        {"zh", false, false}, {"en", false, false},
    };
    for (const auto& c : cases) {
        // Set before the companion exists, so the row's language applies however early it is read.
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(c.language));
        Companion companion(c.splashWanted);
        companion.start();
        EXPECT_EQ(PlatformHandler::isShowSplashScene(), c.shown)
            << c.language << " " << c.splashWanted;
        // Clears the bridge's handlers, so the next row is answered by its own companion and not
        // by one already destroyed.
        engine::JavaBridge::unregisterAllStaticMethods();
    }
}

TEST_F(CompanionTest, AnswersTheQueriesAsADesktopShould) {
    // Both values are tried because the splash switch must not affect these answers.
    for (bool splash : {true, false}) {
        Companion companion(splash);
        companion.start();
        EXPECT_EQ(PlatformHandler::getGameAgeStr(), Companion::AGE_TEXT);
        EXPECT_EQ(PlatformHandler::getCopyrightStr(), Companion::REGISTRATION_TEXT);
        EXPECT_FALSE(PlatformHandler::isShowCommentBtn());
        EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
        EXPECT_TRUE(PlatformHandler::isShowAboutBtn());
        // Nothing is compared for these two: with their buttons hidden they only have to return
        // without trouble.
        PlatformHandler::rateApp();
        PlatformHandler::showMoreGames();
    }
}

TEST_F(CompanionTest, AdvertisementsAreReportedReadyAFewSecondsAfterStartUnlessOff) {
    for (bool adsOn : {true, false}) {
        Companion companion(true, adsOn);
        companion.start();
        frame = 0;
        // Runs 179 frames, the last at 178/60 s, just under the loading time. The two frames that
        // follow end at 180/60 = 3 s, where both kinds must be ready if advertisements are on.
        play(companion, AD_LOAD_SECONDS - FRAME);
        EXPECT_FALSE(rewardReady());
        EXPECT_FALSE(AdData::getInstance()->getIsInterstitialAdReady());
        play(companion, 2 * FRAME);
        EXPECT_EQ(rewardReady(), adsOn);
        EXPECT_EQ(AdData::getInstance()->getIsInterstitialAdReady(), adsOn);
        // Drops the ready flags of the first round; the second, with advertisements off, would
        // otherwise find them still set.
        AdData::releaseInstance();
    }
}

// Follows one showing from request to reload. While the overlay is open, the music and the scene
// stand still and no input reaches the game; when the countdown ends, the overlay closes by
// itself, pays once, and gives music, movement and input back.
TEST_F(CompanionTest, ARewardedAdvertisementWatchedToTheEndPaysOnceWithTheGamePaused) {
    runGameScreen();
    Companion companion(true);
    companion.start();
    play(companion, AD_LOAD_SECONDS + FRAME);
    ASSERT_TRUE(rewardReady());
    const uint32_t before = gold();
    engine::Audio* audio = engine::Audio::getInstance();
    audio->playBackgroundMusic("sounds/game_background.mp3");
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());

    PlatformHandler::showRewardAd();
    // One of the five seconds has passed, so four are left. The showing has used up the loaded
    // advertisement, which is why it no longer counts as ready, and a rewarded one may be closed
    // at any moment of its countdown.
    play(companion, 1.0);
    ASSERT_TRUE(companion.getAdvert().isOpen());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(companion.getAdvert().secondsLeft(), 4);
    EXPECT_TRUE(companion.getAdvert().canClose());
    EXPECT_FALSE(rewardReady());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    // Taken once the Director is paused, to be compared after three more seconds.
    const float angle = spinner->getRotation();
    // The tap must miss the close button: hitting it would end the advertisement early and lose
    // the payment expected below.
    engine.tap(300, 300);
    engine.pressKey(engine::KeyCode::KEY_SPACE);
    engine.screenshotNamed("desktop-advert-overlay.png");
    // This makes four seconds in all, still one short of the end, so the gold must be unchanged.
    play(companion, 3.0);
    EXPECT_EQ(spinner->getRotation(), angle);
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(gameKeys, 0);
    EXPECT_EQ(gold(), before);

    // The extra frame carries the clock over the five-second mark.
    play(companion, 1.0 + FRAME);
    EXPECT_FALSE(companion.getAdvert().isOpen());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(gold(), before + 100u);
    // Compares the whole log, so a second toast would fail as surely as a missing one.
    EXPECT_EQ(companion.getToastLog(), std::vector<std::string>{REWARD_TOAST});
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Another second shows that the spinner turns again and that the reward is not paid a second
    // time.
    play(companion, 1.0);
    EXPECT_NE(spinner->getRotation(), angle);
    EXPECT_EQ(gold(), before + 100u);
    engine.tap(300, 300);
    EXPECT_EQ(gameTouches, 1);

    // Loading starts over when the showing ends. About one second has gone by since, so it is not
    // ready yet; three more take it past the limit.
    EXPECT_FALSE(rewardReady());
    play(companion, AD_LOAD_SECONDS);
    EXPECT_TRUE(rewardReady());
}

TEST_F(CompanionTest, ARewardedAdvertisementClosedEarlyPaysNothing) {
    const struct {
        const char* how;
        bool byBackKey;
    } ways[] = {{"close button", false}, {"back key", true}};
    for (const auto& way : ways) {
        runGameScreen();
        Companion companion(true);
        startWithAdvertsLoaded(companion);
        const uint32_t before = gold();
        PlatformHandler::showRewardAd();
        // Two of five seconds: early enough that neither way of closing can be mistaken for the
        // countdown running out.
        play(companion, 2.0);
        if (way.byBackKey) {
            engine.pressBack();
        } else {
            tapCloseButton(companion);
        }
        EXPECT_FALSE(companion.getAdvert().isOpen()) << way.how;
        // The overlay is gone at once, but the pause, the gold and the toast are only looked at
        // after the companion has had one more update.
        play(companion, FRAME);
        EXPECT_FALSE(engine::Director::getInstance()->isPaused()) << way.how;
        EXPECT_EQ(gold(), before) << way.how;
        EXPECT_EQ(companion.getToastLog(), std::vector<std::string>{FAILED_TOAST}) << way.how;
        // The tap or key that closed the overlay must not reach the screen below as well.
        EXPECT_EQ(gameTouches + gameKeys, 0) << way.how;
        play(companion, AD_LOAD_SECONDS);
        EXPECT_TRUE(rewardReady()) << way.how;
        // The check above left the rewarded advertisement ready; releasing the data lets the next
        // way start unloaded, and the counters go back to 0 with it.
        AdData::releaseInstance();
        gameTouches = 0;
        gameKeys = 0;
    }
}

TEST_F(CompanionTest, AskingForARewardedAdvertisementThatIsNotReadyFails) {
    Companion companion(true);
    companion.start();
    // Asked for before any time has passed, so nothing can have loaded. The request still gets an
    // answer, the same toast as for closing early.
    PlatformHandler::showRewardAd();
    play(companion, FRAME);
    EXPECT_FALSE(companion.getAdvert().isOpen());
    // 200 is what the freshly reset game holds, so this says that nothing was paid.
    EXPECT_EQ(gold(), 200u);
    EXPECT_EQ(companion.getToastLog(), std::vector<std::string>{FAILED_TOAST});
}

TEST_F(CompanionTest, AnInterstitialAdvertisementClosesOnlyAfterItsCountdown) {
    runGameScreen();
    Companion companion(true);
    companion.start();
    play(companion, AD_LOAD_SECONDS + FRAME);
    const uint32_t before = gold();
    PlatformHandler::showInterstitialAd();
    // It waits for the results panel to arrive.
    play(companion, Companion::INTERSTITIAL_DELAY_SECONDS - FRAME);
    EXPECT_FALSE(companion.getAdvert().isOpen());
    play(companion, FRAME);
    ASSERT_TRUE(companion.getAdvert().isOpen());
    // Half a second of the countdown remains, so both the close button and the back key must be
    // ignored.
    play(companion, ADVERT_SECONDS - 0.5);
    EXPECT_FALSE(AdData::getInstance()->getIsInterstitialAdReady());
    EXPECT_FALSE(companion.getAdvert().canClose());
    tapCloseButton(companion);
    engine.pressBack();
    EXPECT_TRUE(companion.getAdvert().isOpen());

    // Now 5.5 s have passed. Unlike a rewarded advertisement, this one does not close by itself at
    // the end but waits for the player.
    play(companion, 1.0);
    ASSERT_TRUE(companion.getAdvert().isOpen());
    EXPECT_TRUE(companion.getAdvert().canClose());
    tapCloseButton(companion);
    EXPECT_FALSE(companion.getAdvert().isOpen());
    play(companion, FRAME);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(companion.getToastLog().empty());
    EXPECT_EQ(gameTouches + gameKeys, 0);
    play(companion, AD_LOAD_SECONDS);
    EXPECT_TRUE(AdData::getInstance()->getIsInterstitialAdReady());
}

// The results panel asks for an interstitial as it starts to slide in; the advertisement
// opens only once the panel rests in place and its buttons are live.
TEST_F(CompanionTest, AnInterstitialWaitsUntilTheResultsPanelHasArrived) {
    runGameScreen();
    Companion companion(true);
    startWithAdvertsLoaded(companion);
    GameoverLayer* panel = GameoverLayer::create(nullptr);
    ASSERT_NE(panel, nullptr);
    panel->showPanel();
    int frames = 0;
    // The limit of 120 frames, two seconds, turns an advertisement that never opens into a failed
    // assertion instead of an endless loop.
    for (; frames < 120 && !companion.getAdvert().isOpen(); ++frames) {
        play(companion, FRAME);
        if (!companion.getAdvert().isOpen()) {
            // The request itself uses up the loaded advertisement, so it counts as not ready even
            // while it waits for the panel.
            EXPECT_FALSE(AdData::getInstance()->getIsInterstitialAdReady());
        }
    }
    ASSERT_TRUE(companion.getAdvert().isOpen());
    EXPECT_TRUE(panel->getIsReady());
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0.0f);
    // Half a second of sliding, then the overlay: between 0.5 and 0.7 s.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 42);
}

TEST_F(CompanionTest, AnAdvertisementsCountdownHoldsWhileTheProgramIsInTheBackground) {
    const struct {
        AdvertOverlay::Kind kind;
        uint32_t reward;
    } kinds[] = {{AdvertOverlay::Kind::REWARDED, 100u}, {AdvertOverlay::Kind::INTERSTITIAL, 0u}};
    for (const auto& k : kinds) {
        const bool rewarded = k.kind == AdvertOverlay::Kind::REWARDED;
        runGameScreen();
        Companion companion(true);
        startWithAdvertsLoaded(companion);
        const uint32_t before = gold();
        if (rewarded) {
            PlatformHandler::showRewardAd();
        } else {
            PlatformHandler::showInterstitialAd();
            // Only the interstitial waits before it opens. Playing that delay here brings both
            // kinds to the same point, so two seconds later each has three left.
            play(companion, Companion::INTERSTITIAL_DELAY_SECONDS);
        }
        play(companion, 2.0);
        AdvertOverlay& advert = companion.getAdvert();
        const int left = advert.secondsLeft();
        ASSERT_EQ(left, 3) << rewarded;

        // Ten seconds in the background, twice the whole countdown. The one foreground frame after
        // it shows that the missed time is not made up on return.
        play(companion, 2 * ADVERT_SECONDS, true);
        play(companion, FRAME);
        ASSERT_TRUE(advert.isOpen()) << rewarded;
        EXPECT_EQ(advert.secondsLeft(), left) << rewarded;
        // A rewarded advertisement can be closed throughout, an interstitial only after its
        // countdown, hence the comparison with `rewarded`.
        EXPECT_EQ(advert.canClose(), rewarded) << rewarded;
        EXPECT_EQ(gold(), before) << rewarded;

        // 2.5 of the remaining 3 s: still open, so the countdown went on from where it stopped.
        play(companion, left - 0.5);
        EXPECT_TRUE(advert.isOpen()) << rewarded;
        EXPECT_EQ(advert.canClose(), rewarded) << rewarded;
        // Crosses the end of the countdown. The rewarded overlay has closed by then, while the
        // interstitial needs its button.
        play(companion, 0.5 + FRAME);
        if (!rewarded) {
            ASSERT_TRUE(advert.canClose());
            tapCloseButton(companion);
        }
        EXPECT_FALSE(advert.isOpen()) << rewarded;
        play(companion, 1.0);
        EXPECT_EQ(gold(), before + k.reward) << rewarded;
        EXPECT_EQ(companion.getToastLog(),
                  rewarded ? std::vector<std::string>{REWARD_TOAST} : std::vector<std::string>{})
            << rewarded;
        // Both singletons go, so the second kind starts without the ready flags and the gold of
        // the first.
        AdData::releaseInstance();
        GameData::releaseInstance();
    }
}

TEST_F(CompanionTest, TheExitDialogLeavesOnYesAndStaysOnNoOrTheBackKey) {
    enum class Way { YES, NO, BACK_KEY };
    // Yes last: the end it asks for stays asked for.
    for (Way way : {Way::NO, Way::BACK_KEY, Way::YES}) {
        runGameScreen();
        Companion companion(true);
        companion.start();
        PlatformHandler::showExitView();
        // Waits out the zoom with a small margin, because the button's position is read below and
        // must be its final one.
        play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        auto* dialog =
            dynamic_cast<host::ExitDialog*>(scene->getChildByTag(testsupport::DIALOG_TAG));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getYesButton(), nullptr);
        EXPECT_NE(dialog->getChildByTag(ZkExitableLayer::EXITABLE_VEIL_TAG), nullptr);
        if (way == Way::YES) {
            engine.screenshotNamed("desktop-exit-dialog.png");
        }
        const engine::MenuItemSprite* button =
            way == Way::YES ? dialog->getYesButton() : dialog->getNoButton();
        // The origin converted this way is the button's anchor point in world coordinates, which
        // is where the tap goes.
        const engine::Vec2 at = button->convertToWorldSpaceAR(engine::Vec2());
        if (way == Way::BACK_KEY) {
            engine.pressBack();
        } else {
            engine.tap(at.x, at.y);
        }
        play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
        const bool leaving = way == Way::YES;
        EXPECT_EQ(engine::Director::getInstance()->isEndRequested(), leaving);
        // On Yes the dialog is still in the scene while the end is requested; on No or the back
        // key it must have been removed.
        EXPECT_EQ(scene->getChildByTag(testsupport::DIALOG_TAG) == nullptr, !leaving);
        EXPECT_EQ(gameTouches + gameKeys, 0);
    }
}

TEST_F(CompanionTest, TheAboutBoxShowsTheVersionAndClosesWithItsButton) {
    runGameScreen();
    Companion companion(true);
    companion.start();
    PlatformHandler::showAbout();
    play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* about = dynamic_cast<host::AboutBox*>(scene->getChildByTag(testsupport::DIALOG_TAG));
    ASSERT_NE(about, nullptr);
    engine.screenshotNamed("desktop-about-box.png");
    const engine::Vec2 at = about->getOkButton()->convertToWorldSpaceAR(engine::Vec2());
    engine.tap(at.x, at.y);
    // The box zooms out before it is removed, so the check has to wait this long.
    play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
    EXPECT_EQ(scene->getChildByTag(testsupport::DIALOG_TAG), nullptr);
    EXPECT_EQ(gameTouches, 0);
}

// Enter confirms a dialog as its first button would (Yes leaves, OK closes); the game never
// sees the key.
TEST_F(CompanionTest, EnterConfirmsTheDesktopsDialogs) {
    runGameScreen();
    Companion companion(true);
    companion.start();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    PlatformHandler::showAbout();
    play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
    ASSERT_NE(
        dynamic_cast<host::AboutBox*>(scene->getChildByTag(ZkExitableLayer::EXITABLE_DIALOG_TAG)),
        nullptr);
    engine.pressKey(engine::KeyCode::KEY_ENTER);
    play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
    EXPECT_EQ(scene->getChildByTag(ZkExitableLayer::EXITABLE_DIALOG_TAG), nullptr);
    // Enter closed the about box only; it must not be taken for the exit dialog's Yes.
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());

    PlatformHandler::showExitView();
    play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
    ASSERT_NE(
        dynamic_cast<host::ExitDialog*>(scene->getChildByTag(ZkExitableLayer::EXITABLE_DIALOG_TAG)),
        nullptr);
    engine.pressKey(engine::KeyCode::KEY_ENTER);
    // One frame is enough here, as Yes asks for the end without waiting for a zoom.
    play(companion, FRAME);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
    EXPECT_EQ(gameTouches + gameKeys, 0);
}

namespace {

// Gathers the strings of all labels in the subtree, parents before children. The line break after
// each keeps two neighbouring labels from joining into a text that neither of them shows.
void collectTexts(const engine::Node* node, std::string& texts) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        texts += label->getString() + "\n";
    }
    for (const engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

} // namespace

TEST_F(CompanionTest, EachEditionNamesItselfOnTheSplashAndInTheAboutBox) {
    const struct {
        Companion::Edition edition;
        const char* registration;
        const char* aboutLine;
        const char* notShown;
    } cases[] = {
        {Companion::Edition::DESKTOP, "Desktop edition - no registration number", "Desktop edition",
         "Web edition"},
        {Companion::Edition::WEB, "Web edition - no registration number", "Web edition",
         "Desktop edition"},
    };
    for (const auto& c : cases) {
        // A new scene in each round, so the lookup by tag cannot find the about box of the
        // previous edition.
        runGameScreen();
        Companion companion(true, true, c.edition);
        companion.start();
        EXPECT_EQ(PlatformHandler::getCopyrightStr(), c.registration);
        PlatformHandler::showAbout();
        play(companion, ZkExitableLayer::ZOOM_SECONDS + 0.1);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        const engine::Node* about = scene->getChildByTag(ZkExitableLayer::EXITABLE_DIALOG_TAG);
        ASSERT_NE(about, nullptr);
        std::string texts;
        collectTexts(about, texts);
        EXPECT_NE(texts.find(c.aboutLine), std::string::npos) << texts;
        // Finding the right name is not enough: a box that named both editions would pass the
        // check above.
        EXPECT_EQ(texts.find(c.notShown), std::string::npos) << texts;
        engine::JavaBridge::unregisterAllStaticMethods();
    }
}

} // namespace
