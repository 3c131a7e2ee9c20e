/*
 * Passes scene changes to the director, one at a time: while a change is pending, a request is
 * refused rather than queued. The named screens are built through the header's templates, so a
 * refused request builds nothing.
 */
#include "game/navigation/SceneNavigation.h"

#include "engine/base/Log.h"
#include "game/app/LevelScene.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"

namespace {

// Whether the screen was made; one that could not be is logged.
bool made(const engine::Scene* scene, const char* what) {
    if (scene == nullptr) {
        engine::log("SceneNavigation: %s could not be built", what);
    }
    return scene != nullptr;
}

} // namespace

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

bool SceneNavigation::replaceWithMenu() {
    // The pending check comes first because replaceWith() also returns null for a refused request,
    // and made() would then log that the screen could not be built.
    return !isChangePending() && made(replaceWith<MenuScene>(), "the menu");
}

bool SceneNavigation::replaceWithLevelGrid() {
    return !isChangePending() && made(replaceWith<LevelScene>(), "the level grid");
}

bool SceneNavigation::pushStoreFromGame() {
    // The store is told where it was opened from before it is pushed.
    return !isChangePending() &&
           made(pushWith<StoreScene>([](StoreScene* store) { store->gotoStore(FROM_GAME); }),
                "the store");
}
