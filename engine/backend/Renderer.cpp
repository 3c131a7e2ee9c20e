/*
 * Keeps the mapping from design points to output pixels and the clipping state, and leaves drawing
 * to subclasses. A change of design size, output size or aspect mode goes through updateScale(),
 * whose scales and offsets toPixels() then uses. Clipping rectangles take the same path and reach
 * the subclass through applyScissor().
 */
#include "engine/backend/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CustomCommand.h"

namespace engine {

void Renderer::drawQuad(Texture2D*, const TexturedVertex*, BlendFunc) {}

void Renderer::drawTriangles(Texture2D*, const TexturedVertex*, int, const int*, int, BlendFunc) {}

// Executed at once, as this class keeps no queue of its own.
void Renderer::addCommand(CustomCommand* command) {
    if (command != nullptr) {
        command->execute(this);
    }
}

void Renderer::enableScissor(const Rect& points) {
    _scissorEnabled = true;
    _scissor = points;
    PixelRect pixels = toPixels(points);
    // The clip is cut down to the picture so that it cannot open up the bars. If the two do not
    // overlap, the max with 0 gives an empty rectangle instead of a negative size.
    if (_keepsAspectRatio) {
        const PixelRect picture = toPixels(Rect(Vec2::ZERO, _designSize));
        const int left = std::max(pixels.x, picture.x);
        const int top = std::max(pixels.y, picture.y);
        const int right = std::min(pixels.x + pixels.w, picture.x + picture.w);
        const int bottom = std::min(pixels.y + pixels.h, picture.y + picture.h);
        pixels = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    applyScissor(&pixels);
}

void Renderer::disableScissor() {
    _scissorEnabled = false;
    _scissor = Rect::ZERO;
    if (_keepsAspectRatio) {
        // Nothing is drawn over the bars, even what lies beyond the design window's edges.
        const PixelRect picture = toPixels(Rect(Vec2::ZERO, _designSize));
        applyScissor(&picture);
    } else {
        applyScissor(nullptr);
    }
}

void Renderer::applyScissor(const PixelRect*) {}

void Renderer::setDesignSize(const Size& size) {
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

void Renderer::setKeepsAspectRatio(bool keep) {
    _keepsAspectRatio = keep;
    updateScale();
    // With no clip set, this puts the default for the new mode in place: the picture's rectangle,
    // or none.
    if (!_scissorEnabled) {
        disableScissor();
    }
}

// Divides by the design size, which setDesignSize() keeps above zero. Keeping proportions, 1136 x
// 640 in a 2272 x 1480 output has scales 2 and 2.3125; the smaller is used, the picture is 1280
// pixels high and _offsetY is 100.
void Renderer::updateScale() {
    _scaleX = static_cast<float>(_outputWidth) / _designSize.width;
    _scaleY = static_cast<float>(_outputHeight) / _designSize.height;
    _offsetX = 0.0f;
    _offsetY = 0.0f;
    if (_keepsAspectRatio) {
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        // Whole pixels, so the picture's edges and the scissor fall on pixel boundaries.
        _offsetX = std::floor((static_cast<float>(_outputWidth) - _designSize.width * _scaleX) / 2);
        _offsetY =
            std::floor((static_cast<float>(_outputHeight) - _designSize.height * _scaleY) / 2);
    }
}

// Rounds the edges, not the size, so rectangles sharing an edge in points share it in pixels. At
// scale 1.5 without offset, 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3. The top comes from
// getMaxY() because y is flipped.
PixelRect Renderer::toPixels(const Rect& points) const {
    const float left = std::round(_offsetX + points.getMinX() * _scaleX);
    const float right = std::round(_offsetX + points.getMaxX() * _scaleX);
    const float top = std::round(_offsetY + (_designSize.height - points.getMaxY()) * _scaleY);
    const float bottom = std::round(_offsetY + (_designSize.height - points.getMinY()) * _scaleY);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

} // namespace engine
