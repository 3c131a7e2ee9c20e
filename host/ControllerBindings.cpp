/*
 * Turns one controller button press into game input, completing the whole action on the press. Any
 * player number other than 0 fires the right side.
 */
#include "host/ControllerBindings.h"

#include "host/HookKeys.h"
#include "host/PauseKey.h"

#include "engine/core/InputInjector.h"

namespace host {

void ControllerBindings::apply(const engine::SdlControllers::Press& press,
                               engine::InputInjector& input) {
    using Button = engine::SdlControllers::Button;
    switch (press.button) {
    case Button::FIRE:
        HookKeys::fireSide(press.player == 0 ? HookKeys::Side::LEFT : HookKeys::Side::RIGHT, input);
        break;
    case Button::BACK:
        input.keyPressed(engine::KeyCode::KEY_BACK);
        // The release is needed too: CompanionDialog, for one, closes on it.
        input.keyReleased(engine::KeyCode::KEY_BACK);
        break;
    case Button::PAUSE:
        PauseKey::press(input);
        break;
    }
}

} // namespace host
