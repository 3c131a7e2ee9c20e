// MenuScene: the main menu, the hub every other screen leads back to. It keeps the menu's
// pictures loaded from construction to destruction (and loads the common sheet and
// background that later screens share, which stay loaded), and stacks the menu's layers and
// the free-gold button when initialised.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

class MenuScene : public engine::Scene {
public:
    CREATE_FUNC(MenuScene)

    bool init() override;

    static SceneResources::List resourceList();

protected:
    MenuScene();

private:
    SceneResources resources;
};
