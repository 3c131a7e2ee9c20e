// StoreScene: the store, pushed over the screen that opens it and popped when left. It keeps
// the store's pictures loaded from construction to destruction, stacks the store layer and
// the free-gold button when initialised, and remembers where it was opened from.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

#include <cstdint>

enum FROM_WHERE_RNTER_STORE : int32_t {
    FROM_MAIN_MENU = 0,
    FROM_LEVEL_MAP = 1,
    FROM_GAME = 2,
};

class StoreScene : public engine::Scene {
public:
    CREATE_FUNC(StoreScene)

    bool init() override;
    // Every opener calls this right after creating the scene, before pushing it.
    void gotoStore(FROM_WHERE_RNTER_STORE from) { fromWhere = from; }
    FROM_WHERE_RNTER_STORE getFromWhere() const { return fromWhere; }
    // Leaving a store opened between two levels of a run starts the next level; leaving lets go
    // of the item information panel.
    void onExit() override;

    static SceneResources::List resourceList();

protected:
    StoreScene();

private:
    SceneResources resources;
    FROM_WHERE_RNTER_STORE fromWhere = FROM_MAIN_MENU;
};
