#pragma once

#include <memory>
#include <string>

struct SDL_Window;

// The desktop window: an SDL window (resizable; F11 switches full screen on and off) with its
// renderer and its View. The design window is stretched over the whole window whatever its
// size. The window owns the renderer; the View is reference counted and retained here.
namespace engine {

class DesktopView;
class SdlRenderer;

class DesktopWindow {
public:
    static constexpr int DEFAULT_WIDTH = 1136;
    static constexpr int DEFAULT_HEIGHT = 640;

    // nullptr, after a log line, when no window can be opened (no display).
    static std::unique_ptr<DesktopWindow> open(const std::string& title, int width = DEFAULT_WIDTH,
                                               int height = DEFAULT_HEIGHT, bool vsync = true);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SdlRenderer* getRenderer() const { return _renderer.get(); }
    DesktopView* getView() const { return _view; }
    SDL_Window* getNativeWindow() const { return _window; }
    unsigned int getWindowId() const;

    void toggleFullscreen();
    bool isFullscreen() const;
    // Call when the window has changed size.
    void refreshSize();

private:
    DesktopWindow() = default;

    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    DesktopView* _view = nullptr;
};

} // namespace engine
