/*
 * Prepares the map carousel screen: the resource holder receives the list, with the miniatures on
 * a sheet of their own, before init adds the one layer, and init fails if the base scene or that
 * layer cannot be set up.
 */
#include "game/app/MapScene.h"

#include "game/app/AddNewLayer.h"
#include "game/maps/MapLayer.h"

SceneResources::List MapScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{{Resource::SHEET, SceneResources::COMMON_SHEET},
             {Resource::SHEET, "res/map_scene.plist"},
             {Resource::SHEET, "res/map_miniatures.plist"},
             {Resource::IMAGE, SceneResources::COMMON_BACKGROUND}},
            {{Resource::SHEET, "res/map_scene.plist"},
             {Resource::SHEET, "res/map_miniatures.plist"},
             {Resource::IMAGE, "res/map_scene.png"},
             {Resource::IMAGE, "res/map_miniatures.png"}}};
}

MapScene::MapScene() : resources(resourceList()) {}

bool MapScene::init() {
    return Scene::init() && addNewLayer<MapLayer>(this) != nullptr;
}
