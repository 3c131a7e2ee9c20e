/*
 * Drives DesktopCompanion through the game's PlatformHandler calls and reads the outcome from
 * AdData, GameData and the companion's toasts and notices. Time is simulated: a test passes its
 * own clock to update(), then steps a frame so that queued callbacks run. The singletons outlive a
 * test, so the fixture releases them before and after each one.
 */
#include "DesktopCompanion.h"

#include "engine/core/Director.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkTextManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using desktop::DesktopCompanion;

class DesktopCompanionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        reset();
        // The toasts are compared word for word in English, so the language cannot be left to the
        // machine.
        ASSERT_TRUE(engine::DeviceLanguage::setOverride("en"));
    }
    void TearDown() override {
        reset();
        EngineTest::TearDown();
    }
    static void reset() {
        engine::JavaBridge::unregisterAllStaticMethods();
        engine::MainThreadQueue::getInstance()->clear();
        AdData::releaseInstance();
        GameData::releaseInstance();
        ZkTextManager::releaseInstance();
        engine::DeviceLanguage::clearOverride();
    }
    // Moves the companion's clock on and lets the queued callbacks run in a frame.
    void advance(DesktopCompanion& companion, double& now, double seconds) {
        // The clock belongs to the test and is carried between calls, so seconds is a step, not a
        // time. A step of 0.0 stays at the same instant but still runs update() and one frame.
        now += seconds;
        companion.update(now);
        engine.stepFrames(1);
    }
};

TEST_F(DesktopCompanionTest, AnswersTheQueriesAsADesktopShould) {
    // Nothing is reset between the two passes, so the second companion's answers must replace the
    // first one's.
    for (bool splash : {true, false}) {
        DesktopCompanion companion(splash);
        companion.start();
        EXPECT_EQ(PlatformHandler::isShowSplashScene(), splash);
        EXPECT_EQ(PlatformHandler::getGameAgeStr(), DesktopCompanion::AGE_TEXT);
        EXPECT_EQ(PlatformHandler::getCopyrightStr(), DesktopCompanion::REGISTRATION_TEXT);
        EXPECT_TRUE(PlatformHandler::isShowCommentBtn());
        EXPECT_TRUE(PlatformHandler::isShowMoreGameBtn());
        EXPECT_TRUE(PlatformHandler::isShowAboutBtn());
        // These calls have no result to check; they only have to return.
        PlatformHandler::rateApp();
        PlatformHandler::showMoreGames();
        PlatformHandler::showAbout();
    }
}

TEST_F(DesktopCompanionTest, ReportsBothAdvertisementsReadyAtStart) {
    DesktopCompanion companion(true);
    companion.start();
    // No update() is called, so readiness at start cannot depend on the companion's clock.
    engine.stepFrames(1);
    EXPECT_TRUE(AdData::getInstance()->getIsRewardAdReady());
    EXPECT_TRUE(AdData::getInstance()->getIsInterstitialAdReady());
}

TEST_F(DesktopCompanionTest, ARewardedAdvertisementPaysAfterItPlaysAndThenReloads) {
    DesktopCompanion companion(true);
    companion.start();
    double now = 0.0;
    advance(companion, now, 0.0);
    const uint32_t gold = GameData::getInstance()->money.getValue();

    PlatformHandler::showRewardAd();
    advance(companion, now, 0.0);
    EXPECT_FALSE(AdData::getInstance()->getIsRewardAdReady());
    // Half a second before the end nothing is paid; the next step of 0.5 completes
    // AD_WATCH_SECONDS and brings the 100 gold.
    advance(companion, now, DesktopCompanion::AD_WATCH_SECONDS - 0.5);
    EXPECT_EQ(GameData::getInstance()->money.getValue(), gold);

    advance(companion, now, 0.5);
    EXPECT_EQ(GameData::getInstance()->money.getValue(), gold + 100u);
    EXPECT_EQ(companion.getToastLog(), std::vector<std::string>{"You got 100 gold!"});
    ASSERT_EQ(companion.getNotices().size(), 1u);
    EXPECT_FALSE(AdData::getInstance()->getIsRewardAdReady());

    // The reload is counted from the end of the video. By then the notice has gone too.
    advance(companion, now, DesktopCompanion::AD_RELOAD_SECONDS);
    EXPECT_TRUE(AdData::getInstance()->getIsRewardAdReady());
    EXPECT_TRUE(companion.getNotices().empty());
}

TEST_F(DesktopCompanionTest, AskingForARewardedAdvertisementThatIsNotReadyFails) {
    DesktopCompanion companion(true);
    companion.start();
    double now = 0.0;
    PlatformHandler::showRewardAd();
    // The first request uses up the ready video, so this one fails. Its toast comes first in the
    // log because the other waits for the video to end.
    PlatformHandler::showRewardAd();
    advance(companion, now, DesktopCompanion::AD_WATCH_SECONDS);
    // 200 is the gold a fresh GameData starts with; just one of the two requests pays.
    EXPECT_EQ(GameData::getInstance()->money.getValue(), 200u + 100u);
    ASSERT_EQ(companion.getToastLog().size(), 2u);
    EXPECT_EQ(companion.getToastLog()[0], "The video didn't finish, so no gold this time.");
}

TEST_F(DesktopCompanionTest, AnInterstitialAdvertisementIsUnavailableUntilTheNextOneLoads) {
    DesktopCompanion companion(true);
    companion.start();
    double now = 0.0;
    PlatformHandler::showInterstitialAd();
    // A zero step is enough to see the advertisement used up.
    advance(companion, now, 0.0);
    EXPECT_FALSE(AdData::getInstance()->getIsInterstitialAdReady());
    advance(companion, now, DesktopCompanion::AD_RELOAD_SECONDS);
    EXPECT_TRUE(AdData::getInstance()->getIsInterstitialAdReady());
}

TEST_F(DesktopCompanionTest, TheExitViewEndsTheProgram) {
    DesktopCompanion companion(true);
    companion.start();
    PlatformHandler::showExitView();
    // Checked without update() or a frame, so the request must be made within showExitView()
    // itself.
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

} // namespace
