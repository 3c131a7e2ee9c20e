/*
 * Prepares the mode selection screen: the constructor hands the picture list to the resource
 * holder before init runs, and init then fails if either the base scene or the one layer cannot be
 * set up.
 */
#include "game/app/GameModelScene.h"

#include "game/app/AddNewLayer.h"
#include "game/app/GameModelLayer.h"

SceneResources::List GameModelScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{{Resource::SHEET, SceneResources::COMMON_SHEET},
             {Resource::SHEET, "res/mode_scene.plist"},
             {Resource::IMAGE, SceneResources::COMMON_BACKGROUND}},
            {{Resource::SHEET, "res/mode_scene.plist"}, {Resource::IMAGE, "res/mode_scene.png"}}};
}

GameModelScene::GameModelScene() : resources(resourceList()) {}

bool GameModelScene::init() {
    return Scene::init() && addNewLayer<GameModelLayer>(this) != nullptr;
}
