/*
 * Assembles the main menu from four layers once the constructor has passed on the picture list.
 * The layer with the background is added first and the free-gold layer last.
 */
#include "game/app/MenuScene.h"

#include "game/app/AddNewLayer.h"
#include "game/app/MenuBottomLayer.h"
#include "game/app/MenuMainLayer.h"
#include "game/app/MenuTopLayer.h"
#include "game/platform/FreeGoldLayer.h"

SceneResources::List MenuScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{{Resource::SHEET, SceneResources::COMMON_SHEET},
             {Resource::SHEET, "res/menu_scene.plist"},
             {Resource::IMAGE, "imgs/menu_bg.png"},
             {Resource::IMAGE, SceneResources::COMMON_BACKGROUND}},
            {{Resource::SHEET, "res/menu_scene.plist"},
             {Resource::IMAGE, "res/menu_scene.png"},
             {Resource::IMAGE, "imgs/menu_bg.png"}}};
}

MenuScene::MenuScene() : resources(resourceList()) {}

// The chain stops at the first layer that cannot be made, and init then fails.
bool MenuScene::init() {
    if (!Scene::init() || !addNewLayer<MenuMainLayer>(this) ||
        !addNewLayer<MenuBottomLayer>(this) || !addNewLayer<MenuTopLayer>(this)) {
        return false;
    }
    FreeGoldLayer* freeGold = addNewLayer<FreeGoldLayer>(this);
    if (freeGold == nullptr) {
        return false;
    }
    // The layer does not get its button's place from being added, so the scene sets it here.
    freeGold->setBtnPosition(FreeGoldLayer::buttonSpot());
    return true;
}
