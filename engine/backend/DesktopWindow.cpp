/*
 * Opens an SDL window together with the renderer and the view made for it. open() creates the
 * window first, since the other two are built from it, and gives up with null when any of the
 * three is missing. The destructor lets go of the renderer and the view before it destroys the
 * window.
 */
#include "engine/backend/DesktopWindow.h"

#include <SDL.h>

#include "engine/backend/DesktopView.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int width, int height,
                                                   bool vsync) {
    if (!SdlLibraries::initCore() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("no display for a window: %s", SDL_GetError());
        return nullptr;
    }
    // Created as soon as the video subsystem is up, so that each early return below runs the
    // destructor, whose SDL_QuitSubSystem balances the SDL_InitSubSystem above.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    window->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window == nullptr) {
        log("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    window->_renderer = SdlRenderer::createForWindow(window->_window, vsync);
    window->_view = DesktopView::create(window->_window);
    if (!window->_renderer || window->_view == nullptr) {
        return nullptr;
    }
    window->_view->retain();
    return window;
}

DesktopWindow::~DesktopWindow() {
    // Reset by hand, because members are destroyed only after this body, when the window the
    // renderer was made for would already be gone.
    _renderer.reset();
    if (_view != nullptr) {
        _view->release();
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned int DesktopWindow::getWindowId() const {
    return SDL_GetWindowID(_window);
}

bool DesktopWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggleFullscreen() {
    SDL_SetWindowFullscreen(_window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshSize();
}

void DesktopWindow::refreshSize() {
    _view->refreshFrameSize();
}

} // namespace engine
