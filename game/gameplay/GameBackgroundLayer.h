// GameBackgroundLayer: the picture of the current map behind the play field, one full-window
// sprite centred on the window. The level run scene puts it behind every other layer. The layer
// owns its sprite.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class GameBackgroundLayer : public engine::Layer {
public:
    CREATE_FUNC(GameBackgroundLayer)

    // The background picture of each map.
    static const char* backgroundFileForMap(unsigned int map);

    bool init() override;

    engine::Sprite* getSprite() const { return sprite; }

private:
    GameBackgroundLayer() = default;

    engine::Sprite* sprite = nullptr;
};
