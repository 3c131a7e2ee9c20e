// SelectionScreenTest: a fresh game state with the common sheet loaded, as the main menu leaves
// it for the mode, map and level screens, and helpers to find a screen's layer, to drag a
// finger in steps and to write a screenshot into the test output folder.
#pragma once

#include <string>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameStateTest.h"

namespace selectiontest {

class SelectionScreenTest : public testsupport::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/comm.plist");
    }

    // Runs the scene that `make` creates after the one running has gone, so that a screen
    // replacing a twin of itself does not lose the pictures the twin's destruction unloads.
    template <class Make> void runAfresh(Make make) {
        if (director()->getRunningScene() != nullptr) {
            engine.runScene(engine::Scene::create());
        }
        engine.runScene(make());
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // The first child of the running scene that is a LayerType, or nullptr.
    template <class LayerType> static LayerType* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<LayerType*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }

    // Finger 0 goes down at (x, y), moves by dx in `steps` equal moves, and lifts, without a
    // frame in between.
    void drag(float x, float y, float dx, int steps = 10) {
        engine.touchDown(0, x, y);
        for (int i = 1; i <= steps; ++i) {
            engine.touchMove(0, x + dx * static_cast<float>(i) / static_cast<float>(steps), y);
        }
        engine.touchUp(0, x + dx, y);
    }

    void screenshot(const std::string& name) {
        EXPECT_TRUE(engine.screenshot(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/" + name));
    }
};

} // namespace selectiontest
