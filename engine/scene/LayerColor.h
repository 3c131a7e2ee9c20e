// LayerColor: a layer filled with one colour, alpha included; by default it covers the whole
// window. The colour's RGB is the node colour and its alpha the node opacity, so both fade like
// any node's and take what a parent cascades. The fill is its own, though: the layer passes
// neither on, so a translucent black backdrop does not darken the panel built on it.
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
