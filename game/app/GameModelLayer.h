// GameModelLayer: the three play-mode buttons and the back button. Empty until that screen is
// built; the scene already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class GameModelLayer : public engine::Layer {
public:
    CREATE_FUNC(GameModelLayer)

protected:
    GameModelLayer() = default;
};
