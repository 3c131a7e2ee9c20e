#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/NativeHandles.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace host {

class WindowView;

// Window: the program's window (the desktop's, or the page's canvas): an SDL window (resizable; F11
// switches full screen on and off) with its renderer and its View. The design window is stretched
// over the whole window whatever its size, or kept in proportion between bars. The window owns the
// renderer; the View is reference counted and retained here. Its placement (windowed position and
// size, and whether it is full screen) can be given when it opens and read back, so a host can
// remember it between runs; the windowed size and position survive a spell in full screen.
class Window {
public:
    static constexpr int DEFAULT_WIDTH = 1136;
    static constexpr int DEFAULT_HEIGHT = 640;
    // A remembered window smaller than this is not worth restoring.
    static constexpr int MIN_WIDTH = 284;
    static constexpr int MIN_HEIGHT = 160;

    struct Placement {
        // None: centred on the first display.
        std::optional<int> x;
        std::optional<int> y;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        bool fullscreen = false;

        bool operator==(const Placement&) const = default;
    };

    // nullptr, after a log line, when no window can be opened (no display).
    using Drawing = engine::SdlRenderer::WindowDrawing;
    static std::unique_ptr<Window> open(const std::string& title, int width = DEFAULT_WIDTH,
                                        int height = DEFAULT_HEIGHT, bool vsync = true,
                                        Drawing drawing = Drawing::AUTOMATIC);
    // A position off every display is replaced by the centre, a size below the minimum by
    // the default.
    static std::unique_ptr<Window> open(const std::string& title, Placement placement,
                                        bool vsync = true, Drawing drawing = Drawing::AUTOMATIC);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::SdlRenderer* getRenderer() const { return _renderer.get(); }
    WindowView* getView() const { return _view; }
    engine::NativeWindow* getNativeWindow() const { return _window; }
    unsigned int getWindowId() const;

    void toggleFullscreen();
    // Keep the picture's proportions at every window size and in full screen: the design
    // window scaled as large as fits, centred between bars; pointer positions map through the
    // same fit. Off (the default): stretched over the whole window.
    void setKeepsAspectRatio(bool keep);
    bool isFullscreen() const;
    // Where the window is now; in full screen, the position and size it returns to.
    Placement getPlacement() const;
    // Call when the window has changed size.
    void refreshSize();

private:
    Window() = default;

    struct Frame {
        int x = 0;
        int y = 0;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
    };
    Frame currentFrame() const;

    engine::NativeWindow* _window = nullptr;
    // The windowed frame to return to from full screen.
    Frame _windowed;
    std::unique_ptr<engine::SdlRenderer> _renderer;
    WindowView* _view = nullptr;
};

} // namespace host
