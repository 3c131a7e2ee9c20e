// LayerColor: a layer filled with one colour, alpha included; by default it covers the whole
// window. The colour's RGB is the node colour and its alpha the node opacity, so both fade
// and cascade like any node's.
#pragma once

#include "engine/base/Color4B.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    // The fill as drawn: displayed colour and displayed opacity.
    Color4B getDisplayedFill() const;

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

protected:
    LayerColor() = default;
};

} // namespace engine
