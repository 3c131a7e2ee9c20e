#include "game/app/MapScene.h"

#include "game/maps/MapLayer.h"

SceneResources::List MapScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {
        {{Resource::SHEET, "res/map_scene.plist"}, {Resource::SHEET, "res/map_miniatures.plist"}},
        {{Resource::SHEET, "res/map_scene.plist"},
         {Resource::SHEET, "res/map_miniatures.plist"},
         {Resource::IMAGE, "res/map_scene.png"},
         {Resource::IMAGE, "res/map_miniatures.png"}}};
}

MapScene::MapScene() : resources(resourceList()) {}

bool MapScene::init() {
    if (!Scene::init()) {
        return false;
    }
    MapLayer* layer = MapLayer::create();
    if (layer == nullptr) {
        return false;
    }
    addChild(layer);
    return true;
}
