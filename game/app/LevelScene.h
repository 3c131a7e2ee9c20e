// LevelScene: the grid screen where a level of the current map is chosen. It keeps its pictures
// loaded from construction to destruction and fills itself with its one layer when initialised.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

class LevelScene : public engine::Scene {
public:
    CREATE_FUNC(LevelScene)

    bool init() override;

    static SceneResources::List resourceList();

protected:
    LevelScene();

private:
    SceneResources resources;
};
