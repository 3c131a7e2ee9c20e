// enterLevelRun: a level run entered the way the level grid enters it, for a map, a level, a
// play mode and a machine: the game state names them (the machine owned and equipped, the
// tutorial seen unless asked for) and the level run scene becomes the running scene. The
// start panel then plays for START_PANEL_SECONDS before the clock runs.
#pragma once

#include "support/HeadlessEngine.h"

#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace testsupport {

inline constexpr float START_PANEL_SECONDS = 3.0f;

struct LevelRun {
    unsigned int map = 0;
    unsigned int level = 0;
    int mode = GAME_MODE_SINGLE;
    unsigned int machine = 0;
    bool tutorial = false;
};

inline GameScene* enterLevelRun(HeadlessEngine& engine, const LevelRun& run) {
    GameData* data = GameData::getInstance();
    data->currentMap = ZkEncryptData(run.map);
    data->currentLevel = ZkEncryptData(run.level);
    data->gameMode = run.mode;
    data->carOwned[run.machine] = ZkEncryptData(1u);
    data->equippedCar = ZkEncryptData(run.machine);
    data->showTeach = run.tutorial;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) {
        engine.runScene(scene);
    }
    return scene;
}

// Lets the start panel play out (with a frame to spare), so the run's clock is running.
inline void playStartPanel(HeadlessEngine& engine) {
    engine.step(START_PANEL_SECONDS + 0.1f);
}

} // namespace testsupport
