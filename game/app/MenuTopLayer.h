// MenuTopLayer: the main menu's top strip (the player's gold). Empty until that screen is built;
// the scene already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class MenuTopLayer : public engine::Layer {
public:
    CREATE_FUNC(MenuTopLayer)

protected:
    MenuTopLayer() = default;
};
