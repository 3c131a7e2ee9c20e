// WindowMemory: the desktop window's placement (position, size, full screen) kept between
// runs in the settings store, under keys of the desktop program's own that the game never
// uses, so the saved game is left exactly as the game wrote it. A store without them gives
// the default placement: the design size, centred, in a window.
#pragma once

#include "host/Window.h"

namespace engine {
class UserDefault;
}

namespace desktop {

class WindowMemory {
public:
    static constexpr const char* KEY_X = "desktop_window_x";
    static constexpr const char* KEY_Y = "desktop_window_y";
    static constexpr const char* KEY_WIDTH = "desktop_window_width";
    static constexpr const char* KEY_HEIGHT = "desktop_window_height";
    static constexpr const char* KEY_FULLSCREEN = "desktop_window_fullscreen";

    static host::Window::Placement recall(const engine::UserDefault& store);
    // Sets the keys; the caller flushes the store.
    static void remember(const host::Window::Placement& placement, engine::UserDefault& store);
};

} // namespace desktop
