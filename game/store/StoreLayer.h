// StoreLayer: the store's wallet, tabs and item tiles. Empty until that screen is built; the scene
// already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class StoreLayer : public engine::Layer {
public:
    CREATE_FUNC(StoreLayer)

protected:
    StoreLayer() = default;
};
