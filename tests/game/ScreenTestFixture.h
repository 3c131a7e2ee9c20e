// ScreenTestFixture: the platform fixture for the selection screens, with a fresh main menu
// and the help dialog opened as a player opens them.
#pragma once

#include "PlatformTestFixture.h"

#include "engine/scene/Scene.h"
#include "game/app/HelpLayer.h"
#include "game/app/MenuScene.h"
#include "support/Nodes.h"

namespace screentest {

class ScreenTestFixture : public platformtest::PlatformTestFixture {
protected:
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
};

} // namespace screentest
