// LevelMapLayer: the grid of the current map's levels. Empty until that screen is built; the scene
// already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class LevelMapLayer : public engine::Layer {
public:
    CREATE_FUNC(LevelMapLayer)

protected:
    LevelMapLayer() = default;
};
