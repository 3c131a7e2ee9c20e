// MenuMainLayer: the main menu's central content (title, start and store buttons). Empty until that
// screen is built; the scene already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class MenuMainLayer : public engine::Layer {
public:
    CREATE_FUNC(MenuMainLayer)

protected:
    MenuMainLayer() = default;
};
