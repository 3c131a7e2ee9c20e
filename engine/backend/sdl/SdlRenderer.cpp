/*
 * Draws textured quads and triangles along one of two paths. With an offscreen target or a usable
 * window framebuffer, shapes go at once to the engine's compositor; otherwise they gather in a
 * batch that goes to SDL when the texture, blend mode or scissor changes, or the frame ends.
 * beginFrame() only marks a clear as due, and the first drawing carries it out unless it hides the
 * whole output. Custom commands, captures and clip changes flush the batch first, which keeps the
 * drawing order intact.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/QuadBands.h"
#include "engine/backend/sdl/QuadGrid.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SoftwareQuad.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int QUAD_INDICES = 6;
constexpr int TRIANGLE_CORNERS = 3;
// Room for 4096 quads of four corners before the vectors have to grow; it is not a limit.
constexpr size_t RESERVED_VERTICES = 16384;
constexpr uint8_t FULL_ALPHA = 255;
// How close a picture edge's texture coordinate must come to a whole texel to be a region's.
constexpr float TEXEL_TOLERANCE = 1.0f / 256.0f;

// The whole texels from a to b (texture coordinates times the texture's size), or false when
// they are not whole.
bool wholeTexels(float a, float b, int size, int& first, int& count) {
    // Taking the smaller coordinate first gives a flipped pair the same span. With size 64, a =
    // 0.75 and b = 0.25 give first 16 and count 32. An empty span is refused by the count check.
    const float from = std::min(a, b) * static_cast<float>(size);
    const float to = std::max(a, b) * static_cast<float>(size);
    first = static_cast<int>(std::lround(from));
    count = static_cast<int>(std::lround(to)) - first;
    return std::fabs(from - static_cast<float>(first)) <= TEXEL_TOLERANCE &&
           std::fabs(to - static_cast<float>(first + count)) <= TEXEL_TOLERANCE && count > 0;
}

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

// Alpha blending an opaque picture drawn at full opacity gives the picture itself; copying it
// instead lets SDL move whole rows, which matters most for full-screen backgrounds.
BlendFunc effectiveBlend(Texture2D* texture, const TexturedVertex* vertices, int count,
                         BlendFunc blend) {
    // A shape without a texture counts as opaque here, so its vertex alphas alone decide.
    if (blend.mode != BlendFunc::Mode::ALPHA || (texture != nullptr && !texture->isOpaque())) {
        return blend;
    }
    for (int i = 0; i < count; ++i) {
        if (vertices[i].color.a != FULL_ALPHA) {
            return blend;
        }
    }
    return BlendFunc::DISABLE;
}

CompositeMode compositeMode(BlendFunc blend) {
    switch (blend.mode) {
    case BlendFunc::Mode::DISABLE:
        return CompositeMode::COPY;
    case BlendFunc::Mode::ADDITIVE:
        return CompositeMode::ADD;
    case BlendFunc::Mode::ALPHA:
        break;
    }
    return CompositeMode::BLEND;
}

// Alpha goes in the top byte and blue in the lowest: a 255, r 16, g 32, b 48 becomes 0xFF102030.
uint32_t argb(const Color4B& c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
           static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b);
}

uint32_t argb(const SDL_Color& c) {
    return argb(Color4B(c.r, c.g, c.b, c.a));
}

// The compositor measures texture coordinates in texels, so u 0.5 on a picture 256 wide becomes
// 128.
CompositorVertex toCompositor(const SDL_Vertex& v, const PixelBuffer& picture) {
    return {v.position.x, v.position.y, v.tex_coord.x * static_cast<float>(picture.width),
            v.tex_coord.y * static_cast<float>(picture.height)};
}

// How far, in pixels or texels, the quad's opposite corners may miss a parallelogram's.
constexpr float PARALLELOGRAM_TOLERANCE = 1.0f / 64.0f;

// The diagonals of a parallelogram share a midpoint, so the sums of opposite corners agree: (0,0),
// (4,0), (1,3), (5,3) pass with 0 + 5 = 4 + 1 and 0 + 3 = 0 + 3. Texels are checked as well as
// pixels, because one linear mapping has to fit the whole quad.
bool isParallelogram(const CompositorVertex* c) {
    auto near = [](float a, float b) { return std::fabs(a - b) <= PARALLELOGRAM_TOLERANCE; };
    // Bottom left + top right against bottom right + top left.
    return near(c[0].x + c[3].x, c[1].x + c[2].x) && near(c[0].y + c[3].y, c[1].y + c[2].y) &&
           near(c[0].u + c[3].u, c[1].u + c[2].u) && near(c[0].v + c[3].v, c[1].v + c[2].v);
}

// True when the quad is an upright rectangle over every output pixel, so drawing it opaquely
// leaves nothing of what was there before.
bool coversOutput(const SDL_Vertex* c, int width, int height) {
    const auto [minX, maxX] =
        std::minmax({c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x});
    const auto [minY, maxY] =
        std::minmax({c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y});
    if (minX > 0.0f || minY > 0.0f || maxX < static_cast<float>(width) ||
        maxY < static_cast<float>(height)) {
        return false;
    }
    // Its two triangles tile it only when the corners are the box's and pair up across it.
    for (int i = 0; i < Renderer::QUAD_CORNERS; ++i) {
        if ((c[i].position.x != minX && c[i].position.x != maxX) ||
            (c[i].position.y != minY && c[i].position.y != maxY)) {
            return false;
        }
    }
    // Corners 0 and 3 must lie across the box from each other, as must 1 and 2; if two corners
    // coincided, part of the box would stay undrawn. Exact comparison works because every
    // coordinate was just found equal to the box's minimum or maximum.
    return c[0].position.x + c[3].position.x == c[1].position.x + c[2].position.x &&
           c[0].position.y + c[3].position.y == c[1].position.y + c[2].position.y &&
           c[0].position.x != c[3].position.x && c[0].position.y != c[3].position.y;
}

} // namespace

// What waits for the next SDL_RenderGeometry call: the queued vertices share one texture and one
// blend mode. The bands are working space for a single quad, filled in drawQuad() and used up by
// drawInBands() before it returns.
struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    BlendFunc blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect bands[QuadBands::MAX_BANDS];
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
        SDL_FreeSurface(target);
        return nullptr;
    }
    // The new object takes over both renderer and surface. Before this point a failure has to free
    // the surface here.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdl, target, false));
}

// Searches for the name anywhere in the string, since drivers surround it with versions and
// hardware details.
bool SdlRenderer::isSoftwareOpenGl(const std::string& rendererName) {
    static constexpr const char* SOFTWARE_IMPLEMENTATIONS[] = {
        "llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer", "GDI Generic"};
    return std::any_of(
        std::begin(SOFTWARE_IMPLEMENTATIONS), std::end(SOFTWARE_IMPLEMENTATIONS),
        [&](const char* name) { return rendererName.find(name) != std::string::npos; });
}

namespace {

// The current OpenGL context's GL_RENDERER string, "" without one.
std::string openGlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // Looked up at run time, so the program need not link to an OpenGL library. It relies on the
    // context that creating SDL's OpenGL renderer has made current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// Whether the machine shows a GPU to programs; without one, OpenGL can only be a software
// implementation. Elsewhere than Linux the OpenGL renderer's name alone decides.
bool hasGpuDevice() {
#if defined(__linux__)
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    for (const char* path : {"/dev/dri", "/dev/nvidia0"}) {
        if (std::filesystem::exists(path, error)) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

// A framebuffer the compositor can draw into: 32-bit words, red, green and blue where the
// engine's pixel format has them.
bool composable(const SDL_Surface* surface) {
    // The compositor addresses pixels as uint32_t and counts its row stride in words, so the pitch
    // must divide by four. The alpha mask is not checked.
    return surface != nullptr && surface->format->BytesPerPixel == 4 &&
           surface->format->Rmask == 0x00FF0000u && surface->format->Gmask == 0x0000FF00u &&
           surface->format->Bmask == 0x000000FFu && surface->pitch % 4 == 0;
}

} // namespace

// Tries up to three ways in order: SDL's accelerated renderer, the compositor on the window's
// framebuffer, then SDL's software renderer. `why` carries the reason for passing over the first
// into the log. Asking for GPU skips the device check and accepts software OpenGL, yet still falls
// back when no accelerated renderer can be made.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync,
                                                          WindowDrawing drawing) {
    std::string why = "asked for";
    if (drawing == WindowDrawing::AUTOMATIC && !hasGpuDevice()) {
        // Trying OpenGL would only load a software implementation, tens of MiB of it.
        why = "no GPU device (/dev/dri, /dev/nvidia0)";
        drawing = WindowDrawing::SOFTWARE;
    }
    if (drawing != WindowDrawing::SOFTWARE) {
        const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        SDL_RendererInfo info;
        if (gpu != nullptr && SDL_GetRendererInfo(gpu, &info) == 0) {
            const std::string driver = info.name;
            // rfind at position 0 is a starts-with test, so both opengl and opengles2 lead to
            // asking the context for its name.
            const std::string gl = driver.rfind("opengl", 0) == 0 ? openGlRendererName() : "";
            if (drawing == WindowDrawing::GPU || !isSoftwareOpenGl(gl)) {
                log("drawing with SDL's accelerated renderer (%s%s%s): %s", driver.c_str(),
                    gl.empty() ? "" : ", ", gl.c_str(),
                    drawing == WindowDrawing::GPU ? "asked for" : "a hardware GPU");
                return std::unique_ptr<SdlRenderer>(new SdlRenderer(gpu, nullptr, true));
            }
            why = "OpenGL is a software implementation (" + gl + ")";
        } else {
            why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        }
        if (gpu != nullptr) {
            // The rejected renderer must go before the framebuffer is requested, as SDL does not
            // allow a window surface and a renderer on the same window. Unloading OpenGL then
            // gives up SDL's hold on the library it brought in.
            SDL_DestroyRenderer(gpu);
            SDL_GL_UnloadLibrary();
        }
    }
    if (auto renderer = createForFramebuffer(window)) {
        log("drawing with the engine's compositor into the window's framebuffer: %s", why.c_str());
        return renderer;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (sdl == nullptr) {
        log("cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    log("drawing with SDL's software renderer: %s, and the window's framebuffer is not one the "
        "compositor draws into",
        why.c_str());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(sdl, nullptr, true));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForFramebuffer(SDL_Window* window) {
    // The window system's own framebuffer, not one SDL would copy through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL consults the hint when it creates the framebuffer, so the hint has to be set before this
    // call. A null surface or another pixel layout sends the caller on to SDL's software renderer.
    if (!composable(SDL_GetWindowSurface(window))) {
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window));
}

// Takes ownership of both pointers. A target selects the compositor, even though SDL's renderer
// wraps the same surface; without one, SDL does the drawing, and its flags decide whether the
// extra steps for software rendering apply.
SdlRenderer::SdlRenderer(SDL_Renderer* sdl, SDL_Surface* target, bool presents)
    : _sdl(sdl), _target(target), _presents(presents), _batch(std::make_unique<Batch>()) {
    _batch->vertices.reserve(RESERVED_VERTICES);
    // Four corners need six indices, so 16384 vertices go with 24576 indices.
    _batch->indices.reserve(RESERVED_VERTICES * QUAD_INDICES / QUAD_CORNERS);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _composites = _target != nullptr;
    if (_composites) {
        // SDL gives the pitch in bytes and the compositor wants words: a pitch of 3200 is a stride
        // of 800.
        _compositor.setTarget({static_cast<uint32_t*>(_target->pixels), _target->w, _target->h,
                               _target->pitch / static_cast<int>(sizeof(uint32_t))});
    } else if (_software) {
        // Pictures loaded from now on go straight into this renderer's memory.
        Texture2D::setSoftwareHome(toNative(_sdl));
    }
    refreshOutputSize();
}

// Works without an SDL renderer; other methods recognise this case by _window. refreshOutputSize()
// fetches the framebuffer and points the compositor at it.
SdlRenderer::SdlRenderer(SDL_Window* window)
    : _window(window), _presents(true), _composites(true), _batch(std::make_unique<Batch>()) {
    refreshOutputSize();
}

SdlRenderer::~SdlRenderer() {
    if (_sdl != nullptr) {
        // Has to come before the renderer is destroyed, because SDL destroys the textures made
        // with it at the same moment.
        Texture2D::forgetRenderer(toNative(_sdl));
        SDL_DestroyRenderer(_sdl);
    }
    // Null except for an offscreen renderer, which SDL accepts. The window's framebuffer belongs
    // to the window and is not freed here.
    SDL_FreeSurface(_target);
}

void SdlRenderer::refreshOutputSize() {
    if (_window != nullptr) {
        // A resized window has a new framebuffer.
        SDL_Surface* framebuffer = SDL_GetWindowSurface(_window);
        if (!composable(framebuffer)) {
            // The compositor gets an empty target while the framebuffer is unusable, and the
            // output size keeps its last value. The null pointer makes the next usable surface
            // count as new.
            _framebuffer = nullptr;
            _compositor.setTarget({});
            return;
        }
        // The size is compared as well as the address, since a new surface may be allocated where
        // the old one was.
        if (framebuffer != _framebuffer || framebuffer->w != getOutputWidth() ||
            framebuffer->h != getOutputHeight()) {
            _framebuffer = framebuffer;
            _compositor.setTarget({static_cast<uint32_t*>(framebuffer->pixels), framebuffer->w,
                                   framebuffer->h,
                                   framebuffer->pitch / static_cast<int>(sizeof(uint32_t))});
            setOutputSize(framebuffer->w, framebuffer->h);
        }
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_sdl, &width, &height);
    setOutputSize(width, height);
}

void SdlRenderer::beginFrame() {
    refreshOutputSize();
    _drawCalls = 0;
    _triangles = 0;
    disableScissor();
    // Cleared before the first drawing, unless that drawing hides the whole output anyway.
    _clearPending = true;
}

// The drawing methods, addCommand(), capture() and endFrame() call this before their own work, and
// the flag turns all but the first call into a no-op. A frame in which nothing is drawn still gets
// its clear from endFrame().
void SdlRenderer::clearIfPending() {
    if (!_clearPending) {
        return;
    }
    _clearPending = false;
    if (_composites) {
        _compositor.clear(argb(_clearColor));
        return;
    }
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_sdl);
}

void SdlRenderer::endFrame() {
    clearIfPending();
    flush();
    disableScissor();
    if (_window != nullptr) {
        SDL_UpdateWindowSurface(_window);
    } else {
        // SDL queues commands of its own. An offscreen renderer is not presented, so this flush is
        // what carries them to its surface.
        SDL_RenderFlush(_sdl);
        if (_presents) {
            SDL_RenderPresent(_sdl);
        }
    }
    // Kept apart from the running counts, which beginFrame() resets, so the finished frame's
    // figures outlast it.
    _lastDrawCalls = _drawCalls;
    _lastTriangles = _triangles;
    ++_frames;
}

// Shapes can share a batch while texture and blend mode stay the same. The flush must come before
// the new values are stored, or the waiting vertices would be drawn with them.
void SdlRenderer::prepareBatch(SDL_Texture* native, BlendFunc blend) {
    if (native != _batch->texture || blend != _batch->blend) {
        flush();
        _batch->texture = native;
        _batch->blend = blend;
    }
}

// Gets a mirrored copy of the quad's texture region, to be shown whole, so that no flipped texture
// coordinates reach SDL. Null tells drawQuad() to keep the full texture: the quad is no rectangle
// or not mirrored, has no texture, its region's edges fall between texels, or there is no copy.
SDL_Texture* SdlRenderer::unmirrored(Texture2D* texture, SDL_Vertex* corners) {
    SoftwareQuad::Mirroring mirroring;
    if (!SoftwareQuad::toRectangle(corners, mirroring) || !mirroring.any() || texture == nullptr) {
        return nullptr;
    }
    const SDL_FPoint& topLeft = corners[SoftwareQuad::TOP_LEFT].tex_coord;
    const SDL_FPoint& bottomRight = corners[SoftwareQuad::BOTTOM_RIGHT].tex_coord;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    if (!wholeTexels(topLeft.x, bottomRight.x, texture->getPixelsWide(), x, w) ||
        !wholeTexels(topLeft.y, bottomRight.y, texture->getPixelsHigh(), y, h)) {
        return nullptr;
    }
    SDL_Texture* region =
        toSdl(texture->getMirroredRegion(toNative(_sdl), x, y, w, h, mirroring.x, mirroring.y));
    if (region != nullptr) {
        // Bottom left, bottom right, top left, top right of the whole upright copy.
        constexpr SDL_FPoint WHOLE[Renderer::QUAD_CORNERS] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        // The copy holds just the region, so coordinates into the full texture no longer fit.
        for (int i = 0; i < Renderer::QUAD_CORNERS; ++i) {
            corners[i].tex_coord = WHOLE[i];
        }
    }
    return region;
}

int SdlRenderer::gridCells(SDL_Texture* native, const SDL_Vertex* corners) {
    int width = 0;
    int height = 0;
    // Without a texture, or when its size cannot be read, the quad stays in one piece.
    if (native == nullptr || SDL_QueryTexture(native, nullptr, nullptr, &width, &height) != 0) {
        return 1;
    }
    return QuadGrid::cellsPerSide(corners, width, height);
}

SDL_Vertex SdlRenderer::toSdlVertex(const TexturedVertex& v) const {
    const Vec2 pixel = toPixels(v.position);
    return {{pixel.x, pixel.y},
            {v.color.r, v.color.g, v.color.b, v.color.a},
            {v.texCoord.x, v.texCoord.y}};
}

// The order of steps matters: whether the quad hides the output is judged before the clear, the
// clear runs before anything is queued, and the batch is matched to texture and blend mode before
// vertices join it. The compositor path draws at once and leaves the batch alone.
void SdlRenderer::drawQuad(Texture2D* texture, const TexturedVertex* corners, BlendFunc blend) {
    // A texture that this renderer has no native form of draws nothing and leaves the clear
    // pending for the next shape.
    if (!_composites && texture != nullptr &&
        texture->getNativeTexture(toNative(_sdl)) == nullptr) {
        return;
    }
    const BlendFunc effective = effectiveBlend(texture, corners, QUAD_CORNERS, blend);
    SDL_Vertex pixels[QUAD_CORNERS];
    for (int i = 0; i < QUAD_CORNERS; ++i) {
        pixels[i] = toSdlVertex(corners[i]);
    }
    if (_composites) {
        // A copied quad that reaches every pixel, with no scissor to cut it, overwrites whatever
        // the clear would have written.
        if (_clearPending && effective == BlendFunc::DISABLE && !isScissorEnabled() &&
            coversOutput(pixels, getOutputWidth(), getOutputHeight())) {
            _clearPending = false;
        }
        clearIfPending();
        compositeQuad(texture, pixels, effective);
        return;
    }
    SDL_Texture* native =
        texture != nullptr ? toSdl(texture->getNativeTexture(toNative(_sdl))) : nullptr;
    if (_software) {
        if (SDL_Texture* region = unmirrored(texture, pixels)) {
            native = region;
        }
    }
    if (_clearPending && effective == BlendFunc::DISABLE && !isScissorEnabled() &&
        coversOutput(pixels, getOutputWidth(), getOutputHeight())) {
        _clearPending = false;
    }
    clearIfPending();
    prepareBatch(native, effective);
    const int bands = _software ? QuadBands::find(pixels, _batch->bands) : 0;
    // The banded quad is submitted several times, so it must be alone in the batch; shapes already
    // waiting go out first.
    if (bands > 0) {
        flush();
    }
    // Only SDL's software renderer gets the quad cut into a grid; a GPU draws it as one cell.
    QuadGrid::append(pixels, _software ? gridCells(native, pixels) : 1, _batch->vertices,
                     _batch->indices);
    if (bands > 0) {
        drawInBands(bands);
    }
}

void SdlRenderer::compositeQuad(Texture2D* texture, const SDL_Vertex* pixels, BlendFunc blend) {
    const PixelBuffer picture = texture != nullptr ? texture->getPixelBuffer() : PixelBuffer{};
    // A texture with no pixels in memory is skipped, whereas no texture at all means a plain
    // coloured shape.
    if (texture != nullptr && picture.empty()) {
        return;
    }
    const PixelBuffer* source = texture != nullptr ? &picture : nullptr;
    CompositorVertex c[QUAD_CORNERS];
    for (int i = 0; i < QUAD_CORNERS; ++i) {
        c[i] = toCompositor(pixels[i], picture);
    }
    // The compositor takes one colour per polygon, so the first corner's colour stands for the
    // whole quad.
    const uint32_t colour = argb(pixels[0].color);
    const CompositeMode mode = compositeMode(blend);
    if (isParallelogram(c)) {
        // Corners come as bottom left, bottom right, top left, top right. A polygon needs them in
        // order around its edge, so the last two change places.
        const CompositorVertex around[QUAD_CORNERS] = {c[0], c[1], c[3], c[2]};
        _compositor.drawPolygon(source, around, QUAD_CORNERS, colour, mode);
        return;
    }
    // The quad's own two triangles, each with its own mapping.
    const CompositorVertex first[TRIANGLE_CORNERS] = {c[0], c[1], c[2]};
    const CompositorVertex second[TRIANGLE_CORNERS] = {c[2], c[1], c[3]};
    _compositor.drawPolygon(source, first, TRIANGLE_CORNERS, colour, mode);
    _compositor.drawPolygon(source, second, TRIANGLE_CORNERS, colour, mode);
}

void SdlRenderer::compositeTriangles(Texture2D* texture, const TexturedVertex* vertices,
                                     int vertexCount, const int* indices, int indexCount,
                                     BlendFunc blend) {
    const PixelBuffer picture = texture != nullptr ? texture->getPixelBuffer() : PixelBuffer{};
    if (texture != nullptr && picture.empty()) {
        return;
    }
    const CompositeMode mode = compositeMode(blend);
    // One or two indices left over at the end are ignored: with 8 indices, t takes 0 and 3, then
    // stops because 6 + 3 exceeds 8.
    for (int t = 0; t + TRIANGLE_CORNERS <= indexCount; t += TRIANGLE_CORNERS) {
        CompositorVertex corners[TRIANGLE_CORNERS];
        bool valid = true;
        for (int k = 0; k < TRIANGLE_CORNERS; ++k) {
            const int index = indices[t + k];
            // Once one index is out of range, `valid` stays false, so no vertex is read through it
            // and the whole triangle is skipped.
            valid = valid && index >= 0 && index < vertexCount;
            if (valid) {
                corners[k] = toCompositor(toSdlVertex(vertices[index]), picture);
            }
        }
        if (valid) {
            _compositor.drawPolygon(texture != nullptr ? &picture : nullptr, corners,
                                    TRIANGLE_CORNERS, argb(vertices[indices[t]].color), mode);
        }
    }
}

// Submits the same vertices once per band, clipped to the overlap of band and scissor. submit()
// leaves the batch filled for the next round, so it is emptied only at the end.
void SdlRenderer::drawInBands(int bands) {
    SDL_Rect scissor{0, 0, getOutputWidth(), getOutputHeight()};
    if (isScissorEnabled()) {
        const PixelRect pixels = toPixels(getScissorRect());
        // A negative size becomes 0; SDL_IntersectRect then finds no overlap and no band is drawn.
        scissor = {pixels.x, pixels.y, std::max(pixels.w, 0), std::max(pixels.h, 0)};
    }
    for (int i = 0; i < bands; ++i) {
        SDL_Rect clip;
        if (SDL_IntersectRect(&_batch->bands[i], &scissor, &clip) == SDL_TRUE) {
            SDL_RenderSetClipRect(_sdl, &clip);
            submit();
        }
    }
    // The bands changed SDL's clip directly, so the scissor in force is put back for the shapes
    // that follow.
    if (isScissorEnabled()) {
        SDL_RenderSetClipRect(_sdl, &scissor);
    } else {
        SDL_RenderSetClipRect(_sdl, nullptr);
    }
    _batch->vertices.clear();
    _batch->indices.clear();
}

void SdlRenderer::drawTriangles(Texture2D* texture, const TexturedVertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendFunc blend) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    if (_composites) {
        clearIfPending();
        compositeTriangles(texture, vertices, vertexCount, indices, indexCount,
                           effectiveBlend(texture, vertices, vertexCount, blend));
        return;
    }
    if (texture != nullptr && texture->getNativeTexture(toNative(_sdl)) == nullptr) {
        return;
    }
    clearIfPending();
    prepareBatch(texture != nullptr ? toSdl(texture->getNativeTexture(toNative(_sdl))) : nullptr,
                 effectiveBlend(texture, vertices, vertexCount, blend));
    // Indices count from this call's first vertex, but the batch may already hold others: with 8
    // vertices waiting, index 2 becomes 10.
    const int base = static_cast<int>(_batch->vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        _batch->vertices.push_back(toSdlVertex(vertices[i]));
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= 0 && indices[i] < vertexCount) {
            _batch->indices.push_back(base + indices[i]);
        }
    }
    // A malformed index list must not shift the triangles that follow.
    while (_batch->indices.size() % TRIANGLE_CORNERS != 0) {
        _batch->indices.pop_back();
    }
}

// Sends the batch without emptying it; flush() and drawInBands() do that afterwards. An empty
// batch makes no SDL call and does not count as a draw call.
void SdlRenderer::submit() {
    Batch& b = *_batch;
    if (b.indices.empty()) {
        return;
    }
    const SDL_BlendMode mode = sdlBlendMode(b.blend);
    // In SDL a texture carries its own blend mode, while geometry without one follows the
    // renderer's draw blend mode.
    if (b.texture != nullptr) {
        SDL_SetTextureBlendMode(b.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_sdl, mode);
    }
    SDL_RenderGeometry(_sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
    ++_drawCalls;
    _triangles += static_cast<int>(b.indices.size()) / TRIANGLE_CORNERS;
}

void SdlRenderer::flush() {
    submit();
    _batch->vertices.clear();
    _batch->indices.clear();
}

// The waiting shapes go out before the base class takes the command, so they stay beneath whatever
// it draws.
void SdlRenderer::addCommand(CustomCommand* command) {
    clearIfPending();
    flush();
    Renderer::addCommand(command);
}

// Waiting shapes were queued under the old clip, so they are sent before it changes. Null lifts
// the clip.
void SdlRenderer::applyScissor(const PixelRect* pixels) {
    flush();
    if (_composites) {
        if (pixels == nullptr) {
            _compositor.clearClip();
        } else {
            _compositor.setClip(pixels->x, pixels->y, pixels->w, pixels->h);
        }
        return;
    }
    if (pixels == nullptr) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    const SDL_Rect clip{pixels->x, pixels->y, std::max(pixels->w, 0), std::max(pixels->h, 0)};
    SDL_RenderSetClipRect(_sdl, &clip);
}

// Carries out the pending clear and the batch first, so the picture holds everything drawn so far.
// The caller frees the returned surface; null means there was no framebuffer or the pixels could
// not be read.
SDL_Surface* SdlRenderer::capture() {
    clearIfPending();
    flush();
    if (_target != nullptr) {
        return ImageIO::convert(_target);
    }
    if (_window != nullptr) {
        return _framebuffer != nullptr ? ImageIO::convert(_framebuffer) : nullptr;
    }
    SDL_RenderFlush(_sdl);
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
