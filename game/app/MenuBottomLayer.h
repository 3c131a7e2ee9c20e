// MenuBottomLayer: the main menu's bottom bar (music, help, rate, more games, about). Empty until
// that screen is built; the scene already adds it in its place.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

class MenuBottomLayer : public engine::Layer {
public:
    CREATE_FUNC(MenuBottomLayer)

protected:
    MenuBottomLayer() = default;
};
