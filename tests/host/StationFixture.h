// StationFixture: a live level run of the first level in a chosen mode, for the tests of the
// desktop's bindings that fire the stations, and which station's claw has left its swing.
#pragma once

#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "support/GameRunTest.h"
#include "support/LevelRunEntry.h"

#include <gtest/gtest.h>

namespace hosttest {

enum Fired { NONE, LEFT, RIGHT };

class StationFixture : public testsupport::GameRunTest {
protected:
    // Long enough for any start panel to finish.
    static constexpr int MAX_FRAMES_TO_START = 60 * 10;

    // The run scene of map 0, level 0 in `mode`, on stage; the start panel still showing.
    GameScene* openLevel(int mode) {
        GameScene::releaseInstance();
        return testsupport::enterLevelRun(engine, {.mode = mode});
    }

    void waitForTheRun(const GameScene* scene) {
        for (int frame = 0; frame < MAX_FRAMES_TO_START; ++frame) {
            if (scene->getMainLayer()->isLevelRunning()) {
                return;
            }
            engine.stepFrames(1);
        }
        FAIL() << "the run never went live";
    }

    GameScene* openLiveLevel(int mode) {
        GameScene* scene = openLevel(mode);
        waitForTheRun(scene);
        return scene;
    }

    // Which station's claw has left its swing (the left-most station first).
    static Fired fired(const GameScene* scene) {
        for (const Player* station : scene->getMainLayer()->getPlayers()) {
            if (station->getHooks().front()->getHookState() != HOOK_SWING) {
                return station->getTouchRect().getMinX() == 0.0f ? LEFT : RIGHT;
            }
        }
        return NONE;
    }
};

} // namespace hosttest
