// DesktopWindow: the game's resizable SDL window, its renderer and the engine view that maps
// its pixels to design points. It turns window events into the engine's input: the mouse is
// finger 0, touch screens give real fingers, Escape and the Android back button are the back
// key, F11 toggles full screen; minimising is going to the background. It owns the window,
// the renderer and a reference to the view.
#pragma once

#include "engine/core/InputInjector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
class View;
} // namespace engine

namespace desktop {

class DesktopWindow {
public:
    struct Happenings {
        bool quit = false;
        bool background = false;
        bool foreground = false;
    };

    // nullptr, after a message on stderr, when there is no display or SDL cannot make one.
    static std::unique_ptr<DesktopWindow> open(const std::string& title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    engine::SdlRenderer* getRenderer() const { return renderer.get(); }
    engine::View* getView() const { return view; }

    // Handles every pending window event, feeding input to `input`.
    Happenings pollEvents(engine::InputInjector& input);

private:
    DesktopWindow(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer);
    void handle(const SDL_Event& event, engine::InputInjector& input, Happenings& happenings);
    void handleKey(const SDL_Event& event, engine::InputInjector& input);
    void toggleFullscreen();
    void refreshFrameSize();
    int fingerFor(std::int64_t sdlFinger);

    SDL_Window* window;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::View* view;
    bool mouseDown = false;
    bool minimised = false;
    std::map<std::int64_t, int> fingers;
    int nextFinger = 1;
};

} // namespace desktop
