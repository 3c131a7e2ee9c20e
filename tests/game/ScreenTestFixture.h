// ScreenTestFixture: the platform fixture for the selection screens. It answers the Java
// side's methods a screen asks (boolean queries by name, counted actions), finds nodes by
// where they sit on the screen, and writes screenshots into the test output folder.
#pragma once

#include <map>
#include <string>

#include "PlatformTestFixture.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/HelpLayer.h"
#include "game/app/MenuScene.h"

namespace screentest {

class ScreenTestFixture : public platformtest::PlatformTestFixture {
protected:
    // The Java side answers `method` (a "()Z" query) with `answer`.
    void answer(const std::string& method, bool answer) {
        engine::JavaBridge::registerStaticMethod(
            PlatformHandler::JAVA_CLASS, method, "()Z",
            [answer](const engine::ValueVector&) { return engine::Value(answer); });
    }

    // Counts the calls of the Java side's "()V" action `method` in javaCalls[method].
    void countCalls(const std::string& method) {
        engine::JavaBridge::registerStaticMethod(PlatformHandler::JAVA_CLASS, method, "()V",
                                                 [this, method](const engine::ValueVector&) {
                                                     ++javaCalls[method];
                                                     return engine::Value();
                                                 });
    }

    // A fresh main menu on stage after `seconds`. A menu never replaces a menu here: the old
    // one's destruction would unload the sheet the new one shares.
    MenuScene* showMenu(float seconds) {
        engine.runScene(engine::Scene::create());
        MenuScene* menu = MenuScene::create();
        engine.runScene(menu);
        engine.step(seconds);
        return menu;
    }

    // The help dialog opened on the running scene, its zoom-in finished.
    HelpLayer* openHelp() {
        HelpLayer* help = HelpLayer::create();
        ZkExitableLayer::openOnRunningScene(help);
        engine.step(ZkExitableLayer::ZOOM_SECONDS);
        return help;
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // Where a node's anchor point is on the screen.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->convertToWorldSpaceAR(engine::Vec2::ZERO);
    }

    void tapOn(const engine::Node* node) {
        const engine::Vec2 at = onScreen(node);
        engine.tap(at.x, at.y);
    }

    // Writes the running scene as `name` into the test output folder.
    void screenshot(const std::string& name) {
        EXPECT_TRUE(engine.screenshot(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/" + name))
            << name;
    }

    std::map<std::string, int> javaCalls;
};

} // namespace screentest
