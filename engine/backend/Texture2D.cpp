/*
 * Holds a picture's pixels in memory and makes SDL textures from them on request: one of the whole
 * picture for each renderer, and one for each mirrored region asked for. These copies belong to
 * the texture and are kept in its maps, failed ones as null. Every live texture is also listed in
 * one shared set, through which forgetRenderer finds the copies of a renderer that is going away;
 * it has to run before that renderer is destroyed.
 */
#include "engine/backend/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <new>
#include <set>

#include "engine/backend/ImageIO.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Owns nothing: the constructor adds a texture and the destructor takes it out, so no pointer in
// here dangles.
std::set<Texture2D*>& liveTextures() {
    static std::set<Texture2D*> textures;
    return textures;
}

} // namespace

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    SDL_Surface* converted = surface;
    // A picture already in the engine's format is kept as it is, not copied.
    if (!ImageIO::hasEngineFormat(surface)) {
        converted = ImageIO::convert(surface);
        // The original is freed even if the conversion failed, since the caller gave it up in
        // either case.
        SDL_FreeSurface(surface);
    }
    if (converted == nullptr) {
        return nullptr;
    }
    auto* texture = new (std::nothrow) Texture2D(converted);
    if (texture == nullptr) {
        // The constructor never ran, so no destructor will free the surface.
        SDL_FreeSurface(converted);
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

// The surface must not be null, as its size is read at once; createWithSurface has checked that.
Texture2D::Texture2D(SDL_Surface* surface)
    : _surface(surface), _width(surface->w), _height(surface->h) {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    for (auto& upload : _uploads) {
        // A null entry stands for a copy that could not be made.
        if (upload.second != nullptr) {
            SDL_DestroyTexture(upload.second);
        }
    }
    for (auto& region : _mirroredRegions) {
        if (region.second != nullptr) {
            SDL_DestroyTexture(region.second);
        }
    }
    SDL_FreeSurface(_surface);
}

Size Texture2D::getContentSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

uint32_t Texture2D::getPixelARGB(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before the cast to pixels.
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool Texture2D::isOpaque() const {
    if (_opaque) {
        return *_opaque;
    }
    // A mask of 0 means the format has no alpha; the loop is then skipped and the picture counts
    // as opaque.
    const uint32_t alpha = _surface->format->Amask;
    bool opaque = true;
    for (int y = 0; y < _height && opaque && alpha != 0; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch);
        // With a mask of 0xFF000000 the pixel 0x80FFFFFF leaves 0x80000000, which differs from the
        // mask, and the search ends with this row.
        opaque = std::all_of(row, row + _width, [&](uint32_t p) { return (p & alpha) == alpha; });
    }
    _opaque = opaque;
    return opaque;
}

SDL_Texture* Texture2D::getNativeTexture(SDL_Renderer* renderer) {
    auto it = _uploads.find(renderer);
    if (it != _uploads.end()) {
        return it->second;
    }
    // A failed upload is remembered too, so it is reported once and not retried every frame.
    SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, _surface);
    if (native == nullptr) {
        log("cannot upload a %dx%d picture: %s", _width, _height, SDL_GetError());
    } else {
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    }
    _uploads.emplace(renderer, native);
    return native;
}

SDL_Texture* Texture2D::getMirroredRegion(SDL_Renderer* renderer, int x, int y, int w, int h,
                                          bool mirrorX, bool mirrorY) {
    // The renderer comes first in the key because forgetRenderer reads it from there. Each
    // mirroring of the same region is an entry of its own.
    const RegionKey key{renderer, x, y, w, h, mirrorX, mirrorY};
    auto it = _mirroredRegions.find(key);
    if (it != _mirroredRegions.end()) {
        return it->second;
    }
    SDL_Texture* native = nullptr;
    // A region that is empty or reaches outside the picture gets no copy, and the null result is
    // recorded below like a failed upload.
    SDL_Surface* copy = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= _width && y + h <= _height
                            ? ImageIO::create(w, h)
                            : nullptr;
    if (copy != nullptr) {
        for (int row = 0; row < h; ++row) {
            // With y 10 and h 4, mirrored, row 0 reads source row 13 and row 3 reads row 10.
            const int sourceRow = y + (mirrorY ? h - 1 - row : row);
            const auto* from =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                  sourceRow * _surface->pitch) +
                x;
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) +
                                                   row * copy->pitch);
            if (mirrorX) {
                std::reverse_copy(from, from + w, to);
            } else {
                std::copy(from, from + w, to);
            }
        }
        native = SDL_CreateTextureFromSurface(renderer, copy);
        // The SDL texture has its own copy of the pixels by now.
        SDL_FreeSurface(copy);
        if (native != nullptr) {
            SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        }
    }
    _mirroredRegions.emplace(key, native);
    return native;
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer) {
    for (Texture2D* texture : liveTextures()) {
        for (auto region = texture->_mirroredRegions.begin();
             region != texture->_mirroredRegions.end();) {
            if (std::get<0>(region->first) == renderer) {
                if (region->second != nullptr) {
                    SDL_DestroyTexture(region->second);
                }
                // Erasing hands back the next entry, so the loop must not advance as well.
                region = texture->_mirroredRegions.erase(region);
            } else {
                ++region;
            }
        }
        auto it = texture->_uploads.find(renderer);
        if (it != texture->_uploads.end()) {
            if (it->second != nullptr) {
                SDL_DestroyTexture(it->second);
            }
            // With the entry gone, a later renderer that happens to get the same address is given
            // a fresh upload and not a dead pointer.
            texture->_uploads.erase(it);
        }
    }
}

} // namespace engine
