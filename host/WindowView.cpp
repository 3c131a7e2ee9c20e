#include "host/WindowView.h"

#include <SDL.h>
#include <new>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/base/Macros.h"

namespace engine {

DesktopView* DesktopView::create(NativeWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    auto* view = new (std::nothrow) DesktopView();
    if (view != nullptr) {
        view->_window = window;
        view->refreshFrameSize();
        view->autorelease();
    }
    return view;
}

void DesktopView::refreshFrameSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(toSdl(_window), &width, &height);
    setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
}

void DesktopView::end() {
    _closeRequested = true;
}

} // namespace engine
