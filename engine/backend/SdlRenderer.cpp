/*
 * Gathers quads and triangle lists into one batch of vertices and indices and hands it to SDL as a
 * single geometry call. A batch lasts as long as the native texture and the blend stay the same;
 * changing either one, setting a scissor, adding a custom command, capturing or ending the frame
 * flushes it first, so things reach SDL in the order they were drawn. A frame runs from
 * beginFrame, which clears, to endFrame, which sends the rest and presents when there is a window.
 */
#include "engine/backend/SdlRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/backend/ImageIO.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/backend/Texture2D.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int QUAD_INDICES = 6;
// Two triangles over the corners bottom left, bottom right, top left, top right.
constexpr int QUAD_TRIANGLES[QUAD_INDICES] = {0, 1, 2, 2, 1, 3};
constexpr int TRIANGLE_CORNERS = 3;
constexpr size_t RESERVED_VERTICES = 16384;

// ALPHA leaves the switch and shares the last return, so a value outside the enumerators also
// blends normally.
SDL_BlendMode sdlBlendMode(BlendFunc blend) {
    switch (blend.mode) {
    case BlendFunc::Mode::DISABLE:
        return SDL_BLENDMODE_NONE;
    case BlendFunc::Mode::ADDITIVE:
        return SDL_BLENDMODE_ADD;
    case BlendFunc::Mode::ALPHA:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

// All that is batched shares this one texture and blend; a null texture means plain coloured
// triangles. The indices count from the start of vertices, so both lists are emptied together.
struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    BlendFunc blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    SdlLibraries::initCore();
    SDL_Surface* target = ImageIO::create(width, height);
    if (target == nullptr) {
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    if (sdl == nullptr) {
        log("cannot make an offscreen renderer: %s", SDL_GetError());
        // No renderer was made to draw into the surface, so nobody else would free it.
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdl, target, false));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (sdl == nullptr) {
        // The fallback leaves out the vsync flag too, asking only for a renderer that works.
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdl == nullptr) {
        log("cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdl, nullptr, true));
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, SDL_Surface* target, bool presents)
    : _sdl(sdl), _target(target), _presents(presents), _batch(std::make_unique<Batch>()) {
    _batch->vertices.reserve(RESERVED_VERTICES);
    // Six indices for every four corners: 16384 * 6 / 4 = 24576, enough for 4096 quads before
    // either list has to grow.
    _batch->indices.reserve(RESERVED_VERTICES * QUAD_INDICES / QUAD_CORNERS);
    refreshOutputSize();
}

SdlRenderer::~SdlRenderer() {
    // Has to come first: SDL_DestroyRenderer frees the renderer's textures itself, and every
    // Texture2D would be left with pointers to freed copies that it later destroys again. The
    // target goes last because an offscreen renderer draws into it; for a window it is null, which
    // SDL_FreeSurface ignores.
    Texture2D::forgetRenderer(_sdl);
    SDL_DestroyRenderer(_sdl);
    SDL_FreeSurface(_target);
}

void SdlRenderer::refreshOutputSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_sdl, &width, &height);
    setOutputSize(width, height);
}

void SdlRenderer::beginFrame() {
    // Read again each frame, so a resized window is picked up here.
    refreshOutputSize();
    _drawCalls = 0;
    _triangles = 0;
    disableScissor();
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_sdl);
}

void SdlRenderer::endFrame() {
    // The last batch still raises the counters, so it must go out before they are copied below.
    flush();
    disableScissor();
    // SDL queues its own commands as well; offscreen there is no present to run them, so this is
    // what brings the pixels into the target.
    SDL_RenderFlush(_sdl);
    if (_presents) {
        SDL_RenderPresent(_sdl);
    }
    // Kept apart from the running counters, so a finished frame's figures stay readable while the
    // next one is counted.
    _lastDrawCalls = _drawCalls;
    _lastTriangles = _triangles;
    ++_frames;
}

void SdlRenderer::prepareBatch(Texture2D* texture, BlendFunc blend) {
    SDL_Texture* native = texture != nullptr ? texture->getNativeTexture(_sdl) : nullptr;
    if (native != _batch->texture || blend != _batch->blend) {
        // Flushes under the old texture and blend, so it must run before they are replaced. Quads
        // with textures A, A, B, A and one blend make three draw calls.
        flush();
        _batch->texture = native;
        _batch->blend = blend;
    }
}

void SdlRenderer::appendVertex(const TexturedVertex& v) {
    SDL_Vertex out;
    const Vec2 pixel = toPixels(v.position);
    out.position.x = pixel.x;
    out.position.y = pixel.y;
    out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
    out.tex_coord.x = v.texCoord.x;
    out.tex_coord.y = v.texCoord.y;
    _batch->vertices.push_back(out);
}

void SdlRenderer::drawQuad(Texture2D* texture, const TexturedVertex* corners, BlendFunc blend) {
    // Without this test a picture that failed to upload would be batched with a null texture and
    // show as a plain coloured quad.
    if (texture != nullptr && texture->getNativeTexture(_sdl) == nullptr) {
        return;
    }
    prepareBatch(texture, blend);
    // Taken after prepareBatch, which may have emptied the list. The second quad of a batch has
    // base 4 and so the indices 4, 5, 6, 6, 5, 7.
    const int base = static_cast<int>(_batch->vertices.size());
    for (int i = 0; i < QUAD_CORNERS; ++i) {
        appendVertex(corners[i]);
    }
    for (int index : QUAD_TRIANGLES) {
        _batch->indices.push_back(base + index);
    }
}

void SdlRenderer::drawTriangles(Texture2D* texture, const TexturedVertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendFunc blend) {
    if (vertexCount <= 0 || indexCount <= 0 ||
        (texture != nullptr && texture->getNativeTexture(_sdl) == nullptr)) {
        return;
    }
    prepareBatch(texture, blend);
    const int base = static_cast<int>(_batch->vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        appendVertex(vertices[i]);
    }
    for (int i = 0; i < indexCount; ++i) {
        // An index out of range would reach another draw's vertices or run past the buffer.
        if (indices[i] >= 0 && indices[i] < vertexCount) {
            _batch->indices.push_back(base + indices[i]);
        }
    }
    // A malformed index list must not shift the triangles that follow.
    while (_batch->indices.size() % TRIANGLE_CORNERS != 0) {
        // The batch held whole triangles before this call, so only this call's indices are popped:
        // of 5 that passed the test, 3 stay.
        _batch->indices.pop_back();
    }
}

void SdlRenderer::flush() {
    Batch& b = *_batch;
    if (!b.indices.empty()) {
        const SDL_BlendMode mode = sdlBlendMode(b.blend);
        if (b.texture != nullptr) {
            SDL_SetTextureBlendMode(b.texture, mode);
        } else {
            // SDL_RenderGeometry takes the blend from the texture, or from the draw blend mode
            // when there is none.
            SDL_SetRenderDrawBlendMode(_sdl, mode);
        }
        SDL_RenderGeometry(_sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
        ++_drawCalls;
        _triangles += static_cast<int>(b.indices.size()) / TRIANGLE_CORNERS;
    }
    // Clearing keeps the reserved memory. Texture and blend stay set, so a next draw with the same
    // ones simply goes on.
    b.vertices.clear();
    b.indices.clear();
}

void SdlRenderer::addCommand(CustomCommand* command) {
    flush();
    Renderer::addCommand(command);
}

void SdlRenderer::applyScissor(const PixelRect* pixels) {
    // SDL applies the clip that is set when the geometry is submitted, so what was drawn before
    // must go out under the old one.
    flush();
    if (pixels == nullptr) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    const SDL_Rect clip{pixels->x, pixels->y, std::max(pixels->w, 0), std::max(pixels->h, 0)};
    SDL_RenderSetClipRect(_sdl, &clip);
}

// The caller owns the surface and must free it; nullptr when it could not be made or read.
SDL_Surface* SdlRenderer::capture() {
    flush();
    SDL_RenderFlush(_sdl);
    if (_target != nullptr) {
        // A copy, so later frames drawn into the target do not change it.
        return ImageIO::convert(_target);
    }
    SDL_Surface* surface = ImageIO::create(getOutputWidth(), getOutputHeight());
    if (surface != nullptr && SDL_RenderReadPixels(_sdl, nullptr, surface->format->format,
                                                   surface->pixels, surface->pitch) != 0) {
        log("cannot read the window's pixels: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::screenshot(const std::string& path) {
    SDL_Surface* surface = capture();
    const bool written = ImageIO::savePng(surface, path);
    SDL_FreeSurface(surface);
    return written;
}

} // namespace engine
