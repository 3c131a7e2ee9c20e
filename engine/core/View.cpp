/*
 * Fits a design-sized picture into a frame measured in pixels and converts points between the two.
 * Frame size, design size and the aspect setting feed updateScale, which derives the scales and
 * origin that both conversions read. Any change to those inputs must therefore be followed by
 * updateScale. The surface attributes are held by Application, and the calls here only pass them
 * on.
 */
#include "engine/core/View.h"

#include "engine/base/Log.h"

#include "engine/platform/Application.h"
#include <algorithm>
#include <cmath>

namespace engine {

View* View::create(const Size& frameSize) {
    auto* view = new (std::nothrow) View();
    return autoreleaseIfInitialised(view, view && view->initWithFrameSize(frameSize));
}

// An empty size is ignored by setFrameSize, so creation still succeeds and the view keeps its
// default frame size.
bool View::initWithFrameSize(const Size& frameSize) {
    setFrameSize(frameSize);
    return true;
}

void View::setFrameSize(const Size& frameSize) {
    if (frameSize.width <= 0.0f || frameSize.height <= 0.0f) {
        log("View::setFrameSize: ignoring empty size %gx%g", static_cast<double>(frameSize.width),
            static_cast<double>(frameSize.height));
        return;
    }
    _frameSize = frameSize;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        log("View::setDesignResolutionSize: ignoring empty size %gx%g", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    _designSize = Size(width, height);
    _policy = policy;
    updateScale();
}

void View::setKeepsAspectRatio(bool keep) {
    _keepsAspectRatio = keep;
    updateScale();
}

void View::updateScale() {
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    _origin = Vec2::ZERO;
    if (_keepsAspectRatio) {
        // The smaller scale lets the whole picture fit. A 2272x1480 frame with a 1136x640 design
        // gives scales 2 and 2.3125, so both become 2 and the origin is (0, 100), leaving bars of
        // 100 pixels above and below.
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        _origin = Vec2(std::floor((_frameSize.width - _designSize.width * _scaleX) / 2.0f),
                       std::floor((_frameSize.height - _designSize.height * _scaleY) / 2.0f));
    }
}

void View::setGLContextAttrs(const GLContextAttrs& attrs) {
    Application::setGLContextAttrs(attrs);
}

GLContextAttrs View::getGLContextAttrs() {
    return Application::getGLContextAttrs();
}

// Removes the bar offset before scaling, then flips y; points in the bars come out beyond the
// design area rather than being clamped.
Vec2 View::convertWindowToDesign(const Vec2& windowPixel) const {
    return {(windowPixel.x - _origin.x) / _scaleX,
            _designSize.height - (windowPixel.y - _origin.y) / _scaleY};
}

Vec2 View::convertDesignToWindow(const Vec2& designPoint) const {
    return {_origin.x + designPoint.x * _scaleX,
            _origin.y + (_designSize.height - designPoint.y) * _scaleY};
}

} // namespace engine
