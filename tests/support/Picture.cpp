/*
 * Holds one SDL surface, captured from a renderer or handed in, and frees it at the end; a null
 * surface reads as a picture 0 by 0 whose pixels are transparent black.
 */
#include "Picture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace testsupport {

Picture::Picture(engine::SdlRenderer* renderer)
    : _surface(renderer != nullptr ? renderer->capture() : nullptr) {}

Picture::Picture(SDL_Surface* surface) : _surface(surface) {}

Picture::~Picture() {
    SDL_FreeSurface(_surface);
}

int Picture::width() const {
    return _surface != nullptr ? _surface->w : 0;
}

int Picture::height() const {
    return _surface != nullptr ? _surface->h : 0;
}

engine::Color4B Picture::at(int x, int y) const {
    if (_surface == nullptr || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        return {0, 0, 0, 0};
    }
    // Rows are stepped by pitch, in bytes, since a row may be padded past its last pixel. The
    // Uint32 read below needs a surface of four bytes per pixel.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], _surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

engine::Color4B Picture::atPoint(float x, float y) const {
    // Floor sends -0.5 to -1, outside the picture, where a bare cast would give 0. In a picture
    // 640 high, y 0.5 reads row 639, the bottom one.
    return at(static_cast<int>(std::floor(x)), height() - 1 - static_cast<int>(std::floor(y)));
}

bool Picture::save(const std::string& path) const {
    return engine::ImageIO::savePng(_surface, path);
}

int colorDistance(const engine::Color4B& a, const engine::Color4B& b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

} // namespace testsupport
