// SceneNavigation: how a screen asks for a scene change. The director applies a change at the
// start of the next frame, so a second back key or a second finger in the same frame would ask
// again: pop twice (an empty stack), or build a twin scene whose destruction unloads the
// pictures the survivor just loaded. Once a change has been asked for, every further request
// is ignored until it has taken effect; the scene to show is only built when the request is
// taken. Holds no state of its own: the director's pending change is the one record. It is the
// one place that knows the screens' classes.
#pragma once

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

class SceneNavigation {
public:
    // Whether a scene change has been asked for and not yet taken effect.
    static bool isChangePending();

    // Builds a SceneType and shows it in place of the running scene. Returns it, or nullptr
    // when a change is already pending or the scene could not be made.
    template <class SceneType> static SceneType* replaceWith() {
        if (isChangePending()) {
            return nullptr;
        }
        SceneType* scene = SceneType::create();
        if (scene != nullptr) {
            engine::Director::getInstance()->replaceScene(scene);
        }
        return scene;
    }

    // Builds a SceneType, lets `prepare` set it up, and pushes it over the running scene.
    // Returns it, or nullptr when a change is already pending or the scene could not be made.
    template <class SceneType, class Prepare> static SceneType* pushWith(Prepare prepare) {
        if (isChangePending()) {
            return nullptr;
        }
        SceneType* scene = SceneType::create();
        if (scene != nullptr) {
            prepare(scene);
            engine::Director::getInstance()->pushScene(scene);
        }
        return scene;
    }

    // Shows the given scene in place of the running one (for scenes that are not built fresh,
    // such as a singleton). Returns false when a change is already pending or scene is null.
    static bool replace(engine::Scene* scene);
    // Goes back to the scene below. Returns false when a change is already pending.
    static bool pop();

    // The screens by name, for scenes that do not know the screens' classes (the level run).
    // Each returns false when a change is already pending or the screen could not be made
    // (logged).
    static bool replaceWithMenu();
    static bool replaceWithLevelGrid();
    static bool pushStoreFromGame();
};
