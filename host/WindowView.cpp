/*
 * Ties a View to an SDL window: create() fills the frame from the window's size, and end() only
 * raises a flag that isCloseRequested() reports.
 */
#include "host/WindowView.h"

#include <SDL.h>
#include <new>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/base/Macros.h"

namespace host {

WindowView* WindowView::create(engine::NativeWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    auto* view = new (std::nothrow) WindowView();
    if (view != nullptr) {
        // The window must be set before refreshFrameSize(), which reads the size through _window.
        view->_window = window;
        view->refreshFrameSize();
        view->autorelease();
    }
    return view;
}

void WindowView::refreshFrameSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(engine::toSdl(_window), &width, &height);
    setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

void WindowView::end() {
    _closeRequested = true;
}

} // namespace host
