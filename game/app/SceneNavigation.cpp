/*
 * Passes scene changes to the director, but only while none is pending; a false result means that
 * the director was not asked for anything.
 */
#include "game/app/SceneNavigation.h"

bool SceneNavigation::isChangePending() {
    return engine::Director::getInstance()->isSceneChangePending();
}

bool SceneNavigation::replace(engine::Scene* scene) {
    if (isChangePending() || scene == nullptr) {
        return false;
    }
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}

bool SceneNavigation::pop() {
    if (isChangePending()) {
        return false;
    }
    engine::Director::getInstance()->popScene();
    return true;
}
