// Plays whole levels through the level run scene by touches alone, in each game mode, until
// the field is empty, with the level check's scripted player on the machine of the longest
// reach.
#include <gtest/gtest.h>

#include "support/GameRunTest.h"

#include "engine/scene/Scene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

constexpr unsigned int kMachineWithTheLongestReach = 5;
// That is 14400 frames. A run that reaches the limit leaves the loop unfinished, and the
// isGameOver check below reports it.
constexpr int kMaxFrames = 60 * 240;

struct PlayCase {
    const char* name;
    int mode;
    unsigned int map;
    unsigned int level;
};

const PlayCase kPlayCases[] = {
    {"single player", GAME_MODE_SINGLE, 0, 0},
    {"co-operative", GAME_MODE_DOUBLE_COOP, 1, 3},
    {"contest", GAME_MODE_DOUBLE_PK, 2, 1},
};

class LevelPlayTest : public testsupport::GameRunTest {};

TEST_F(LevelPlayTest, EveryModeIsPlayedByTouchesUntilTheFieldIsEmpty) {
    for (const PlayCase& c : kPlayCases) {
        SCOPED_TRACE(c.name);
        GameData* data = GameData::getInstance();
        // The case is put into the game data before the scene is asked for. The release at the end
        // of the previous pass means each case gets a scene of its own.
        data->gameMode = c.mode;
        data->currentMap = ZkEncryptData(c.map);
        data->currentLevel = ZkEncryptData(c.level);
        data->equippedCar = ZkEncryptData(kMachineWithTheLongestReach);
        data->showTeach = false;
        GameScene* scene = GameScene::getInstance();
        engine.runScene(scene);
        const GameMainLayer* field = scene->getMainLayer();

        LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
        bot.setClearField(true);
        int frames = 0;
        // The condition is tested before the step, so the bot gets one more call after the frame
        // that ends the run.
        for (; frames < kMaxFrames && !scene->isGameOver(); ++frames) {
            engine.stepFrames(1);
            bot.play(scene, LevelBot::NO_TIME_LIMIT);
        }
        EXPECT_TRUE(scene->isGameOver()) << "still playing after " << frames << " frames";
        // The end of the run alone does not show that the field was emptied, so that is checked
        // separately.
        EXPECT_TRUE(field->isNoGoods());
        const unsigned int earned = data->runMoney[0].getValue() + data->runMoney[1].getValue();
        EXPECT_GT(earned, 0u);
        // Only the contest keeps separate scores. In the co-operative mode both stations pay into
        // slot 0, so slot 1 must stay at zero there as in single play.
        if (c.mode == GAME_MODE_DOUBLE_PK) {
            EXPECT_GT(data->runMoney[1].getValue(), 0u) << "the right-hand player scored";
        } else {
            EXPECT_EQ(data->runMoney[1].getValue(), 0u);
        }

        // From here on scene and field must not be used; an empty scene takes the stage before the
        // next case.
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

} // namespace
