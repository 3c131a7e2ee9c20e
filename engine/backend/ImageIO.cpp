#include "engine/backend/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/PngHeader.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr int BITS_PER_PIXEL = 32;
} // namespace

SDL_Surface* ImageIO::load(const std::string& path) {
    if (path.empty() || !PngHeader::isLoadable(path) || !SdlLibraries::initImages()) {
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        log("cannot load image %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = convert(loaded);
    SDL_FreeSurface(loaded);
    return converted;
}

SDL_Surface* ImageIO::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, BITS_PER_PIXEL, PIXEL_FORMAT);
    if (surface == nullptr) {
        log("cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    return surface;
}

SDL_Surface* ImageIO::convert(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, PIXEL_FORMAT, 0);
    if (converted == nullptr) {
        log("cannot convert a surface: %s", SDL_GetError());
    }
    return converted;
}

bool ImageIO::savePng(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr || !SdlLibraries::initImages()) {
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        log("cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
