#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

// A picture that can be drawn. It owns its pixels (a 32-bit surface) for its whole life and
// uploads them to each renderer that draws it, on first use, so a texture outlives the cache
// that loaded it and stays drawable for any renderer, including one made later.
namespace engine {

class Texture2D : public Ref {
public:
    // Takes ownership of the surface (converted to the engine's pixel format). Autoreleased;
    // nullptr for a null surface.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    ~Texture2D() override;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const;
    // The resolved file the picture came from ("" for drawn pictures such as text).
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }
    // The pixel at (x, y), y downwards from the top row; 0 outside the picture. For tests.
    uint32_t getPixelARGB(int x, int y) const;
    // True when every pixel is fully opaque, so the picture hides what is below it wherever
    // it is drawn at full opacity. Worked out on the first request; the pixels never change.
    bool isOpaque() const;

    // The renderer's copy of the pixels, made on first request.
    SDL_Texture* getNativeTexture(SDL_Renderer* renderer);
    // The renderer's copy of one region of the pixels (x, y, w, h, y downwards), mirrored
    // across the x and/or y axis, made on first request and kept with the texture; nullptr for
    // a region outside the picture or when it cannot be made.
    SDL_Texture* getMirroredRegion(SDL_Renderer* renderer, int x, int y, int w, int h, bool mirrorX,
                                   bool mirrorY);
    // Drops every copy made for a renderer that is about to be destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    explicit Texture2D(SDL_Surface* surface);

    SDL_Surface* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    std::string _path;
    mutable std::optional<bool> _opaque;
    std::map<SDL_Renderer*, SDL_Texture*> _uploads;
    using RegionKey = std::tuple<SDL_Renderer*, int, int, int, int, bool, bool>;
    std::map<RegionKey, SDL_Texture*> _mirroredRegions;
};

} // namespace engine
