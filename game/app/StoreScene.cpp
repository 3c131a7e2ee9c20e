#include "game/app/StoreScene.h"

#include "engine/core/Director.h"
#include "game/gameplay/GameScene.h"
#include "game/platform/FreeGoldLayer.h"
#include "game/store/StoreLayer.h"

SceneResources::List StoreScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{{Resource::SHEET, "res/store_scene.plist"}, {Resource::SHEET, "res/store_car.plist"}},
            {{Resource::SHEET, "res/store_scene.plist"},
             {Resource::SHEET, "res/store_car.plist"},
             {Resource::IMAGE, "res/store_scene.png"},
             {Resource::IMAGE, "res/store_car.png"}}};
}

StoreScene::StoreScene() : resources(resourceList()) {}

bool StoreScene::init() {
    if (!Scene::init()) {
        return false;
    }
    StoreLayer* store = StoreLayer::create();
    FreeGoldLayer* freeGold = FreeGoldLayer::create();
    if (store == nullptr || freeGold == nullptr) {
        return false;
    }
    addChild(store);
    addChild(freeGold);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    freeGold->setBtnPosition(engine::Vec2(window.width * FreeGoldLayer::BUTTON_SPOT,
                                          window.height * FreeGoldLayer::BUTTON_SPOT));
    return true;
}

void StoreScene::onExit() {
    if (fromWhere == FROM_GAME) {
        if (GameScene* game = GameScene::getExistingInstance()) {
            game->nextLevel();
        }
    }
    Scene::onExit();
}
