/*
 * Fills the layer's rectangle with one untextured quad. The colour is stored as node colour and
 * opacity at init and read back through getDisplayedFill() at draw time, so later changes to
 * either show without further work.
 */
#include "engine/scene/LayerColor.h"

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new (std::nothrow) LayerColor();
    return autoreleaseIfInitialised(layer, layer && layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    return autoreleaseIfInitialised(layer, layer && layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    // Fully transparent, so a layer made by the plain create() draws nothing until its opacity is
    // raised.
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call names Layer explicitly: init() is overridden here and leads back to this method, so
    // a virtual call would recurse without end.
    if (!Layer::init()) {
        return false;
    }
    setColor(color.rgb());
    setOpacity(color.a);
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
    // Replaces the window size that Layer::init() has just set, so it must come after it.
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getDisplayedFill() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    const Color4B fill = getDisplayedFill();
    if (renderer == nullptr || fill.a == 0) {
        return;
    }
    const Size& size = getContentSize();
    const Vec2 corners[Renderer::QUAD_CORNERS] = {
        {0.0f, 0.0f}, {size.width, 0.0f}, {0.0f, size.height}, {size.width, size.height}};
    TexturedVertex quad[Renderer::QUAD_CORNERS];
    for (int i = 0; i < Renderer::QUAD_CORNERS; ++i) {
        quad[i] = {worldTransform.apply(corners[i]), fill, Vec2::ZERO};
    }
    renderer->drawQuad(nullptr, quad, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace engine
