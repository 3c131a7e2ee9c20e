/*
 * Stacks the store layer and then the free-gold layer on one scene, and gives up initialising if
 * either cannot be added. Leaving the stage is where the store hands control back: the recorded
 * opener decides whether a waiting game moves on to its next level.
 */
#include "game/app/StoreScene.h"

#include "game/app/AddNewLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/platform/FreeGoldLayer.h"
#include "game/store/ItemInfoPanel.h"
#include "game/store/StoreLayer.h"

SceneResources::List StoreScene::resourceList() {
    using Resource = SceneResources::Resource;
    // The common sheet and background are loaded but not removed, so they stay cached after the
    // store closes. Each store sheet is removed as frames and again as a texture.
    return {{{Resource::SHEET, SceneResources::COMMON_SHEET},
             {Resource::SHEET, "res/store_scene.plist"},
             {Resource::SHEET, "res/store_car.plist"},
             {Resource::IMAGE, SceneResources::COMMON_BACKGROUND}},
            {{Resource::SHEET, "res/store_scene.plist"},
             {Resource::SHEET, "res/store_car.plist"},
             {Resource::IMAGE, "res/store_scene.png"},
             {Resource::IMAGE, "res/store_car.png"}}};
}

StoreScene::StoreScene() : resources(resourceList()) {}

bool StoreScene::init() {
    if (!Scene::init() || !addNewLayer<StoreLayer>(this)) {
        return false;
    }
    FreeGoldLayer* freeGold = addNewLayer<FreeGoldLayer>(this);
    if (freeGold == nullptr) {
        return false;
    }
    freeGold->setBtnPosition(FreeGoldLayer::buttonSpot());
    return true;
}

void StoreScene::onExit() {
    if (fromWhere == FROM_GAME) {
        if (GameScene* game = GameScene::getExistingInstance()) {
            game->nextLevel();
        }
    }
    ItemInfoPanel::releaseInstance();
    Scene::onExit();
}
