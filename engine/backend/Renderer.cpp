/*
 * Keeps the design-to-output mapping and the clipping state, and gives drawing a do-nothing
 * default for subclasses to override. Either size setter recomputes the two scales and toPixels
 * applies them, so a clip set through enableScissor reaches applyScissor already in pixels. The
 * stored clip stays in points.
 */
#include "engine/backend/Renderer.h"

#include <cmath>

#include "engine/scene/CustomCommand.h"

namespace engine {

void Renderer::drawQuad(Texture2D*, const TexturedVertex*, BlendFunc) {}

void Renderer::drawTriangles(Texture2D*, const TexturedVertex*, int, const int*, int, BlendFunc) {}

void Renderer::addCommand(CustomCommand* command) {
    if (command != nullptr) {
        command->execute(this);
    }
}

void Renderer::enableScissor(const Rect& points) {
    _scissorEnabled = true;
    _scissor = points;
    const PixelRect pixels = toPixels(points);
    applyScissor(&pixels);
}

void Renderer::disableScissor() {
    _scissorEnabled = false;
    _scissor = Rect::ZERO;
    applyScissor(nullptr);
}

void Renderer::applyScissor(const PixelRect*) {}

void Renderer::setDesignSize(const Size& size) {
    // A zero or negative size is ignored, which keeps updateScale from dividing by zero.
    if (size.width > 0.0f && size.height > 0.0f) {
        _designSize = size;
        updateScale();
    }
}

void Renderer::setOutputSize(int width, int height) {
    if (width > 0 && height > 0) {
        _outputWidth = width;
        _outputHeight = height;
        updateScale();
    }
}

void Renderer::updateScale() {
    _scaleX = static_cast<float>(_outputWidth) / _designSize.width;
    _scaleY = static_cast<float>(_outputHeight) / _designSize.height;
}

// Rounds the edges, not the width and height, so rectangles that share an edge in points share it
// in pixels. At scale 1.5, x from 1 to 2 has edges 1.5 and 3, which round to 2 and 3: width 1.
PixelRect Renderer::toPixels(const Rect& points) const {
    const float left = std::round(points.getMinX() * _scaleX);
    const float right = std::round(points.getMaxX() * _scaleX);
    const float top = std::round((_designSize.height - points.getMaxY()) * _scaleY);
    const float bottom = std::round((_designSize.height - points.getMinY()) * _scaleY);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

} // namespace engine
