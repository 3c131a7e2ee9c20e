/*
 * Plays a level from a prepared GameData to a filled LevelResult. The order matters: random seed
 * and game data first, then the scene built from them, then the frame loop, then the readings, and
 * only at the end the release of the scene. Each pass of the loop steps the host once and then
 * lets the bot act on the new state, unless an unlock panel has to be closed first.
 */
#include "tools/levelcheck/LevelRunner.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/GameoverLayer.h"
#include "game/maps/Unlock.h"
#include "tools/levelcheck/HeadlessHost.h"
#include "tools/levelcheck/ShotPlanner.h"

namespace {

// The run waits this long past its level time for the game to end it, in case it is held
// (for example by a panel) before giving up on it.
constexpr int kGraceSeconds = 30;

// A finger the bot never uses (it has one per station).
constexpr int kPanelFinger = 9;

// Looks only at the scene's direct children; a panel nested deeper would not be found.
bool hasUnlockPanel(const engine::Scene* running) {
    return std::any_of(
        running->getChildren().begin(), running->getChildren().end(),
        [](const engine::Node* child) { return dynamic_cast<const Unlock*>(child); });
}

// Uses the planner's prices, so the figure agrees with what the bot aims for. Pays are summed as
// floats and cut to a whole number once at the end, so fractions from several lucky bags add up
// first.
int fieldValue(const GameScene* scene, const LevelSetup& setup) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ShotPlanner planner(window.width, window.height, HeadlessHost::FRAME_SECONDS);
    planner.observe(scene->getMainLayer(), setup.map, setup.machine == Player::STONE_TO_GOLD_CAR,
                    false);
    float total = 0.0f;
    for (const ShotPlanner::FieldItem& item : planner.items()) {
        if (item.contact == ShotPlanner::Contact::CATCH) {
            total += item.pay;
        }
    }
    return static_cast<int>(total);
}

} // namespace

LevelRunner::LevelRunner(HeadlessHost& host)
    : host(host), bot(host.input(), HeadlessHost::FRAME_SECONDS) {
    bot.setClearField(true);
}

// Must run before the scene is created. The map set here is also the one the bot reads back when
// it prices stones, and the machine number is used directly as an index into carOwned.
void LevelRunner::prepareGameState(const LevelSetup& setup) {
    GameData* data = GameData::getInstance();
    data->currentMap = ZkEncryptData(static_cast<uint32_t>(setup.map));
    data->currentLevel = ZkEncryptData(static_cast<uint32_t>(setup.level));
    data->carOwned[static_cast<size_t>(setup.machine)] = ZkEncryptData(1u);
    data->equippedCar = ZkEncryptData(static_cast<uint32_t>(setup.machine));
    data->gameMode = setup.mode;
    data->showTeach = false;
}

LevelResult LevelRunner::play(const LevelSetup& setup) {
    // Seeded before the scene is built, so whatever draws from std::rand while building or playing
    // repeats for the same seed.
    std::srand(setup.seed);
    prepareGameState(setup);
    bot.reset();

    engine::Director* director = engine::Director::getInstance();
    GameScene* scene = GameScene::getInstance();
    if (director->getRunningScene() != nullptr) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }

    LevelResult result;
    result.setup = setup;
    // Taken before the first frame is stepped, while nothing has been pulled in yet.
    result.fieldValue = fieldValue(scene, setup);
    result.target = static_cast<int>(GameData::getInstance()->levelTarget.getValue());

    // The half rounds to the nearest whole rate; a quotient just under 60 would otherwise be cut
    // to 59.
    const int frameRate = static_cast<int>(1.0f / HeadlessHost::FRAME_SECONDS + 0.5f);
    const auto map = static_cast<std::size_t>(setup.map);
    // A map outside the table gets 0 seconds, which leaves only the grace period.
    const int levelSeconds =
        map < GameTopLayer::LEVEL_SECONDS.size() ? GameTopLayer::LEVEL_SECONDS[map] : 0;
    // A level of 60 seconds is given up after (60 + 30) * 60 = 5400 frames.
    const int giveUp = (levelSeconds + kGraceSeconds) * frameRate;
    GameTopLayer* clock = scene->getTopLayer();
    const engine::Size window = director->getWinSize();
    int frames = 0;
    while (!scene->isGameOver() && frames < giveUp) {
        host.stepFrame();
        ++frames;
        // The step may have ended the run, and the bot must not tap on the results.
        if (scene->isGameOver()) {
            break;
        }
        // The fourth gem of a map opens the next one with a panel over the paused run; a
        // touch closes it, as a player would.
        if (hasUnlockPanel(director->getRunningScene())) {
            const engine::Vec2 centre(window.width / 2.0f, window.height / 2.0f);
            host.input().touchBegan(kPanelFinger, centre);
            host.input().touchEnded(kPanelFinger, centre);
            continue;
        }
        // The clock counts only once the game has started: 12.5 seconds left are 750 frames.
        // Before that the bot merely follows the hooks.
        const int framesLeft =
            scene->checkIsGameStart()
                ? static_cast<int>(clock->getRemainingSeconds() * static_cast<float>(frameRate))
                : LevelBot::NO_TIME_LIMIT;
        bot.play(scene, framesLeft);
    }
    // False when the loop gave up and no results panel is showing.
    result.endedInResults = director->getRunningScene()->getChildByTag(GAME_PANEL_TAG) != nullptr;

    const GameData* data = GameData::getInstance();
    result.money = static_cast<int>(data->runMoney[0].getValue());
    result.secondMoney = static_cast<int>(data->runMoney[1].getValue());
    const int earned =
        setup.mode == GAME_MODE_DOUBLE_PK ? result.money + result.secondMoney : result.money;
    result.reached = earned >= result.target;
    result.cleared = scene->getMainLayer()->isNoGoods();
    result.seconds = static_cast<float>(levelSeconds) - clock->getRemainingSeconds();
    // Copied now because leaveScene() resets the bot's counts. The readings from the scene above
    // also have to come before it.
    result.stats = bot.stats();
    leaveScene();
    return result;
}

// The bot goes first because its references would keep the old hooks alive beyond their scene. An
// empty scene then takes the place of the level, the singleton is released and one frame is
// stepped.
void LevelRunner::leaveScene() {
    // The old scene must be gone before the next one loads its sheets: its destruction
    // unloads the sheets it loaded.
    bot.reset();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    GameScene::releaseInstance();
    host.stepFrame();
}
