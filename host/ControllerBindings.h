// ControllerBindings: what a game controller's buttons do in the game. Player 0's fire buttons
// fire the left-hand station and player 1's the right-hand one (in single play either fires
// the one station), through the same taps as the fire keys; the back buttons press the back
// key, and Start presses the run's pause button as P does (PauseKey).
#pragma once

#include "engine/backend/sdl/SdlControllers.h"

namespace engine {
class InputInjector;
}

namespace host {

class ControllerBindings {
public:
    static void apply(const engine::SdlControllers::Press& press, engine::InputInjector& input);
};

} // namespace host
