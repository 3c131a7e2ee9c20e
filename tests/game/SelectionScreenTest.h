// SelectionScreenTest: a fresh game state with the common sheet loaded, as the main menu leaves
// it for the mode, map and level screens, and a finger dragged in steps.
#pragma once

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameRunTest.h"
#include "support/Nodes.h"

namespace selectiontest {

class SelectionScreenTest : public testsupport::GameRunTest {
protected:
    // Runs the scene that `make` creates after the one running has gone, so that a screen
    // replacing a twin of itself does not lose the pictures the twin's destruction unloads.
    template <class Make> void runAfresh(Make make) {
        if (director()->getRunningScene() != nullptr) {
            engine.runScene(engine::Scene::create());
        }
        engine.runScene(make());
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Finger 0 goes down at (x, y), moves by dx in `steps` equal moves, and lifts, without a
    // frame in between.
    void drag(float x, float y, float dx, int steps = 10) {
        engine.touchDown(0, x, y);
        for (int i = 1; i <= steps; ++i) {
            engine.touchMove(0, x + dx * static_cast<float>(i) / static_cast<float>(steps), y);
        }
        engine.touchUp(0, x + dx, y);
    }
};

} // namespace selectiontest
