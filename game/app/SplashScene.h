// SplashScene: the notice screen the game may open with (the Java side decides). It stays
// 3.5 s from entering the stage and then replaces itself with the main menu; it cannot be
// skipped. It loads its badge picture on use and removes it from the texture cache when
// destroyed.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Scene.h"
#include "game/navigation/SceneResources.h"

class SplashScene : public engine::Scene {
public:
    static constexpr float SHOW_SECONDS = 3.5f;

    CREATE_FUNC(SplashScene)

    bool init() override;
    void onEnter() override;
    void showEndCallback();

    static SceneResources::List resourceList();

protected:
    SplashScene();

private:
    SceneResources resources;
};
