// HudFixture: a level run fixture that enters the game scene the way the level grid does and
// lets its start panel play out, then reaches the heads-up layers and panels of the run,
// with the shared helpers for touches, screenshots and the running scene.
// RecordingHost stands in for the run where a layer is tested on its own.
#pragma once

#include "LevelRunFixture.h"

#include "game/gameplay/GameScene.h"
#include "game/hud/GameBottomLayer.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/GameoverLayer.h"
#include "support/LevelRunEntry.h"
#include "support/Nodes.h"

namespace hudtest {

// How long a panel takes to slide in or out, with a frame to spare.
inline constexpr float kSlideSeconds = 0.6f;

class RecordingHost : public GameRunHost {
public:
    int getGameState() const override { return state; }
    bool checkIsGameStart() const override { return started; }
    void gamePause() override { ++pauses; }
    void gameResume() override { ++resumes; }
    void gameOver() override { ++gameOvers; }
    void restartGame() override { ++restarts; }
    void showStoreScene() override { ++stores; }
    void backToMenuScene() override { ++menus; }
    bool propBombHandler() override {
        ++bombs;
        return bombFinds;
    }

    int state = GAME_RUNNING;
    bool started = true;
    bool bombFinds = true;
    int pauses = 0;
    int resumes = 0;
    int gameOvers = 0;
    int restarts = 0;
    int stores = 0;
    int menus = 0;
    int bombs = 0;
};

class HudFixture : public levelrun::LevelRunFixture {
protected:
    GameScene* enterScene(unsigned int map = 0, unsigned int level = 0,
                          int mode = GAME_MODE_SINGLE) {
        scene = testsupport::enterLevelRun(
            engine, {map, level, mode, data()->equippedCar.getValue(), data()->showTeach});
        return scene;
    }

    GameScene* enterRunningScene(unsigned int map = 0, unsigned int level = 0,
                                 int mode = GAME_MODE_SINGLE) {
        enterScene(map, level, mode);
        playStartPanel();
        return scene;
    }

    GameTopLayer* top() const { return scene->getTopLayer(); }
    GameBottomLayer* bottom() const { return scene->getBottomLayer(); }
    static engine::Node* openPanel() {
        return testsupport::runningScene()->getChildByTag(testsupport::PANEL_TAG);
    }
    template <class T> static T* panelOf() { return testsupport::runningLayer<T>(); }

    // The run's results: money in the first purse, then the clock ends the run at once.
    void endRunWith(unsigned int money) {
        data()->runMoney[0] = ZkEncryptData(money);
        data()->dataChanged();
        scene->gameOver();
    }

    GameScene* scene = nullptr;
};

} // namespace hudtest
