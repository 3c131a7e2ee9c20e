#pragma once

#include <memory>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/backend/software/Compositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

// The renderer that draws through SDL_Renderer, into a window or into an offscreen picture
// made by SDL's software renderer (which needs no display). Consecutive triangles that share a
// texture and a blend mode go to SDL in one SDL_RenderGeometry call. Opaque pictures drawn at
// full opacity are copied rather than blended, and on a software renderer a long, thin, turned
// quad goes alone, once per band of the output it crosses (see QuadBands). Offscreen, and in a
// window whose OpenGL is a software implementation, the engine's own compositor draws instead
// of SDL (see Compositor), reading the textures' own pixels, into the offscreen picture or
// straight into the window's framebuffer. It owns its SDL renderer and, offscreen, the
// picture; never the window.
namespace engine {

class SdlRenderer : public Renderer {
public:
    // nullptr, after a log line, when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // How a window is drawn: by SDL's accelerated renderer (GPU) or by the compositor into the
    // window's framebuffer (SOFTWARE); AUTOMATIC takes the accelerated renderer only where its
    // OpenGL is not a software implementation. The choice and its reason are logged.
    enum class WindowDrawing { AUTOMATIC, GPU, SOFTWARE };
    static std::unique_ptr<SdlRenderer>
    createForWindow(SDL_Window* window, bool vsync,
                    WindowDrawing drawing = WindowDrawing::AUTOMATIC);
    // Whether an OpenGL renderer's name (its GL_RENDERER string) is a software implementation's.
    static bool isSoftwareOpenGl(const std::string& rendererName);
    // True when the engine's compositor draws, not SDL.
    bool isCompositing() const { return _composites; }
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A frame starts cleared to the clear colour (the clearing is left out when the first
    // drawing is an opaque picture over the whole output); endFrame submits what is pending
    // and, for a window, shows it.
    void beginFrame() override;
    void endFrame() override;
    int getFrameCount() const { return _frames; }
    void setClearColor(const Color4B& color) { _clearColor = color; }

    void drawQuad(Texture2D* texture, const TexturedVertex* corners, BlendFunc blend) override;
    void drawTriangles(Texture2D* texture, const TexturedVertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendFunc blend) override;
    void addCommand(CustomCommand* command) override;

    // The output as it stands: a new surface the caller frees, or a PNG file.
    SDL_Surface* capture();
    bool screenshot(const std::string& path);

    // SDL_RenderGeometry calls and triangles of the last finished frame.
    int getDrawCallCount() const { return _lastDrawCalls; }
    int getTriangleCount() const { return _lastTriangles; }
    SDL_Renderer* getNativeRenderer() const { return _sdl; }

protected:
    void applyScissor(const PixelRect* pixels) override;

private:
    SdlRenderer(SDL_Renderer* sdl, SDL_Surface* target, bool presents);
    // The compositor drawing into the window's framebuffer.
    explicit SdlRenderer(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> createForFramebuffer(SDL_Window* window);
    void refreshOutputSize();
    void clearIfPending();
    void prepareBatch(SDL_Texture* native, BlendFunc blend);
    // On the software renderer, readies the quad for the rectangle blitter (see SoftwareQuad)
    // and, when its picture runs mirrored, points it at an upright copy of the picture's
    // region, which it returns; nullptr when the quad keeps its own texture.
    SDL_Texture* unmirrored(Texture2D* texture, SDL_Vertex* corners);
    // How many cells a side the quad is drawn as on the software renderer (see QuadGrid).
    static int gridCells(SDL_Texture* native, const SDL_Vertex* corners);
    SDL_Vertex toSdlVertex(const TexturedVertex& v) const;
    // Sends the pending triangles to SDL; flush also empties the batch.
    void submit();
    void flush();
    // Draws the pending quad once per band found for it, clipped to the band.
    void drawInBands(int bands);
    // The compositor's drawing of a quad (corners in output pixels) or of triangles.
    void compositeQuad(Texture2D* texture, const SDL_Vertex* pixels, BlendFunc blend);
    void compositeTriangles(Texture2D* texture, const TexturedVertex* vertices, int vertexCount,
                            const int* indices, int indexCount, BlendFunc blend);

    SDL_Renderer* _sdl = nullptr;
    SDL_Surface* _target = nullptr;
    // The window whose framebuffer the compositor draws into, and that framebuffer as last seen.
    SDL_Window* _window = nullptr;
    SDL_Surface* _framebuffer = nullptr;
    bool _presents = false;
    // Only SDL's software rasteriser pays for a triangle's empty bounding box.
    bool _software = false;
    // Offscreen: the compositor draws into the target, SDL draws nothing.
    bool _composites = false;
    Compositor _compositor;
    Color4B _clearColor = Color4B::BLACK;
    bool _clearPending = false;

    struct Batch;
    std::unique_ptr<Batch> _batch;
    int _frames = 0;
    int _drawCalls = 0;
    int _triangles = 0;
    int _lastDrawCalls = 0;
    int _lastTriangles = 0;
};

} // namespace engine
