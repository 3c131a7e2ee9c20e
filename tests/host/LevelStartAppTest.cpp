/*
 * A chosen level is opened through the application's launch call, and the state is read from the
 * shared scene, director and player data after a frame has been stepped. The tests also check that
 * the resources a level run needs were found.
 */
#include "host/LevelStartApp.h"

#include <gtest/gtest.h>

#include "support/GameStateTest.h"

#include "engine/core/Director.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/LevelTables.h"
#include "game/gameplay/ValuableThing.h"
#include "game/ui/Hint.h"

namespace {

class LevelStartAppTest : public testsupport::GameStateTest {};

TEST_F(LevelStartAppTest, OpensTheChosenLevelRunBeforeTheFirstFrame) {
    host::LevelStartApp application(host::LevelChoice{2, 7});
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    GameScene* scene = GameScene::getExistingInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), 2u);
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 7u);
    // Playing on map 2 must not unlock it, so its progress is still -1.
    EXPECT_EQ(GameData::getInstance()->mapProgress[2], -1);
    const GameMainLayer* field = scene->getMainLayer();
    // The level's items are split over two lists, so only their sum can match the count in the
    // level table.
    EXPECT_EQ(field->getAnimals().size() + field->getGoods().size(),
              static_cast<std::size_t>(levelItemCount[levelSlot(2, 7)]));
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(LevelStartAppTest, TheHintBoxOfTheMenusCommonSheetIsThereInALevelRun) {
    host::LevelStartApp application(host::LevelChoice{0, 3});
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    // What a barrier shows when the hook hits it.
    Hint::getInstance()->setHint("blocked", 1.0f);
    engine.stepFrames(2);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
    // The hint is a shared instance, so it is released here rather than left for a later test.
    Hint::releaseInstance();
}

} // namespace
