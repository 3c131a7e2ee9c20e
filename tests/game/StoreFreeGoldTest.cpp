// Free gold in the store: the button follows the rewarded advertisement's readiness on every
// screen on stage, its confirm dialog asks for the advertisement, and the outcome reported by
// the platform pays 100 gold into the wallet or only says it failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestFixture.h"
#include "StoreDriver.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/app/MenuMainLayer.h"
#include "game/app/MenuScene.h"
#include "game/platform/FreeGoldLayer.h"
#include "game/platform/PlatformCallbacks.h"
#include "game/store/LackGoldPanel.h"

namespace {

using namespace storetest;

// Counts the game state's notifications while it is on stage.
class NotificationCounter : public engine::Node, public ZkDataChangeListener {
public:
    CREATE_FUNC(NotificationCounter)
    void onEnter() override {
        Node::onEnter();
        GameData::getInstance()->addAListener(this);
        // Cleared after registering, so a notification sent during registration would not be
        // counted.
        count = 0;
    }
    void onExit() override {
        // Unregistered while leaving the stage, so the game data does not call a node that is no
        // longer shown.
        GameData::getInstance()->removeAListener(this);
        Node::onExit();
    }
    void datachangeHandler() override { ++count; }
    int count = 0;
};

// Counts readiness reports. It is not a node, so no stage event registers or removes it; the test
// that creates it has to do both and also release it.
class AdCounter : public engine::Ref, public MvDataChangeListener {
public:
    void dataChangedHandle(int) override { ++count; }
    int count = 0;
};

class StoreFreeGoldTest : public platformtest::PlatformTestFixture {
protected:
    void SetUp() override {
        PlatformTestFixture::SetUp();
        java.recordToasts();
        java.count("showRewardAd");
        menu = MenuScene::create();
        ASSERT_NE(menu, nullptr);
        engine.runScene(menu);
        ASSERT_NE(openStore(engine, FROM_MAIN_MENU), nullptr);
        ASSERT_NE(storeLayer(), nullptr);
    }

    void TearDown() override {
        PlatformTestFixture::TearDown();
        // The item panel is a shared instance that outlives a single scene, so it is released
        // explicitly between tests.
        ItemInfoPanel::releaseInstance();
    }

    static void reportReady(bool ready) {
        // Calls the native entry point directly with a null environment and class, which works
        // only while that function uses neither. Tests step a frame after a report before they
        // look at the button.
        Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(nullptr, nullptr,
                                                             ready ? JNI_TRUE : JNI_FALSE);
    }

    static engine::Menu* freeGoldMenuOf(engine::Scene* scene) {
        // Null means the scene has no free-gold layer at all, which the tests keep apart from a
        // button that is present but hidden.
        FreeGoldLayer* layer = firstChildOf<FreeGoldLayer>(scene);
        return layer != nullptr ? layer->getFreeGoldMenu() : nullptr;
    }

    // Opens the confirm dialog with the store's free-gold button and presses OK.
    void watchAnAdvertisement() {
        reportReady(true);
        engine.stepFrames(1);
        engine.tap(0.93f * 1136.0f, 0.93f * 640.0f);
        engine.step(PANEL_SECONDS);
        auto* dialog = dynamic_cast<LackGoldPanel*>(openDialog());
        ASSERT_NE(dialog, nullptr);
        engine.tapOn(dialog->getOkItem());
        engine.step(PANEL_SECONDS);
        EXPECT_EQ(openDialog(), nullptr);
    }

    engine::Scene* menu = nullptr;
};

TEST_F(StoreFreeGoldTest, TheButtonShowsExactlyWhileAnAdvertisementIsReadyOnEveryScreen) {
    engine::Scene* store = testsupport::runningScene();
    ASSERT_NE(freeGoldMenuOf(store), nullptr);
    ASSERT_NE(freeGoldMenuOf(menu), nullptr);
    AdCounter* counter = new AdCounter();
    AdData::getInstance()->addAListener(counter);
    counter->count = 0;
    EXPECT_FALSE(freeGoldMenuOf(store)->isVisible());

    // Two reports of the same readiness tell the listeners once.
    reportReady(true);
    reportReady(true);
    engine.stepFrames(1);
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(freeGoldMenuOf(store)->isVisible());
    reportReady(false);
    engine.stepFrames(1);
    EXPECT_EQ(counter->count, 2);
    EXPECT_FALSE(freeGoldMenuOf(store)->isVisible());

    // The menu below was off stage meanwhile; back on stage it shows the state of the moment
    // and follows the next report.
    reportReady(true);
    engine.stepFrames(1);
    engine.pressBack();
    engine.stepFrames(1);
    ASSERT_EQ(testsupport::runningScene(), menu);
    EXPECT_TRUE(freeGoldMenuOf(menu)->isVisible());
    reportReady(false);
    engine.stepFrames(1);
    EXPECT_FALSE(freeGoldMenuOf(menu)->isVisible());
    AdData::getInstance()->removeAListener(counter);
    counter->release();
}

TEST_F(StoreFreeGoldTest, AWatchedAdvertisementPaysOneHundredGoldIntoTheWallet) {
    reportReady(true);
    engine.stepFrames(1);
    engine.tap(0.93f * 1136.0f, 0.93f * 640.0f);
    engine.step(PANEL_SECONDS);
    auto* dialog = dynamic_cast<LackGoldPanel*>(openDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessageLabel()->getString(),
              ZkTextManager::getInstance()->getStringByName("str_watch_ad_tips"));
    EXPECT_EQ(java.calls("showRewardAd"), 0);
    engine.screenshotNamed("Store_free_gold_confirm.png");
    // Cancel closes the dialog and asks for nothing.
    engine.tapOn(dialog->getCancelItem());
    engine.step(PANEL_SECONDS);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(java.calls("showRewardAd"), 0);

    watchAnAdvertisement();
    EXPECT_EQ(java.calls("showRewardAd"), 1);
    NotificationCounter* counter = NotificationCounter::create();
    testsupport::runningScene()->addChild(counter);
    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_TRUE);
    engine.stepFrames(1);
    EXPECT_EQ(storeLayer()->getWalletLabel()->getString(), "300");
    EXPECT_EQ(counter->count, 2);
    ASSERT_EQ(java.toasts().size(), 1u);
    EXPECT_NE(java.toasts()[0].find("100"), std::string::npos) << java.toasts()[0];
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(StoreFreeGoldTest, TheConfirmDialogTakesOnlyItsFirstAnswer) {
    reportReady(true);
    engine.stepFrames(1);
    enum Answer { OK, CANCEL, BACK_KEY };
    const struct {
        Answer first;
        Answer second;
        int requests;
    } answers[] = {
        {OK, OK, 1}, {OK, CANCEL, 1}, {CANCEL, OK, 0}, {CANCEL, CANCEL, 0}, {BACK_KEY, OK, 0}};
    for (const auto& a : answers) {
        java.clearCalls();
        engine.tap(0.93f * 1136.0f, 0.93f * 640.0f);
        engine.step(PANEL_SECONDS);
        auto* dialog = dynamic_cast<LackGoldPanel*>(openDialog());
        ASSERT_NE(dialog, nullptr);
        const auto answer = [&](Answer given) {
            if (given == BACK_KEY) {
                engine.pressBack();
            } else {
                engine.tapOn(given == OK ? dialog->getOkItem() : dialog->getCancelItem());
            }
        };
        answer(a.first);
        // The second answer lands on the closing dialog; it neither asks nor restarts the close.
        engine.step(0.1f);
        answer(a.second);
        engine.step(0.4f);
        EXPECT_EQ(openDialog(), nullptr) << a.first << a.second;
        EXPECT_EQ(java.calls("showRewardAd"), a.requests) << a.first << a.second;
    }
}

TEST_F(StoreFreeGoldTest, AFreeGoldTapInTheFrameTheMenuGivesWayOpensNothing) {
    reportReady(true);
    engine.pressBack();
    engine.step(2.0f);
    ASSERT_EQ(testsupport::runningScene(), menu);
    auto* layer = firstChildOf<MenuMainLayer>(menu);
    ASSERT_NE(layer, nullptr);
    // The store button and the free-gold button in one frame: no dialog waits on the menu
    // under the store.
    engine.tapOn(layer->getStoreButton());
    engine.tap(0.93f * 1136.0f, 0.93f * 640.0f);
    engine.stepFrames(1);
    ASSERT_NE(storeLayer(), nullptr);
    EXPECT_EQ(menu->getChildByTag(testsupport::DIALOG_TAG), nullptr);
}

TEST_F(StoreFreeGoldTest, AnAdvertisementClosedEarlyPaysNothingAndSaysSo) {
    watchAnAdvertisement();
    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_FALSE);
    engine.stepFrames(1);
    EXPECT_EQ(storeLayer()->getWalletLabel()->getString(), "200");
    EXPECT_EQ(java.toasts(), std::vector<std::string>{
                                 ZkTextManager::getInstance()->getStringByName("reward_failed")});
}

} // namespace
