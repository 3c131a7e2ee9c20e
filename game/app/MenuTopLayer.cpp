/*
 * Creates the menu node and fails init when either the base layer or that node cannot be made.
 */
#include "game/app/MenuTopLayer.h"

#include "engine/scene/Menu.h"

bool MenuTopLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    topMenu = engine::Menu::create();
    if (topMenu == nullptr) {
        return false;
    }
    topMenu->setPosition(engine::Vec2::ZERO);
    addChild(topMenu);
    return true;
}
