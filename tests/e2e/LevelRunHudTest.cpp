// A level run as a player meets it, from the level's start to the next level: the level check's
// scripted player wins the first level by touches while the top strip shows the money and the
// clock; the run ends where the game ends it; the results panel pays the bonus, opens the next
// level and saves (read back from the settings store by a fresh game state); its next button
// opens the store over the finished run; leaving the store starts the next level.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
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
#include "support/LevelRunEntry.h"
#include "support/Nodes.h"
#include "support/SavedState.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

using testsupport::runningScene;
namespace saved = testsupport::saved;

constexpr float kSlideSeconds = 0.6f;
// The start panel and the first map's level time, with some to spare.
constexpr int kRunFrameLimit = 70 * 60;
constexpr unsigned int kStartGold = 200;
// Map 0: level 1 is worth 1140 x 0.65, level 2 1020 x 0.65; its clock has 58 s.
constexpr unsigned int kFirstTarget = 741;
constexpr unsigned int kSecondTarget = 663;
constexpr float kMapClockSeconds = 58.0f;
constexpr float kMapFactor = 0.65f;
constexpr unsigned int kLeastRecord = 20;

// The results panel's bonus for a first win: the surplus over the target as a share of the
// target, over |f - 1|, in hundredths, in single precision, between 10 and 100.
int firstWinBonus(unsigned int money, unsigned int target) {
    const float share = static_cast<float>(money - target) / static_cast<float>(target);
    const int bonus = static_cast<int>(share / (1.0f - kMapFactor) * 100.0f);
    return std::clamp(bonus, 10, 100);
}

class LevelRunHudTest : public testsupport::GameRunTest {
protected:
    static bool anyHookHolds(const GameMainLayer* field) {
        return std::any_of(field->getPlayers().begin(), field->getPlayers().end(),
                           [](const Player* station) { return !station->isHookClear(); });
    }
};

TEST_F(LevelRunHudTest, WinTheFirstLevelThenTheStoreThenTheSecondLevel) {
    GameData* data = GameData::getInstance();
    ASSERT_EQ(saved::number(saved::key(saved::PROGRESS, 0)), 0);
    GameScene* scene = testsupport::enterLevelRun(engine, {});
    ASSERT_NE(scene, nullptr);
    GameTopLayer* top = scene->getTopLayer();
    const unsigned int target = kFirstTarget;
    EXPECT_EQ(data->levelTarget.getValue(), target);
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
            engine.screenshotNamed("LevelRun_hud.png");
            screenshotTaken = true;
        }
    }
    ASSERT_TRUE(scene->isGameOver()) << "the game did not end the run";
    EXPECT_TRUE(screenshotTaken);
    const unsigned int money = data->runMoney[0].getValue();
    ASSERT_GE(money, target) << "the level was not won";

    // The results panel pays, opens the next level and records the level.
    auto* panel =
        dynamic_cast<GameoverLayer*>(runningScene()->getChildByTag(testsupport::PANEL_TAG));
    ASSERT_NE(panel, nullptr);
    const int reward = firstWinBonus(money, target);
    const unsigned int record = std::max(static_cast<unsigned int>(reward), kLeastRecord);
    EXPECT_EQ(panel->getRewardLabel()->getString(), std::to_string(reward));
    EXPECT_EQ(data->money.getValue(), kStartGold + static_cast<unsigned int>(reward));
    EXPECT_EQ(data->mapProgress[0], 1);
    EXPECT_EQ(data->levelRecords[0].getValue(), record);
    // Saved at once, under the game's keys.
    EXPECT_EQ(saved::number(saved::key(saved::PROGRESS, 0)), 1);
    EXPECT_EQ(saved::number(saved::GOLD), static_cast<int>(kStartGold) + reward);
    EXPECT_EQ(saved::number(saved::key(saved::RECORDS, 0)), static_cast<int>(record));

    // Next: the panel slides out and the store opens over the finished run.
    engine.step(kSlideSeconds);
    ASSERT_TRUE(panel->getNextButton()->isEnabled());
    engine.tapOn(panel->getNextButton());
    engine.step(kSlideSeconds);
    engine.stepFrames(1);
    auto* storeScene = dynamic_cast<StoreScene*>(runningScene());
    ASSERT_NE(storeScene, nullptr);
    EXPECT_EQ(storeScene->getFromWhere(), FROM_GAME);
    EXPECT_EQ(GameScene::getExistingInstance(), scene);

    // Leaving the store starts the second level.
    engine.pressBack();
    engine.stepFrames(1);
    ASSERT_EQ(runningScene(), scene);
    EXPECT_EQ(data->currentLevel.getValue(), 1u);
    EXPECT_EQ(data->runMoney[0].getValue(), 0u);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_EQ(runningScene()->getChildByTag(testsupport::PANEL_TAG), nullptr);
    EXPECT_EQ(top->getTargetLabel()->getString(), std::to_string(kSecondTarget));
    testsupport::playStartPanel(engine);
    EXPECT_TRUE(scene->checkIsGameStart());
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_LT(top->getRemainingSeconds(), kMapClockSeconds);
    EXPECT_GT(top->getRemainingSeconds(), kMapClockSeconds - 0.5f);
    EXPECT_EQ(engine.missingResourceCount(), 0);

    // What the win saved is what a fresh start reads.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    GameScene::releaseInstance();
    engine.stepFrames(1);
    GameData::releaseInstance();
    data = GameData::getInstance();
    EXPECT_EQ(data->money.getValue(), kStartGold + static_cast<unsigned int>(reward));
    EXPECT_EQ(data->mapProgress[0], 1);
    EXPECT_EQ(data->levelRecords[0].getValue(), record);
}

} // namespace
