// GameModelScene: the screen where the play mode is chosen. It keeps its pictures loaded from
// construction to destruction and fills itself with its one layer when initialised.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

class GameModelScene : public engine::Scene {
public:
    CREATE_FUNC(GameModelScene)

    bool init() override;

    static SceneResources::List resourceList();

protected:
    GameModelScene();

private:
    SceneResources resources;
};
