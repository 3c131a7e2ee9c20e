/*
 * Checks the results panel that appears when a run ends: the reward sum, a won, a lost and a
 * two-player run, the moment from which its buttons and the back key count, and the width of its
 * texts. The run tests enter a level, end it with a chosen amount, then compare the open panel
 * with GameData. GameData and GameScene are singletons that outlive a case, so the looping run
 * tests release both and read the gold again for each case. Panel actions count only after the
 * slide in, so kSlideSeconds is stepped first.
 */
#include "game/hud/GameoverLayer.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "support/JavaSide.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/MenuScene.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/hud/ParticleMoreValue.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkTextManager.h"

namespace {

using hudtest::HudFixture;
using hudtest::kSlideSeconds;

std::string text(const char* name) {
    return ZkTextManager::getInstance()->getStringByName(name);
}

class GameoverLayerTest : public HudFixture {
protected:
    // Gives null both when no panel is open and when the open one is of another type. It looks the
    // panel up anew on each call, so it stays usable after a panel has left the scene.
    GameoverLayer* results() const { return dynamic_cast<GameoverLayer*>(openPanel()); }

    static int bursts(const engine::Node* panel) {
        int count = 0;
        for (engine::Node* child : panel->getChildren()) {
            count += dynamic_cast<ParticleMoreValue*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameoverLayerTest, TheBonusComesFromTheSurplusWithinItsLimits) {
    struct RewardCase {
        unsigned int map;
        unsigned int money;
        unsigned int target;
        bool passedBefore;
        int reward;
    };
    // With a target of 1000 the surplus reads as a share: 1100 is 10 % over and earns 28 on map 0,
    // a bare win earns 10, and a large surplus stops at 100. On map 3 a surplus of 9.1 % already
    // earns 90. A replayed level pays half in whole numbers, so 28 becomes 14 and 15 becomes 7.
    const RewardCase cases[] = {
        {0, 1100, 1000, false, 28},
        {0, 1100, 1000, true, 14},
        {0, 1000, 1000, false, 10},
        {0, 1000, 1000, true, 5},
        {0, 9000, 1000, false, 100},
        {0, 9000, 1000, true, 50},
        {1, 1150, 1000, false, 50},
        {2, 1030, 1000, false, 15},
        {3, 1005, 1000, false, 10},
        {3, 1010, 1000, true, 5},
        // Odd full rewards: the halving of a replayed level drops the half.
        {0, 1053, 1000, false, 15},
        {0, 1053, 1000, true, 7},
        {2, 1030, 1000, true, 7},
        {0, 1347, 1000, false, 99},
        {0, 1347, 1000, true, 49},
        {1, 1093, 1000, false, 31},
        {1, 1093, 1000, true, 15},
        {2, 1094, 1000, true, 23},
        {3, 1091, 1000, true, 45},
        // Just below and at the cap (single precision: 35 % short by a rounding on map 0).
        {0, 1350, 1000, false, 99},
        {0, 1351, 1000, false, 100},
        {0, 1351, 1000, true, 50},
        {3, 1090, 1000, false, 89},
        {3, 1091, 1000, false, 90},
    };
    for (const RewardCase& c : cases) {
        EXPECT_EQ(GameoverLayer::rewardFor(c.map, c.money, c.target, c.passedBefore), c.reward)
            << c.map << " " << c.money << "/" << c.target << (c.passedBefore ? " again" : "");
    }
}

TEST_F(GameoverLayerTest, AWonRunPaysOpensTheNextLevelRecordsAndSaves) {
    // progress is the map's stored progress before the run: with 3, level 3 has not been won yet,
    // with 5 it has. record is what must be stored for the level afterwards, which can differ from
    // the reward.
    struct WinCase {
        int progress;
        unsigned int oldRecord;
        unsigned int money;
        int reward;
        unsigned int record;
    };
    // Level 3 of map 0 (target 926): first won, then passed before; 975 earns an odd 15.
    const WinCase cases[] = {{3, 0, 1018, 28, 28},
                             {5, 0, 1018, 14, 20},
                             {5, 90, 1018, 14, 90},
                             {3, 0, 975, 15, 20},
                             {5, 0, 975, 7, 20}};
    for (const WinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        // The new GameData starts from what the case before saved, so progress and record are set
        // again before the level is entered.
        GameData::releaseInstance();
        data()->showTeach = false;
        data()->mapProgress[0] = c.progress;
        data()->levelRecords[3] = ZkEncryptData(c.oldRecord);
        enterRunningScene(0, 3);
        ASSERT_EQ(data()->levelTarget.getValue(), 926u);
        // Read for each case, because gold paid in earlier cases was saved and carries over.
        const unsigned int gold = data()->money.getValue();
        endRunWith(c.money);
        GameoverLayer* panel = results();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getLocalZOrder(), 128);
        EXPECT_EQ(panel->getTag(), 1044737);
        EXPECT_EQ(data()->money.getValue(), gold + static_cast<unsigned int>(c.reward));
        EXPECT_EQ(panel->getRewardLabel()->getString(), std::to_string(c.reward));
        EXPECT_TRUE(panel->getRewardLabel()->isVisible());
        EXPECT_EQ(panel->getTitleLabel()->getString(), text("str_great"));
        EXPECT_FALSE(panel->getSuggestLabel()->isVisible());
        EXPECT_EQ(bursts(panel), 6);
        // Winning level 3 opens level 4, so progress 3 rises to 4, while 5 stays 5: a replay must
        // not close levels already open.
        EXPECT_EQ(data()->mapProgress[0], std::max(c.progress, 4));
        EXPECT_EQ(data()->levelRecords[3].getValue(), c.record);
        EXPECT_TRUE(panel->getNextButton()->isEnabled());
        if (c.progress == 3) {
            engine.step(kSlideSeconds);
            engine.screenshotNamed("Results_won.png");
        }
        // What was saved is what a fresh start reads.
        GameScene::releaseInstance();
        // An empty scene replaces the game before GameData is dropped, so the values below come
        // from a new GameData and not from the object the run changed.
        engine.runScene(engine::Scene::create());
        GameData::releaseInstance();
        EXPECT_EQ(data()->money.getValue(), gold + static_cast<unsigned int>(c.reward));
        EXPECT_EQ(data()->mapProgress[0], std::max(c.progress, 4));
        EXPECT_EQ(data()->levelRecords[3].getValue(), c.record);
    }
}

TEST_F(GameoverLayerTest, ALostRunSaysSorryAndPaysNothing) {
    // The next button depends on earlier progress, not on this run: with progress 3 level 4 is
    // still closed, with 4 it was opened before and stays reachable after a loss.
    struct LostCase {
        int progress;
        bool nextEnabled;
    };
    const LostCase cases[] = {{3, false}, {4, true}};
    for (const LostCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        GameData::releaseInstance();
        data()->showTeach = false;
        data()->mapProgress[0] = c.progress;
        enterRunningScene(0, 3);
        const unsigned int gold = data()->money.getValue();
        // One below the target of 926, the closest a run can come and still be lost.
        endRunWith(925);
        GameoverLayer* panel = results();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTitleLabel()->getString(), text("str_sorry"));
        EXPECT_EQ(panel->getTitleLabel()->getTextColor(), (engine::Color4B{206, 206, 206, 255}));
        EXPECT_TRUE(panel->getSuggestLabel()->isVisible());
        EXPECT_FALSE(panel->getRewardLabel()->isVisible());
        EXPECT_EQ(bursts(panel), 0);
        EXPECT_EQ(data()->money.getValue(), gold);
        EXPECT_EQ(data()->mapProgress[0], c.progress);
        EXPECT_EQ(data()->levelRecords[3].getValue(), 0u);
        EXPECT_EQ(panel->getNextButton()->isEnabled(), c.nextEnabled);
        if (!c.nextEnabled) {
            engine.step(kSlideSeconds);
            engine.screenshotNamed("Results_lost.png");
        }
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

TEST_F(GameoverLayerTest, TheContestShowsTheWinnersSide) {
    // anchorX and x are compared only when shown is true, so the zeros in the tied rows are
    // fillers. The sign extends inwards from the winner's side: anchor 0 at 0.08 of the width
    // (90.88) for the first player, anchor 1 at 0.92 (1045.12) for the second.
    struct ContestCase {
        unsigned int first;
        unsigned int second;
        int progress;
        bool shown;
        float anchorX;
        float x;
    };
    // The next button follows the map's progress alone: a contest opens nothing.
    const ContestCase cases[] = {{500, 300, GameData::MAP_LOCKED, true, 0.0f, 0.08f * 1136.0f},
                                 {300, 500, GameData::MAP_LOCKED, true, 1.0f, 0.92f * 1136.0f},
                                 {400, 400, GameData::MAP_LOCKED, false, 0.0f, 0.0f},
                                 {400, 400, 4, false, 0.0f, 0.0f},
                                 {300, 500, 3, true, 1.0f, 0.92f * 1136.0f}};
    for (const ContestCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.first << " to " << c.second << ", progress " << c.progress);
        GameData::releaseInstance();
        data()->mapProgress[1] = c.progress;
        enterRunningScene(1, 3, GAME_MODE_DOUBLE_PK);
        const unsigned int gold = data()->money.getValue();
        // endRunWith takes one amount, so the second player's is written into the run's data by
        // hand. It must be there first, because the panel is already open when endRunWith returns.
        data()->runMoney[1] = ZkEncryptData(c.second);
        endRunWith(c.first);
        GameoverLayer* panel = results();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getRewardLabel(), nullptr);
        EXPECT_EQ(panel->getWinnerSign()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(panel->getWinnerSign()->getAnchorPoint().x, c.anchorX);
            EXPECT_FLOAT_EQ(panel->getWinnerSign()->getPosition().x, c.x);
        }
        EXPECT_EQ(data()->money.getValue(), gold);
        EXPECT_EQ(data()->mapProgress[1], c.progress);
        // The maps' records share one array. Map 1 starts at 23, so its level 3 is at 26.
        EXPECT_EQ(data()->levelRecords[23 + 3].getValue(), 0u);
        EXPECT_EQ(panel->getNextButton()->isEnabled(), c.progress > 3);
        if (c.first > c.second && c.progress < 0) {
            engine.step(kSlideSeconds);
            engine.screenshotNamed("Results_contest.png");
        }
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

TEST_F(GameoverLayerTest, ButtonsActOnlyOnceThePanelRests) {
    enterRunningScene(0, 0);
    endRunWith(2000);
    GameoverLayer* panel = results();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsReady());
    // Both calls come while the panel is still sliding in. They must be dropped, not kept for
    // later: after the slide the same panel is still open and ready.
    panel->onQuit();
    panel->restartCallback(nullptr);
    engine.step(kSlideSeconds);
    EXPECT_TRUE(panel->getIsReady());
    EXPECT_EQ(openPanel(), panel);

    // Restart, by touch: the panel slides out, then the level starts again.
    auto* menu = panel->getNextButton()->getParent();
    engine.tapOn(menu->getChildren().at(0));
    EXPECT_FALSE(panel->getIsReady());
    EXPECT_EQ(panel->getExitAction(), GameoverLayer::EXIT_RESTART);
    // The first choice stands: tapping next during the slide out must not replace the restart.
    engine.tapOn(panel->getNextButton());
    EXPECT_EQ(panel->getExitAction(), GameoverLayer::EXIT_RESTART);
    engine.step(kSlideSeconds);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    EXPECT_FALSE(scene->checkIsGameStart());
}

TEST_F(GameoverLayerTest, HomeAndBackKeyGoToTheMenuOnlyOnceThePanelRests) {
    hudtest::RecordingHost host;
    loadLevelSheets();
    engine::Scene* stage = engine::Scene::create();
    engine.runScene(stage);
    data()->levelTarget = ZkEncryptData(500u);
    GameoverLayer* panel = GameoverLayer::create(&host);
    ASSERT_NE(panel, nullptr);
    {
        // Lives just for this block, in which showing the panel must ask the Java side for one
        // advertisement.
        testsupport::JavaSide java;
        java.count("showInterstitialAd");
        panel->showPanel();
        EXPECT_EQ(java.calls("showInterstitialAd"), 1);
    }
    EXPECT_EQ(stage->getChildByTag(testsupport::PANEL_TAG), panel);
    EXPECT_FLOAT_EQ(panel->getPosition().y, GameoverLayer::HIDDEN_HEIGHT);
    // Called at the hidden height, so it must have no effect: host.menus is still 0 once the panel
    // rests at y 0.
    panel->onQuit();
    engine.step(kSlideSeconds);
    EXPECT_FLOAT_EQ(panel->getPosition().y, 0.0f);
    EXPECT_EQ(host.menus, 0);
    engine.audio().clear();
    panel->onQuit();
    EXPECT_EQ(panel->getExitAction(), GameoverLayer::EXIT_MENU);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
    engine.step(kSlideSeconds);
    EXPECT_EQ(stage->getChildByTag(testsupport::PANEL_TAG), nullptr);
    EXPECT_EQ(host.menus, 1);
    EXPECT_EQ(host.restarts + host.stores, 0);
}

TEST_F(GameoverLayerTest, TheBackKeyReachesTheResultsOnlyWhenTheRunWasResumedUnderThem) {
    enterRunningScene(0, 0);
    endRunWith(100);
    engine.step(kSlideSeconds);
    ASSERT_NE(results(), nullptr);
    // The bottom bar's key listener is held with the run.
    engine.pressBack();
    engine.step(kSlideSeconds);
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->getIsReady());

    // The map-unlock panel resumes a run even under the results; the run, already over, neither
    // ends nor pays again, and the back key then means home.
    scene->gameResume();
    // A touch beside the buttons stays on the panel: the hook under it does not fire.
    engine.tap(150.0f, 300.0f);
    engine.stepFrames(1);
    EXPECT_EQ(scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0)->getHookState(),
              HOOK_SWING);
    const unsigned int gold = data()->money.getValue();
    scene->gameOver();
    int panels = 0;
    // results() gives one panel at most, so a second one can be found only by walking the scene's
    // children.
    for (engine::Node* child : testsupport::runningScene()->getChildren()) {
        panels += dynamic_cast<GameoverLayer*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(data()->money.getValue(), gold);
    engine.pressBack();
    EXPECT_EQ(results()->getExitAction(), GameoverLayer::EXIT_MENU);
    engine.step(kSlideSeconds);
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(testsupport::runningScene()), nullptr);
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
}

// Drawn as the game draws them, with the device's own font: the title on the board, the
// suggestion inside the board's gilt frame, and the contest's title on the trophy's ribbon.
TEST_F(GameoverLayerTest, ItsTextsFitInEveryLanguage) {
    constexpr float kBoardWidth = 600.0f;
    constexpr float kFrameShare = 0.93f;
    constexpr float kRibbonWidth = 0.95f * 1.25f * 571.0f;
    loadLevelSheets();
    for (const char* language : {"en", "zh", "fr", "ru", "ko", "ja"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(language));
        // Dropped after the language is set, so that the next lookup builds a text manager for
        // that language.
        ZkTextManager::releaseInstance();
        // The mode must be set before create, since it decides which panel is built. The
        // single-player one offers its title and suggestion through getters; the contest one is
        // searched for its first label.
        data()->gameMode = GAME_MODE_SINGLE;
        GameoverLayer* panel = GameoverLayer::create(nullptr);
        ASSERT_NE(panel, nullptr);
        for (const char* title : {"str_great", "str_sorry"}) {
            // A panel has one title label, so both wordings are put into it in turn and measured
            // there.
            panel->getTitleLabel()->setString(text(title));
            EXPECT_LE(panel->getTitleLabel()->getContentSize().width, kBoardWidth) << title;
        }
        EXPECT_LE(panel->getSuggestLabel()->getContentSize().width, kFrameShare * kBoardWidth);
        data()->gameMode = GAME_MODE_DOUBLE_PK;
        GameoverLayer* contest = GameoverLayer::create(nullptr);
        ASSERT_NE(contest, nullptr);
        const engine::Label* title = testsupport::firstChildOf<engine::Label>(contest);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), text("str_game_over"));
        EXPECT_LE(title->getContentSize().width, kRibbonWidth);
    }
    // The override and the text manager outlive this test, so both are cleared for the tests that
    // follow.
    engine::DeviceLanguage::clearOverride();
    ZkTextManager::releaseInstance();
}

} // namespace
