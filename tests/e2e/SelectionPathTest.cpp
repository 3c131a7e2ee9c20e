// Walks the player's path from a fresh install by touches and the back key alone: the splash,
// the main menu, single-player mode, the first map, its first level and a level run played by
// the level check's scripted player. The README's sample walk is replayed too, in process and
// by the real program.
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

class SelectionPathTest : public testsupport::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        engine::JavaBridge::unregisterAllStaticMethods();
        engine::JavaBridge::registerStaticMethod(
            PlatformHandler::JAVA_CLASS, "isShowSplashScene", "()Z",
            [](const engine::ValueVector&) { return engine::Value(true); });
    }

    void TearDown() override {
        engine::JavaBridge::unregisterAllStaticMethods();
        GameStateTest::TearDown();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    template <class LayerType> static LayerType* layerOf(engine::Scene* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<LayerType*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }

    void tapOn(const engine::Node* node) {
        const engine::Vec2 at = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
        engine.tap(at.x, at.y);
        engine.stepFrames(1);
    }

    GameApplication application;
};

TEST_F(SelectionPathTest, FromTheSplashToAPlayedFirstLevel) {
    engine::Director::getInstance()->reset();
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    engine.stepFrames(1);
    ASSERT_NE(dynamic_cast<SplashScene*>(running()), nullptr);

    engine.step(SPLASH_SECONDS);
    auto* menu = dynamic_cast<MenuScene*>(running());
    ASSERT_NE(menu, nullptr);
    engine.step(MENU_SETTLE_SECONDS);
    tapOn(layerOf<MenuMainLayer>(menu)->getStartButton());

    auto* modes = dynamic_cast<GameModelScene*>(running());
    ASSERT_NE(modes, nullptr);
    // The first mode button is the single-player one.
    tapOn(layerOf<GameModelLayer>(modes)->getModeMenu()->getChildren().at(0));
    ASSERT_NE(dynamic_cast<MapScene*>(running()), nullptr);
    EXPECT_EQ(GameData::getInstance()->gameMode, GAME_MODE_SINGLE);

    // A fresh install opens the carousel on the first map, the only one open.
    engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
    engine.stepFrames(1);
    auto* levels = dynamic_cast<LevelScene*>(running());
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), 0u);

    StoreView* grid = layerOf<LevelMapLayer>(levels)->getStoreView();
    tapOn(grid->getItems().at(0));
    GameScene* run = dynamic_cast<GameScene*>(running());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 0u);

    LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
    int frames = 0;
    int tourSteps = 0;
    for (; frames < MAX_RUN_FRAMES && !run->isGameOver(); ++frames) {
        engine.stepFrames(1);
        // A fresh install opens the tour over the first run: one touch per step.
        if (testsupport::firstChildOf<GameHelpLayer>(running()) != nullptr) {
            engine.tap(WINDOW_CENTRE_X, WINDOW_CENTRE_Y);
            ++tourSteps;
        }
        bot.play(run, LevelBot::NO_TIME_LIMIT);
    }
    EXPECT_EQ(tourSteps, max_step);
    EXPECT_TRUE(run->isGameOver()) << "still playing after " << frames << " frames";
    EXPECT_GT(bot.stats().shots, 0);
    EXPECT_GT(GameData::getInstance()->runMoney[0].getValue(), 0u);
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
    ASSERT_NE(dynamic_cast<GameScene*>(running()), nullptr);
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
