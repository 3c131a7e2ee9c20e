// MapLayer: the carousel of the four maps. Empty until that screen is built; the scene already adds
// it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class MapLayer : public engine::Layer {
public:
    CREATE_FUNC(MapLayer)

protected:
    MapLayer() = default;
};
