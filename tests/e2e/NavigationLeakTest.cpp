// Round after round along the player's path: the menu, the mode, the map, the level grid, a
// level run that ends, the store opened from its results, back into the next level, and home.
// After the first round has filled the caches, every round must end with as many live engine
// objects as the first one did: a screen that leaves nodes, actions or listeners behind grows
// the count by the same amount each round. The 500 rounds run as five tests of 100, so that
// CTest can run them side by side.
#include <gtest/gtest.h>

#include "support/FirstChildOf.h"
#include "support/GameStateTest.h"

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/app/GameApplication.h"
#include "game/app/GameModelLayer.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuMainLayer.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"
#include "game/gameplay/GameScene.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelMapLayer.h"
#include "game/levels/StoreView.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int PARTS = 5;
constexpr int ROUNDS_PER_PART = 100;
// Long enough for the menu's sliding buttons and the results panel to come to rest.
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float WINDOW_CENTRE_X = 568.0f;
constexpr float WINDOW_CENTRE_Y = 320.0f;

class NavigationLeakTest : public testsupport::GameStateTest,
                           public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        engine::JavaBridge::unregisterAllStaticMethods();
        GameStateTest::TearDown();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class SceneType> static bool showing() {
        return dynamic_cast<SceneType*>(running()) != nullptr;
    }

    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
        engine.tap(at.x, at.y);
        engine.stepFrames(1);
    }

    // One round from the settled menu back to the settled menu.
    void round() {
        tapOn(testsupport::firstChildOf<MenuMainLayer>(running())->getStartButton());
        ASSERT_TRUE(showing<GameModelScene>());
        tapOn(testsupport::firstChildOf<GameModelLayer>(running())->getModeMenu()->getChildren().at(
            0));
        ASSERT_TRUE(showing<MapScene>());
        engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
        engine.stepFrames(1);
        ASSERT_TRUE(showing<LevelScene>());
        tapOn(
            testsupport::firstChildOf<LevelMapLayer>(running())->getStoreView()->getItems().at(0));
        ASSERT_TRUE(showing<GameScene>());
        // The run ends as on time-out; the results panel's store button, then the back key,
        // which from a finished run goes on to the next level.
        GameScene::getExistingInstance()->gameOver();
        engine.step(SETTLE_SECONDS);
        GameScene::getExistingInstance()->showStoreScene();
        engine.stepFrames(1);
        ASSERT_TRUE(showing<StoreScene>());
        engine.pressBack();
        engine.stepFrames(1);
        ASSERT_TRUE(showing<GameScene>());
        GameScene::getExistingInstance()->backToMenuScene();
        engine.stepFrames(1);
        ASSERT_TRUE(showing<MenuScene>());
        engine.step(SETTLE_SECONDS);
    }

    GameApplication application;
};

TEST_P(NavigationLeakTest, LiveObjectsReturnToTheirCountAfterEveryRound) {
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    engine.step(SETTLE_SECONDS);
    ASSERT_TRUE(showing<MenuScene>());
    ASSERT_NO_FATAL_FAILURE(round());
    const std::size_t start = engine::Ref::getLiveCount();
    std::vector<std::size_t> grown;
    for (int i = 1; i < ROUNDS_PER_PART; ++i) {
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << i;
        if (engine::Ref::getLiveCount() != start && grown.size() < 5) {
            grown.push_back(engine::Ref::getLiveCount());
        }
    }
    std::printf("part %d: live engine objects %zu after the first round, %zu after round %d\n",
                GetParam(), start, engine::Ref::getLiveCount(), ROUNDS_PER_PART);
    EXPECT_EQ(engine::Ref::getLiveCount(), start);
    EXPECT_EQ(grown, std::vector<std::size_t>{});
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rounds, NavigationLeakTest, testing::Range(0, PARTS));

} // namespace
