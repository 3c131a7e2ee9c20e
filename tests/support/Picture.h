// Picture: a captured frame (or any surface) that tests probe pixel by pixel. Owns the surface.
#pragma once

#include <string>

#include "engine/base/Color4B.h"

struct SDL_Surface;

namespace engine {
class SdlRenderer;
class Texture2D;
} // namespace engine

namespace testsupport {

class Picture {
public:
    // What the renderer has drawn so far.
    explicit Picture(engine::SdlRenderer* renderer);
    explicit Picture(SDL_Surface* surface);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool valid() const { return _surface != nullptr; }
    int width() const;
    int height() const;
    // A pixel, y downwards from the top row; transparent black outside.
    engine::Color4B at(int x, int y) const;
    // The pixel under a design point (y upwards) of a picture the size of the design window.
    engine::Color4B atPoint(float x, float y) const;
    bool save(const std::string& path) const;

private:
    SDL_Surface* _surface = nullptr;
};

// The largest difference of any channel.
int colorDistance(const engine::Color4B& a, const engine::Color4B& b);

} // namespace testsupport
