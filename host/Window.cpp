/*
 * Opens an SDL window with its renderer and view, and reports its placement so that it can be
 * opened there again. Both open calls end in the one that takes a Placement. _windowed is the
 * frame used outside full screen: open sets it, toggleFullscreen records it on the way in and
 * applies it on the way out, and getPlacement reports it while full screen is on.
 */
#include "host/Window.h"

#include <SDL.h>
#include <algorithm>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "host/WindowView.h"

namespace host {

namespace {

// Whether a window at (x, y) of this size would show at least partly on some display.
bool onSomeDisplay(int x, int y, int width, int height) {
    const SDL_Rect frame{x, y, width, height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        // Sharing an edge is not enough: on a display 1920 wide starting at 0, a window at x 1919
        // counts and one at 1920 does not.
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&frame, &bounds)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, bool vsync,
                                     Drawing drawing) {
    Placement placement;
    placement.width = width;
    placement.height = height;
    return open(title, placement, vsync, drawing);
}

std::unique_ptr<Window> Window::open(const std::string& title, Placement placement, bool vsync,
                                     Drawing drawing) {
    // SDL counts subsystem starts, and the destructor undoes this one. A failure here returns
    // before a Window exists.
    if (!engine::SdlLibraries::initCore() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("no display for a window: %s", SDL_GetError());
        return nullptr;
    }
    // One side below its minimum resets both, so a given side is never paired with a default one.
    if (placement.width < MIN_WIDTH || placement.height < MIN_HEIGHT) {
        placement.width = DEFAULT_WIDTH;
        placement.height = DEFAULT_HEIGHT;
    }
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // The position needs both coordinates and must still touch a display, which may have been
    // unplugged since; otherwise the window is centred.
    if (placement.x && placement.y &&
        onSomeDisplay(*placement.x, *placement.y, placement.width, placement.height)) {
        x = *placement.x;
        y = *placement.y;
    }
    // From here on, an early return destroys the Window, and its destructor shuts the video
    // subsystem down again.
    std::unique_ptr<Window> window(new Window());
    window->_window = engine::toNative(
        SDL_CreateWindow(title.c_str(), x, y, placement.width, placement.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (window->_window == nullptr) {
        engine::log("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    window->_renderer =
        engine::SdlRenderer::createForWindow(engine::toSdl(window->_window), vsync, drawing);
    window->_view = WindowView::create(window->_window);
    if (!window->_renderer || window->_view == nullptr) {
        return nullptr;
    }
    window->_view->retain();
    window->_windowed = window->currentFrame();
    if (placement.fullscreen) {
        // A full-screen window stands at the display's corner: return to where it would
        // have opened in a window.
        window->_windowed = {x, y, placement.width, placement.height};
        // The centred value is a marker, not a coordinate, so the real position is worked out from
        // the display: 1136 by 640 on a 1920 by 1080 display at the origin gives (392, 220).
        if (SDL_WINDOWPOS_ISCENTERED(x)) {
            // If the bounds cannot be read, these starting values make the position (0, 0). A
            // failed display lookup gives a negative index, which max turns into the first
            // display.
            SDL_Rect bounds{0, 0, placement.width, placement.height};
            SDL_GetDisplayBounds(
                std::max(0, SDL_GetWindowDisplayIndex(engine::toSdl(window->_window))), &bounds);
            window->_windowed.x = bounds.x + (bounds.w - placement.width) / 2;
            window->_windowed.y = bounds.y + (bounds.h - placement.height) / 2;
        }
    }
    return window;
}

Window::~Window() {
    // The renderer draws into the window, so it goes before the window, and the video subsystem
    // goes last.
    _renderer.reset();
    if (_view != nullptr) {
        _view->release();
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(engine::toSdl(_window));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned int Window::getWindowId() const {
    return SDL_GetWindowID(engine::toSdl(_window));
}

bool Window::isFullscreen() const {
    // The desktop flag includes the plain full-screen bit, so testing for any shared bit covers
    // both kinds of full screen.
    return (SDL_GetWindowFlags(engine::toSdl(_window)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullscreen() {
    const bool leaving = isFullscreen();
    // The frame has to be read before the switch, since afterwards the window fills the display.
    if (!leaving) {
        _windowed = currentFrame();
    }
    SDL_SetWindowFullscreen(engine::toSdl(_window), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Size and position are applied after full screen has ended, so that they act on the ordinary
    // window.
    if (leaving) {
        SDL_SetWindowSize(engine::toSdl(_window), _windowed.width, _windowed.height);
        SDL_SetWindowPosition(engine::toSdl(_window), _windowed.x, _windowed.y);
    }
    refreshSize();
}

Window::Frame Window::currentFrame() const {
    Frame frame;
    SDL_GetWindowPosition(engine::toSdl(_window), &frame.x, &frame.y);
    SDL_GetWindowSize(engine::toSdl(_window), &frame.width, &frame.height);
    // The position read back is the inside's, the one set is the frame's: without taking
    // the title bar off, the window would creep down by it at every run.
    int top = 0;
    int left = 0;
    // For example, an inside at (100, 130) with a left border of 2 and a title bar of 30 gives
    // (98, 100). Where the borders cannot be read, the position stays as it is.
    if (SDL_GetWindowBordersSize(engine::toSdl(_window), &top, &left, nullptr, nullptr) == 0) {
        frame.x -= left;
        frame.y -= top;
    }
    return frame;
}

Window::Placement Window::getPlacement() const {
    const bool fullscreen = isFullscreen();
    // In full screen the current frame is the display's, so the remembered one is reported and a
    // later start can return to it.
    const Frame frame = fullscreen ? _windowed : currentFrame();
    Placement placement;
    placement.x = frame.x;
    placement.y = frame.y;
    placement.width = frame.width;
    placement.height = frame.height;
    placement.fullscreen = fullscreen;
    return placement;
}

void Window::setKeepsAspectRatio(bool keep) {
    // View and renderer must get the same value, or the two would disagree about how the picture
    // fits the window.
    _view->setKeepsAspectRatio(keep);
    _renderer->setKeepsAspectRatio(keep);
}

void Window::refreshSize() {
    _view->refreshFrameSize();
}

} // namespace host
