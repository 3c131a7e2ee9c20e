// MapScene: the carousel screen where a map is chosen. It keeps its pictures loaded from
// construction to destruction and fills itself with its one layer when initialised.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

class MapScene : public engine::Scene {
public:
    CREATE_FUNC(MapScene)

    bool init() override;

    static SceneResources::List resourceList();

protected:
    MapScene();

private:
    SceneResources resources;
};
