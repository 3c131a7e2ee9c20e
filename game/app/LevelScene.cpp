/*
 * Prepares the level grid screen: the constructor passes the picture list to the resource holder
 * before init adds the layer, and a null layer makes init fail, so a scene without its grid is
 * never reported as ready.
 */
#include "game/app/LevelScene.h"

#include "game/app/AddNewLayer.h"
#include "game/levels/LevelMapLayer.h"

SceneResources::List LevelScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{{Resource::SHEET, SceneResources::COMMON_SHEET},
             {Resource::SHEET, "res/level_scene.plist"},
             {Resource::IMAGE, "imgs/level_map_bg.png"}},
            {{Resource::SHEET, "res/level_scene.plist"},
             {Resource::IMAGE, "res/level_scene.png"},
             {Resource::IMAGE, "imgs/level_map_bg.png"}}};
}

LevelScene::LevelScene() : resources(resourceList()) {}

bool LevelScene::init() {
    return Scene::init() && addNewLayer<LevelMapLayer>(this) != nullptr;
}
