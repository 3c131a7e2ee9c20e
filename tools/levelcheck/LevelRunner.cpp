#include "tools/levelcheck/LevelRunner.h"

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
#include "tools/levelcheck/HeadlessHost.h"
#include "tools/levelcheck/ShotPlanner.h"

namespace {

// The run waits this long past its level time for the scene to end it, in case it is
// held (for example by a panel) before giving up on it.
constexpr int kGraceSeconds = 30;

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
    result.fieldValue = fieldValue(scene, setup);
    result.target = static_cast<int>(GameData::getInstance()->levelTarget.getValue());

    const int frameRate = static_cast<int>(1.0f / HeadlessHost::FRAME_SECONDS + 0.5f);
    const int limit = LEVEL_SECONDS[setup.map] * frameRate;
    const int giveUp = limit + kGraceSeconds * frameRate;
    int elapsed = 0;
    int frames = 0;
    while (!scene->isGameOver() && frames < giveUp) {
        host.stepFrame();
        ++frames;
        if (scene->isGameOver()) {
            break;
        }
        if (scene->checkIsGameStart() && scene->getGameState() == GAME_RUNNING) {
            ++elapsed;
        }
        if (elapsed >= limit) {
            scene->gameOver();
            break;
        }
        bot.play(scene, limit - elapsed);
    }

    const GameData* data = GameData::getInstance();
    result.money = static_cast<int>(data->runMoney[0].getValue());
    result.secondMoney = static_cast<int>(data->runMoney[1].getValue());
    const int earned =
        setup.mode == GAME_MODE_DOUBLE_PK ? result.money + result.secondMoney : result.money;
    result.reached = earned >= result.target;
    result.cleared = scene->getMainLayer()->isNoGoods();
    result.seconds = static_cast<float>(elapsed) * HeadlessHost::FRAME_SECONDS;
    result.stats = bot.stats();
    leaveScene();
    return result;
}

void LevelRunner::leaveScene() {
    // The old scene must be gone before the next one loads its sheets: its destruction
    // unloads the sheets it loaded.
    bot.reset();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    GameScene::releaseInstance();
    host.stepFrame();
}
