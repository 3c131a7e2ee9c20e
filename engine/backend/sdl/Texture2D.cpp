/*
 * Keeps one picture's pixels and makes SDL textures from them for each renderer that draws it. The
 * readable pixels have one home: either _surface, or the streaming texture stored in _uploads
 * under _pixelHome, and readPixels picks whichever applies. The first upload to a software
 * renderer moves the pixels out of the surface into that renderer's texture. Uploads and mirrored
 * regions are cached per renderer, so forgetRenderer has to run while the renderer still exists:
 * pixels living there are copied back before its textures are destroyed.
 */
#include "engine/backend/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <new>
#include <set>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Lists each texture from its constructor to its destructor so forgetRenderer can reach them all.
// The pointers are not owned.
std::set<Texture2D*>& liveTextures() {
    static std::set<Texture2D*> textures;
    return textures;
}

// Returned by reference so that setSoftwareHome and forgetRenderer can assign through the call.
// While it is null, createForFilling uses a plain surface.
SDL_Renderer*& softwareHome() {
    static SDL_Renderer* home = nullptr;
    return home;
}

// Drawn smoothly when scaled, blended by default; the renderer sets each batch's blend mode.
void prepareNative(SDL_Texture* native) {
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
}

} // namespace

// Takes over the picture: it ends up inside the new texture or is freed here, so the caller must
// not use or free it afterwards, even when null comes back.
Texture2D* Texture2D::createWithSurface(NativeSurface* picture) {
    SDL_Surface* surface = toSdl(picture);
    SDL_Surface* converted = surface;
    // A picture already in the engine's format is kept as it is, not copied.
    if (!ImageIO::hasEngineFormat(surface)) {
        converted = ImageIO::convert(surface);
        SDL_FreeSurface(surface);
    }
    if (converted == nullptr) {
        return nullptr;
    }
    auto* texture = new (std::nothrow) Texture2D(toNative(converted));
    if (texture == nullptr) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

// Makes a texture whose pixels the caller writes directly, in rows that are pitch bytes apart,
// before calling finishFilling. With a software home the memory is that of a locked streaming
// texture; without one, or if creating or locking it fails, it is that of a surface. A width or
// height of zero or less gives null and leaves both outputs untouched.
Texture2D* Texture2D::createForFilling(int width, int height, void*& pixels, int& pitch) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Renderer* home = softwareHome();
    SDL_Texture* native = home != nullptr
                              ? SDL_CreateTexture(home, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, width, height)
                              : nullptr;
    if (native != nullptr && SDL_LockTexture(native, nullptr, &pixels, &pitch) == 0) {
        auto* texture = new (std::nothrow) Texture2D(width, height);
        if (texture == nullptr) {
            SDL_DestroyTexture(native);
            return nullptr;
        }
        prepareNative(native);
        // This one entry serves twice: getNativeTexture returns it as the home renderer's upload,
        // and readPixels finds the pixels through it. The texture is still locked, which _filling
        // records.
        texture->_uploads.emplace(toNative(home), toNative(native));
        texture->_pixelHome = toNative(home);
        texture->_filling = toNative(native);
        texture->autorelease();
        return texture;
    }
    if (native != nullptr) {
        SDL_DestroyTexture(native);
    }
    SDL_Surface* surface = ImageIO::createUncleared(width, height);
    if (surface == nullptr) {
        return nullptr;
    }
    // These stay valid only because createWithSurface keeps a surface that hasEngineFormat
    // accepts; a conversion would free this memory.
    pixels = surface->pixels;
    pitch = surface->pitch;
    return createWithSurface(toNative(surface));
}

// Ends the lock taken by createForFilling. A second call, or a call on a texture filled through a
// surface, does nothing.
void Texture2D::finishFilling() {
    if (_filling != nullptr) {
        SDL_UnlockTexture(toSdl(_filling));
        _filling = nullptr;
    }
}

// Only later createForFilling calls are affected; existing textures keep their own _pixelHome.
void Texture2D::setSoftwareHome(NativeRenderer* renderer) {
    softwareHome() = toSdl(renderer);
}

Texture2D::Texture2D(NativeSurface* surface)
    : _surface(surface), _width(toSdl(surface)->w), _height(toSdl(surface)->h) {
    liveTextures().insert(this);
}

// Sets no surface, so the creator must fill in _uploads and _pixelHome before pixels are read;
// otherwise the at() in readPixels throws.
Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    // Failed uploads are stored as null, hence the check. A texture that holds the pixels is one
    // of these entries and needs no step of its own.
    for (auto& upload : _uploads) {
        if (upload.second != nullptr) {
            SDL_DestroyTexture(toSdl(upload.second));
        }
    }
    for (auto& region : _mirroredRegions) {
        if (region.second != nullptr) {
            SDL_DestroyTexture(toSdl(region.second));
        }
    }
    SDL_FreeSurface(toSdl(_surface));
}

Size Texture2D::getContentSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

// Hands the pixels to the callback, which should finish with them before it returns, as a texture
// is locked only for that long. If the lock fails the callback is not run, so callers give their
// result a starting value first.
template <class Use> void Texture2D::readPixels(const Use& use) const {
    if (_surface != nullptr) {
        use(PixelView{toSdl(_surface)->pixels, toSdl(_surface)->pitch});
        return;
    }
    SDL_Texture* home = toSdl(_uploads.at(_pixelHome));
    void* pixels = nullptr;
    int pitch = 0;
    // A software renderer's streaming texture locks onto its own memory, contents and all.
    if (SDL_LockTexture(home, nullptr, &pixels, &pitch) == 0) {
        use(PixelView{pixels, pitch});
        SDL_UnlockTexture(home);
    }
}

// The buffer points at the texture's own pixels, so do not hold it across getNativeTexture or
// forgetRenderer, which can move the pixels and free the old memory. Its last field counts pixels,
// not bytes: a pitch of 400 becomes 100.
PixelBuffer Texture2D::getPixelBuffer() const {
    PixelBuffer buffer;
    readPixels([&](const PixelView& view) {
        // The view outlives the lock only for a software renderer's own memory, which stays put.
        buffer = {static_cast<uint32_t*>(const_cast<void*>(view.pixels)), _width, _height,
                  view.pitch / static_cast<int>(sizeof(uint32_t))};
    });
    return buffer;
}

uint32_t Texture2D::getPixelARGB(int x, int y) const {
    uint32_t pixel = 0;
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return pixel;
    }
    readPixels([&](const PixelView& view) {
        // The pitch is in bytes, so the row is found with a byte pointer before the cast to
        // pixels.
        const auto* row = static_cast<const uint8_t*>(view.pixels) + y * view.pitch;
        pixel = reinterpret_cast<const uint32_t*>(row)[x];
    });
    return pixel;
}

// The answer is worked out once and kept in _opaque, so ask only when the pixels are final.
bool Texture2D::isOpaque() const {
    if (_opaque) {
        return *_opaque;
    }
    constexpr uint32_t alpha = 0xff000000u;
    bool opaque = true;
    readPixels([&](const PixelView& view) {
        // The scan stops at the first row with an alpha below 255, and tests _width pixels a row
        // so that padding within the pitch is not read.
        for (int y = 0; y < _height && opaque; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(view.pixels) + y * view.pitch);
            opaque =
                std::all_of(row, row + _width, [&](uint32_t p) { return (p & alpha) == alpha; });
        }
    });
    _opaque = opaque;
    return opaque;
}

NativeTexture* Texture2D::getNativeTexture(NativeRenderer* renderer) {
    auto it = _uploads.find(renderer);
    if (it != _uploads.end()) {
        return it->second;
    }
    // A failed upload is remembered too, so it is reported once and not retried every frame.
    NativeTexture* native = upload(renderer);
    if (native == nullptr) {
        log("cannot upload a %dx%d picture: %s", _width, _height, SDL_GetError());
    } else {
        prepareNative(toSdl(native));
    }
    // Has to follow upload directly: upload may just have made this renderer the _pixelHome, and
    // readPixels reaches the pixels only through this entry.
    _uploads.emplace(renderer, native);
    return native;
}

NativeTexture* Texture2D::upload(NativeRenderer* handle) {
    SDL_Renderer* renderer = toSdl(handle);
    SDL_RendererInfo info;
    // If the query fails, the renderer counts as not software and the pixels stay where they are.
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software) {
        SDL_Texture* native = nullptr;
        readPixels([&](const PixelView& view) {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(view.pixels), _width, _height,
                                                   32, view.pitch, SDL_PIXELFORMAT_ARGB8888);
            native = surface != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
            SDL_FreeSurface(surface);
        });
        return toNative(native);
    }
    SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, _width, _height);
    void* target = nullptr;
    int targetPitch = 0;
    if (native == nullptr || SDL_LockTexture(native, nullptr, &target, &targetPitch) != 0) {
        if (native != nullptr) {
            SDL_DestroyTexture(native);
        }
        return nullptr;
    }
    readPixels([&](const PixelView& view) {
        const auto rowBytes = static_cast<std::size_t>(_width) * sizeof(uint32_t);
        for (int y = 0; y < _height; ++y) {
            std::memcpy(static_cast<uint8_t*>(target) + y * targetPitch,
                        static_cast<const uint8_t*>(view.pixels) + y * view.pitch, rowBytes);
        }
    });
    SDL_UnlockTexture(native);
    // The surface can go now that the texture holds a full copy. If the pixels already lived in
    // another software renderer's texture, _surface is null and that texture stays their home.
    if (_surface != nullptr) {
        SDL_FreeSurface(toSdl(_surface));
        _surface = nullptr;
        _pixelHome = handle;
    }
    return toNative(native);
}

void Texture2D::takeBackPixels() {
    SDL_Surface* surface = ImageIO::create(_width, _height);
    if (surface == nullptr) {
        return;
    }
    readPixels([&](const PixelView& view) {
        const auto rowBytes = static_cast<std::size_t>(_width) * sizeof(uint32_t);
        for (int y = 0; y < _height; ++y) {
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<const uint8_t*>(view.pixels) + y * view.pitch, rowBytes);
        }
    });
    // Set only after the copy: with _surface filled in earlier, readPixels would read the new
    // surface instead of the old home.
    _surface = toNative(surface);
    _pixelHome = nullptr;
}

NativeTexture* Texture2D::getMirroredRegion(NativeRenderer* renderer, int x, int y, int w, int h,
                                            bool mirrorX, bool mirrorY) {
    const RegionKey key{renderer, x, y, w, h, mirrorX, mirrorY};
    auto it = _mirroredRegions.find(key);
    if (it != _mirroredRegions.end()) {
        return it->second;
    }
    SDL_Texture* native = nullptr;
    // A region that is empty or reaches outside the picture gets no copy, and is cached as null
    // like a failed upload.
    SDL_Surface* copy = x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= _width && y + h <= _height
                            ? ImageIO::create(w, h)
                            : nullptr;
    if (copy != nullptr) {
        readPixels([&](const PixelView& view) {
            for (int row = 0; row < h; ++row) {
                // With y = 10, h = 4 and mirrorY, rows 0 to 3 of the copy come from picture rows
                // 13, 12, 11 and 10.
                const int sourceRow = y + (mirrorY ? h - 1 - row : row);
                const auto* from =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(view.pixels) +
                                                      sourceRow * view.pitch) +
                    x;
                auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) +
                                                       row * copy->pitch);
                if (mirrorX) {
                    std::reverse_copy(from, from + w, to);
                } else {
                    std::copy(from, from + w, to);
                }
            }
        });
        native = SDL_CreateTextureFromSurface(toSdl(renderer), copy);
        SDL_FreeSurface(copy);
        if (native != nullptr) {
            SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        }
    }
    _mirroredRegions.emplace(key, toNative(native));
    return toNative(native);
}

void Texture2D::forgetRenderer(NativeRenderer* renderer) {
    if (softwareHome() == toSdl(renderer)) {
        softwareHome() = nullptr;
    }
    for (Texture2D* texture : liveTextures()) {
        // Has to come before the uploads are erased below, because the pixels exist only in this
        // renderer's texture.
        if (texture->_pixelHome == renderer) {
            texture->takeBackPixels();
        }
        for (auto region = texture->_mirroredRegions.begin();
             region != texture->_mirroredRegions.end();) {
            if (std::get<0>(region->first) == renderer) {
                if (region->second != nullptr) {
                    SDL_DestroyTexture(toSdl(region->second));
                }
                region = texture->_mirroredRegions.erase(region);
            } else {
                ++region;
            }
        }
        auto it = texture->_uploads.find(renderer);
        if (it != texture->_uploads.end()) {
            if (it->second != nullptr) {
                SDL_DestroyTexture(toSdl(it->second));
            }
            texture->_uploads.erase(it);
        }
    }
}

} // namespace engine
