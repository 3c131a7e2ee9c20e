// Round after round along the player's path, by touches and the back key alone: the menu, a
// mode, a map, the level grid, a level run that ends by the clock or by being played out, the
// results panel's next button, the store, back into the next level, its pause panel's menu
// button, and home. After the first round has filled the caches, every round must end with
// as many live engine objects as the first one did: a screen that leaves nodes, actions or
// listeners behind grows the count by the same amount each round. Each case plays another
// mode and map from another seed, so that CTest can run them side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/GameStateTest.h"
#include "support/JavaSide.h"
#include "support/LevelRunEntry.h"
#include "support/Nodes.h"
#include "support/ShowsFrame.h"

#include "engine/base/Ref.h"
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
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "game/hud/GameoverLayer.h"
#include "game/hud/PauseLayer.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelMapLayer.h"
#include "game/levels/StoreView.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

using testsupport::isShowing;
using testsupport::runningLayer;
using testsupport::runningScene;

constexpr int ROUNDS = 100;
// Long enough for the menu's sliding buttons and a panel to come to rest.
constexpr float SETTLE_SECONDS = 1.0f;
constexpr float WINDOW_CENTRE_X = 568.0f;
constexpr float WINDOW_CENTRE_Y = 320.0f;
constexpr float WINDOW_HEIGHT = 640.0f;
// The level clock of maps 0 to 3.
constexpr float LEVEL_SECONDS[] = {58.0f, 54.0f, 52.0f, 50.0f};
// The pause panel's menu button rests at this share of the window's height.
constexpr float PAUSE_MENU_BUTTON_HEIGHT = 0.2669271f;
constexpr int LAST_LEVEL = 22;
constexpr int MAX_PLAY_FRAMES = 60 * 90;

enum class RunEnd { CLOCK, PLAYED };

struct RoundCase {
    const char* name;
    unsigned int seed;
    int mode;
    unsigned int map;
    RunEnd end;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

const RoundCase CASES[] = {
    {"single_map0_clock", 1, GAME_MODE_SINGLE, 0, RunEnd::CLOCK},
    {"coop_map1_clock", 2, GAME_MODE_DOUBLE_COOP, 1, RunEnd::CLOCK},
    {"contest_map2_clock", 3, GAME_MODE_DOUBLE_PK, 2, RunEnd::CLOCK},
    {"single_map3_played", 4, GAME_MODE_SINGLE, 3, RunEnd::PLAYED},
    {"coop_map0_played", 5, GAME_MODE_DOUBLE_COOP, 0, RunEnd::PLAYED},
};

class NavigationLeakTest : public testsupport::GameStateTest,
                           public testing::WithParamInterface<RoundCase> {
protected:
    void endTheRun(GameScene* run) {
        if (GetParam().end == RunEnd::CLOCK) {
            engine.step(testsupport::START_PANEL_SECONDS + LEVEL_SECONDS[GetParam().map] + 0.5f);
            return;
        }
        LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
        bot.setClearField(true);
        for (int frame = 0; frame < MAX_PLAY_FRAMES && !run->isGameOver(); ++frame) {
            engine.stepFrames(1);
            bot.play(run, LevelBot::NO_TIME_LIMIT);
        }
    }

    // The pause panel's button resting lowest: back to the menu.
    static engine::Node* pauseMenuButton() {
        auto* panel = runningLayer<PauseLayer>();
        if (panel == nullptr) {
            return nullptr;
        }
        for (engine::Node* button : panel->getButtonMenu()->getChildren()) {
            if (std::abs(testsupport::onScreen(button).y -
                         PAUSE_MENU_BUTTON_HEIGHT * WINDOW_HEIGHT) < 1.0f) {
                return button;
            }
        }
        return nullptr;
    }

    // One round from the settled menu back to the settled menu.
    void round() {
        const RoundCase& c = GetParam();
        engine.tapOnAndStep(runningLayer<MenuMainLayer>()->getStartButton());
        ASSERT_TRUE(isShowing<GameModelScene>());
        // The mode buttons stand in mode order.
        engine.tapOnAndStep(runningLayer<GameModelLayer>()->getModeMenu()->getChildren().at(
            static_cast<std::size_t>(c.mode)));
        ASSERT_TRUE(isShowing<MapScene>());
        // The carousel opens on the map chosen last.
        engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
        engine.stepFrames(1);
        ASSERT_TRUE(isShowing<LevelScene>());
        engine.tapOnAndStep(runningLayer<LevelMapLayer>()->getStoreView()->getItems().at(0));
        ASSERT_TRUE(isShowing<GameScene>());
        GameScene* run = GameScene::getExistingInstance();
        ASSERT_NO_FATAL_FAILURE(endTheRun(run));
        ASSERT_TRUE(run->isGameOver());

        // The level was passed before, so the results panel's next button opens the store;
        // the back key there goes on to the next level.
        engine.step(SETTLE_SECONDS);
        auto* results = runningLayer<GameoverLayer>();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(results->getNextButton()->isEnabled());
        engine.tapOnAndStep(results->getNextButton());
        engine.step(SETTLE_SECONDS);
        ASSERT_TRUE(isShowing<StoreScene>());
        engine.pressBackAndStep();
        ASSERT_TRUE(isShowing<GameScene>());
        EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 1u);
        testsupport::playStartPanel(engine);
        engine.pressBackAndStep();
        engine.step(SETTLE_SECONDS);
        engine::Node* home = pauseMenuButton();
        ASSERT_NE(home, nullptr);
        engine.tapOnAndStep(home);
        engine.step(SETTLE_SECONDS);
        ASSERT_TRUE(isShowing<MenuScene>());
        engine.step(SETTLE_SECONDS);
    }

    testsupport::JavaSide java;
    GameApplication application;
};

TEST_P(NavigationLeakTest, LiveObjectsReturnToTheirCountAfterEveryRound) {
    const RoundCase& c = GetParam();
    std::srand(c.seed);
    // Every map open and played to its end, the chosen map in front.
    GameData* data = GameData::getInstance();
    for (int& progress : data->mapProgress) {
        progress = LAST_LEVEL;
    }
    data->currentMap = ZkEncryptData(c.map);
    data->showTeach = false;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    engine.step(SETTLE_SECONDS);
    ASSERT_TRUE(isShowing<MenuScene>());
    ASSERT_NO_FATAL_FAILURE(round());
    const std::size_t start = engine::Ref::getLiveCount();
    std::vector<std::size_t> grown;
    for (int i = 1; i < ROUNDS; ++i) {
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << i;
        EXPECT_EQ(GameData::getInstance()->gameMode, c.mode);
        EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), c.map);
        if (engine::Ref::getLiveCount() != start && grown.size() < 5) {
            grown.push_back(engine::Ref::getLiveCount());
        }
    }
    std::printf("%s: live engine objects %zu after the first round, %zu after round %d\n", c.name,
                start, engine::Ref::getLiveCount(), ROUNDS);
    EXPECT_EQ(engine::Ref::getLiveCount(), start);
    EXPECT_EQ(grown, std::vector<std::size_t>{});
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rounds, NavigationLeakTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<RoundCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
