// A level run as a player meets it, from the level's start to the next level: the level check's
// scripted player wins the first level by touches while the top strip shows the money and the
// clock; the run ends where the game ends it; the results panel pays the bonus, opens the next
// level and saves (read back from the settings store by a fresh game state); its next button
// opens the store over the finished run; leaving the store starts the next level.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "game/app/StoreScene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/GameoverLayer.h"
#include "support/GameRunTest.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

constexpr float kStartPanelSeconds = 3.1f;
constexpr float kSlideSeconds = 0.6f;
// The start panel and the first map's level time, with some to spare.
constexpr int kRunFrameLimit = 70 * 60;
constexpr unsigned int kStartGold = 200;
// The settings keys of the first map's progress and of the gold.
constexpr const char* kMapProgressKey = "luvedkve0";

class LevelRunHudTest : public testsupport::GameRunTest {
protected:
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    void tapOn(const engine::Node* node) {
        const engine::Vec2 at = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
        engine.tap(at.x, at.y);
    }

    static bool anyHookHolds(const GameMainLayer* field) {
        return std::any_of(field->getPlayers().begin(), field->getPlayers().end(),
                           [](const Player* station) { return !station->isHookClear(); });
    }
};

TEST_F(LevelRunHudTest, WinTheFirstLevelThenTheStoreThenTheSecondLevel) {
    GameData* data = GameData::getInstance();
    data->showTeach = false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string savedProgress = store->getStringForKey(kMapProgressKey);
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene, nullptr);
    engine.runScene(scene);
    GameTopLayer* top = scene->getTopLayer();
    const unsigned int target = data->levelTarget.getValue();
    EXPECT_EQ(top->getTargetLabel()->getString(), std::to_string(target));

    LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
    bool screenshotTaken = false;
    for (int frame = 0; frame < kRunFrameLimit && !scene->isGameOver(); ++frame) {
        engine.stepFrames(1);
        if (scene->isGameOver()) {
            break;
        }
        const int framesLeft = static_cast<int>(top->getRemainingSeconds() * 60.0f);
        bot.play(scene, scene->checkIsGameStart() ? framesLeft : LevelBot::NO_TIME_LIMIT);
        if (!screenshotTaken && data->runMoney[0].getValue() > 0 &&
            anyHookHolds(scene->getMainLayer())) {
            EXPECT_EQ(top->getMoneyLabel()->getString(),
                      std::to_string(data->runMoney[0].getValue()));
            EXPECT_LT(top->getTimeBar()->getPercentage(), 100.0f);
            EXPECT_TRUE(
                engine.screenshot(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/LevelRun_hud.png"));
            screenshotTaken = true;
        }
    }
    ASSERT_TRUE(scene->isGameOver()) << "the game did not end the run";
    EXPECT_TRUE(screenshotTaken);
    const unsigned int money = data->runMoney[0].getValue();
    ASSERT_GE(money, target) << "the level was not won";

    // The results panel pays, opens the next level and records the level.
    auto* panel = dynamic_cast<GameoverLayer*>(running()->getChildByTag(GAME_PANEL_TAG));
    ASSERT_NE(panel, nullptr);
    const int reward = GameoverLayer::rewardFor(0, money, target, false);
    EXPECT_EQ(panel->getRewardLabel()->getString(), std::to_string(reward));
    EXPECT_EQ(data->money.getValue(), kStartGold + static_cast<unsigned int>(reward));
    EXPECT_EQ(data->mapProgress[0], 1);
    EXPECT_EQ(data->levelRecords[0].getValue(),
              std::max(static_cast<unsigned int>(reward), GameoverLayer::MIN_RECORD));
    EXPECT_NE(store->getStringForKey(kMapProgressKey), savedProgress) << "saved";

    // Next: the panel slides out and the store opens over the finished run.
    engine.step(kSlideSeconds);
    ASSERT_TRUE(panel->getNextButton()->isEnabled());
    tapOn(panel->getNextButton());
    engine.step(kSlideSeconds);
    engine.stepFrames(1);
    auto* storeScene = dynamic_cast<StoreScene*>(running());
    ASSERT_NE(storeScene, nullptr);
    EXPECT_EQ(storeScene->getFromWhere(), FROM_GAME);
    EXPECT_EQ(GameScene::getExistingInstance(), scene);

    // Leaving the store starts the second level.
    engine.pressBack();
    engine.stepFrames(1);
    ASSERT_EQ(running(), scene);
    EXPECT_EQ(data->currentLevel.getValue(), 1u);
    EXPECT_EQ(data->runMoney[0].getValue(), 0u);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_EQ(running()->getChildByTag(GAME_PANEL_TAG), nullptr);
    EXPECT_EQ(top->getTargetLabel()->getString(), std::to_string(GameData::levelTargetFor(0, 1)));
    engine.step(kStartPanelSeconds);
    EXPECT_TRUE(scene->checkIsGameStart());
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_LT(top->getRemainingSeconds(), 58.0f);
    EXPECT_EQ(engine.missingResourceCount(), 0);

    // What the win saved is what a fresh start reads.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    GameScene::releaseInstance();
    engine.stepFrames(1);
    GameData::releaseInstance();
    data = GameData::getInstance();
    EXPECT_EQ(data->money.getValue(), kStartGold + static_cast<unsigned int>(reward));
    EXPECT_EQ(data->mapProgress[0], 1);
    EXPECT_EQ(data->levelRecords[0].getValue(),
              std::max(static_cast<unsigned int>(reward), GameoverLayer::MIN_RECORD));
}

} // namespace
