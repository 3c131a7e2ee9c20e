// HookKeys: the keyboard's fire buttons for the level run. A fire key taps the middle of a
// station's touch area through the input injector, so the game sees an ordinary touch. In the
// two-player modes the left-hand player's keys (Space, A) fire the left station and the
// right-hand player's keys (Enter, L, Down) the right one; with one station every fire key
// fires it. While the tour shows over the run, every fire key taps it on to its next step.
// Otherwise keys do nothing unless the level run scene is showing with its run live, so they
// never press a panel or another screen's button lying under a station's area.
#pragma once

#include "engine/core/KeyCode.h"

#include <optional>

namespace engine {
class InputInjector;
}

namespace host {

class HookKeys {
public:
    enum class Side { LEFT, RIGHT };

    // Touch ids of the taps, far above the mouse's and the fingers'.
    static constexpr int LEFT_TOUCH_ID = 1 << 20;
    static constexpr int RIGHT_TOUCH_ID = LEFT_TOUCH_ID + 1;

    // The player whose hook the key fires, or none for other keys.
    static std::optional<Side> sideFor(engine::KeyCode key);
    // Taps the station the key fires; true when it tapped.
    static bool fire(engine::KeyCode key, engine::InputInjector& input);
    // Taps that player's station (with one station, the station); true when it tapped.
    static bool fireSide(Side side, engine::InputInjector& input);
};

} // namespace host
