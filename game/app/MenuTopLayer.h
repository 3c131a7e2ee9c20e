// MenuTopLayer: the main menu's top layer. It holds one empty menu at the origin and shows
// nothing.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}

class MenuTopLayer : public engine::Layer {
public:
    CREATE_FUNC(MenuTopLayer)

    bool init() override;

    engine::Menu* getTopMenu() const { return topMenu; }

protected:
    MenuTopLayer() = default;

private:
    engine::Menu* topMenu = nullptr;
};
