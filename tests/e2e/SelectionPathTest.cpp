// Walks the player's path from a fresh install by touches and the back key alone: the splash,
// the main menu, single-player mode, the first map, its first level, a level run played by
// the level check's scripted player, and the way back: the back key from the level grid to the
// menu, and, after the run (paused and resumed with the back key), its results panel's home
// button and the menu's back key. The README's sample walk is replayed too, in process and by
// the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

#include "support/FirstChildOf.h"
#include "support/GameStateTest.h"
#include "support/JavaSide.h"
#include "support/Nodes.h"
#include "support/ShowsFrame.h"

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
#include "game/app/SplashScene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "game/hud/GameHelpLayer.h"
#include "game/hud/GameoverLayer.h"
#include "game/hud/PauseLayer.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelMapLayer.h"
#include "game/levels/StoreView.h"
#include "game/platform/PlatformHandler.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

constexpr float SPLASH_SECONDS = 3.5f;
// Long enough for the menu's sliding buttons to come to rest.
constexpr float MENU_SETTLE_SECONDS = 2.0f;
constexpr float WINDOW_CENTRE_X = 568.0f;
constexpr float WINDOW_CENTRE_Y = 320.0f;
constexpr int MAX_RUN_FRAMES = 60 * 90;
constexpr float FRAMES_PER_SECOND = 60.0f;
// Long enough for a run's panel to slide in, or out, and come to rest.
constexpr float PANEL_SETTLE_SECONDS = 2.0f;

class SelectionPathTest : public testsupport::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        java.answer("isShowSplashScene", true);
    }

    template <class SceneType> static SceneType* showing() {
        return dynamic_cast<SceneType*>(testsupport::runningScene());
    }

    // From the main menu, by taps: start, one player, the open card in front, and level 1's
    // button on the grid.
    void walkFromTheMenuToTheFirstLevel() {
        engine.step(MENU_SETTLE_SECONDS);
        engine.tapOnAndStep(testsupport::firstChildOf<MenuMainLayer>(testsupport::runningScene())
                                ->getStartButton());
        ASSERT_NE(showing<GameModelScene>(), nullptr);
        // The first mode button is the single-player one.
        engine.tapOnAndStep(testsupport::firstChildOf<GameModelLayer>(testsupport::runningScene())
                                ->getModeMenu()
                                ->getChildren()
                                .at(0));
        ASSERT_NE(showing<MapScene>(), nullptr);
        EXPECT_EQ(GameData::getInstance()->gameMode, GAME_MODE_SINGLE);
        engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
        engine.stepFrames(1);
        ASSERT_NE(showing<LevelScene>(), nullptr);
        EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), 0u);
    }

    // The menu item under `node` showing `frame` as its normal picture, or nullptr.
    static engine::MenuItemSprite* itemShowing(engine::Node* node, const char* frame) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
        if (item != nullptr && testsupport::showsFrame(item->getNormalImage(), frame)) {
            return item;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::MenuItemSprite* found = itemShowing(child, frame)) {
                return found;
            }
        }
        return nullptr;
    }

    testsupport::JavaSide java;
    GameApplication application;
};

TEST_F(SelectionPathTest, FromTheSplashToAPlayedFirstLevelAndBackToTheMenu) {
    java.count("showExitView");
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    ASSERT_NE(showing<SplashScene>(), nullptr);
    engine.step(SPLASH_SECONDS);
    ASSERT_NE(showing<MenuScene>(), nullptr);

    // Forwards to the level grid, then back along the same path with the back key.
    ASSERT_NO_FATAL_FAILURE(walkFromTheMenuToTheFirstLevel());
    engine.pressBackAndStep();
    EXPECT_NE(showing<MapScene>(), nullptr);
    engine.pressBackAndStep();
    EXPECT_NE(showing<GameModelScene>(), nullptr);
    engine.pressBackAndStep();
    ASSERT_NE(showing<MenuScene>(), nullptr);
    EXPECT_EQ(java.calls("showExitView"), 0);

    ASSERT_NO_FATAL_FAILURE(walkFromTheMenuToTheFirstLevel());
    StoreView* grid =
        testsupport::firstChildOf<LevelMapLayer>(testsupport::runningScene())->getStoreView();
    engine.tapOnAndStep(grid->getItems().at(0));
    GameScene* run = showing<GameScene>();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 0u);

    // Played by touches; once the clock runs, the back key pauses the run and closes the pause.
    LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
    int frames = 0;
    int tourSteps = 0;
    bool paused = false;
    for (; frames < MAX_RUN_FRAMES && !run->isGameOver(); ++frames) {
        engine.stepFrames(1);
        // A fresh install opens the tour over the first run: one touch per step.
        if (testsupport::firstChildOf<GameHelpLayer>(testsupport::runningScene()) != nullptr) {
            engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
            ++tourSteps;
        } else if (!paused && run->checkIsGameStart()) {
            paused = true;
            engine.pressBackAndStep();
            EXPECT_NE(testsupport::firstChildOf<PauseLayer>(testsupport::runningScene()), nullptr);
            engine.step(PANEL_SETTLE_SECONDS);
            engine.pressBackAndStep();
            engine.step(PANEL_SETTLE_SECONDS);
            EXPECT_EQ(testsupport::firstChildOf<PauseLayer>(testsupport::runningScene()), nullptr);
            EXPECT_EQ(run->getGameState(), GAME_RUNNING);
        }
        bot.play(run, LevelBot::NO_TIME_LIMIT);
    }
    EXPECT_EQ(tourSteps, 16) << "the tour has sixteen steps";
    EXPECT_TRUE(paused);
    EXPECT_TRUE(run->isGameOver()) << "still playing after " << frames << " frames";
    EXPECT_GT(bot.stats().shots, 0);
    EXPECT_GT(GameData::getInstance()->runMoney[0].getValue(), 0u);

    // The results panel slides in over the finished run; its home button leads to the menu,
    // where the back key asks for the exit dialog.
    engine.step(PANEL_SETTLE_SECONDS);
    auto* results = testsupport::firstChildOf<GameoverLayer>(testsupport::runningScene());
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->getIsReady());
    engine::MenuItemSprite* home = itemShowing(results, "btn_home_nor.png");
    ASSERT_NE(home, nullptr);
    engine.tapOnAndStep(home);
    engine.step(PANEL_SETTLE_SECONDS);
    ASSERT_NE(showing<MenuScene>(), nullptr);
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    engine.step(MENU_SETTLE_SECONDS);
    engine.pressBackAndStep();
    EXPECT_EQ(java.calls("showExitView"), 1);
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// The README's sample script from the menu to the first level: each "<seconds> tap X Y" line.
struct ReadmeTap {
    float seconds;
    float x;
    float y;
};

std::vector<ReadmeTap> readmeWalk(std::string& script) {
    std::ifstream readme(std::string(RAVELSTONE_SOURCE_DIR) + "/README.md");
    std::vector<ReadmeTap> taps;
    bool inSample = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "    # walk.txt") {
            inSample = true;
            continue;
        }
        if (!inSample) {
            continue;
        }
        if (line.rfind("    ", 0) != 0) {
            break;
        }
        script += line.substr(4) + "\n";
        std::istringstream words(line);
        ReadmeTap tap{};
        std::string command;
        if (words >> tap.seconds >> command && command == "tap" && words >> tap.x >> tap.y) {
            taps.push_back(tap);
        }
    }
    return taps;
}

TEST_F(SelectionPathTest, TheReadmesSampleWalksFromTheMenuToTheFirstLevel) {
    std::string script;
    const std::vector<ReadmeTap> taps = readmeWalk(script);
    ASSERT_EQ(taps.size(), 4u) << script;

    engine::JavaBridge::unregisterAllStaticMethods();
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    // As the program does: an input runs just before the first frame starting at or after it.
    int framesRun = 0;
    for (const ReadmeTap& tap : taps) {
        const int frame = static_cast<int>(std::ceil(tap.seconds * FRAMES_PER_SECOND - 1e-3f));
        engine.stepFrames(static_cast<unsigned int>(std::max(frame - framesRun, 0)));
        framesRun = std::max(frame, framesRun);
        engine.tap(tap.x, tap.y);
    }
    engine.stepFrames(1);
    ASSERT_NE(dynamic_cast<GameScene*>(testsupport::runningScene()), nullptr);
    const GameData* data = GameData::getInstance();
    EXPECT_EQ(data->gameMode, GAME_MODE_SINGLE);
    EXPECT_EQ(data->currentMap.getValue(), 0u);
    EXPECT_EQ(data->currentLevel.getValue(), 0u);

    e2e::ProgramRun program;
    const std::string shot = "level.png";
    const std::size_t shotAt = script.find(shot);
    ASSERT_NE(shotAt, std::string::npos);
    script.replace(shotAt, shot.size(), program.path(shot));
    ASSERT_TRUE(program.writeFile("walk.txt", script));
    EXPECT_EQ(program.run({"--headless", "--no-splash", "--save-dir", program.path("save"),
                           "--script", program.path("walk.txt")}),
              0)
        << program.errors();
    EXPECT_FALSE(program.readFile(shot).empty());
}

} // namespace
