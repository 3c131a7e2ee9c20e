// PauseKey: P on the keyboard and a controller's Start press the level run's pause button, and
// on the open pause panel its continue button, so the same key closes the panel it opened. The
// press is a tap at the middle of the button through the input injector, as a finger's would
// be, so the button does what it does for a finger (the pause button opens the panel only
// while the run is live). Nothing is tapped unless the level run scene is showing one of them.
#pragma once

#include "host/HookKeys.h"

#include "engine/core/KeyCode.h"

namespace engine {
class InputInjector;
}

namespace host {

class PauseKey {
public:
    static constexpr engine::KeyCode KEY = engine::KeyCode::KEY_P;
    // Beside the fire keys' touch ids.
    static constexpr int TOUCH_ID = HookKeys::RIGHT_TOUCH_ID + 1;

    // Taps the pause button; true when it tapped.
    static bool press(engine::InputInjector& input);
};

} // namespace host
