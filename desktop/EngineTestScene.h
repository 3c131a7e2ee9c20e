// EngineTestScene: a small scene that shows the engine at work until the game's own start-up
// replaces it: a stretched background, outlined text, a spinning tinted picture, a radial
// progress sweep, a button, and a star burst wherever the screen is touched. The back key
// (Escape) quits.
#pragma once

#include "engine/scene/Scene.h"

class EngineTestScene : public engine::Scene {
public:
    CREATE_FUNC(EngineTestScene)

    bool init() override;

protected:
    EngineTestScene() = default;

private:
    void burstAt(const engine::Vec2& point);
};
