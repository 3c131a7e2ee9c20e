/*
 * Keeps two records from SDL's controller events: the open handles by instance id, and the
 * instance id that holds a player's place. An added device is opened, recorded and seated; a
 * removed one gives up its place and has its handle closed. A button press is looked up in a table
 * and credited to the player whose place the controller holds. Seating is tried again at a press,
 * so a controller that found both places held can move up once one is free.
 */
#include "engine/backend/sdl/SdlControllers.h"

#include <SDL.h>
#include <utility>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

const std::pair<SDL_GameControllerButton, SdlControllers::Button> MEANINGS[] = {
    {SDL_CONTROLLER_BUTTON_A, SdlControllers::Button::FIRE},
    {SDL_CONTROLLER_BUTTON_X, SdlControllers::Button::FIRE},
    {SDL_CONTROLLER_BUTTON_Y, SdlControllers::Button::FIRE},
    {SDL_CONTROLLER_BUTTON_B, SdlControllers::Button::BACK},
    {SDL_CONTROLLER_BUTTON_BACK, SdlControllers::Button::BACK},
    {SDL_CONTROLLER_BUTTON_START, SdlControllers::Button::PAUSE},
};

} // namespace

SdlControllers::SdlControllers() {
    // Core SDL must be running first; _started then tells the destructor whether there is a
    // subsystem to shut down.
    _started = SdlLibraries::initCore() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_started) {
        log("no game controllers: %s", SDL_GetError());
    }
}

SdlControllers::~SdlControllers() {
    for (const auto& [instance, controller] : _open) {
        SDL_GameControllerClose(controller);
    }
    if (_started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<SdlControllers::Button> SdlControllers::meaningOf(uint8_t sdlButton) {
    for (const auto& [button, meaning] : MEANINGS) {
        if (button == sdlButton) {
            return meaning;
        }
    }
    return std::nullopt;
}

std::optional<int> SdlControllers::playerOf(int32_t instance) const {
    for (int player = 0; player < PLAYERS; ++player) {
        if (_players[player] == instance) {
            return player;
        }
    }
    return std::nullopt;
}

// A seated controller keeps its place; otherwise the lowest free one is taken. If player 0 leaves
// while player 1 stays, the next controller becomes player 0.
std::optional<int> SdlControllers::seat(int32_t instance) {
    if (const std::optional<int> player = playerOf(instance)) {
        return player;
    }
    for (int player = 0; player < PLAYERS; ++player) {
        if (!_players[player]) {
            _players[player] = instance;
            return player;
        }
    }
    return std::nullopt;
}

void SdlControllers::leave(int32_t instance) {
    if (const std::optional<int> player = playerOf(instance)) {
        _players[*player].reset();
    }
    if (const auto open = _open.find(instance); open != _open.end()) {
        SDL_GameControllerClose(open->second);
        _open.erase(open);
    }
}

std::optional<SdlControllers::Press> SdlControllers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is the device index here.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            // Device indices shift as controllers come and go, so the instance id is the key, as
            // in removal and button events.
            const int32_t instance =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts repeated opens of one controller, so this close drops the extra count and
            // the stored handle stays valid.
            if (_open.count(instance)) {
                SDL_GameControllerClose(controller);
            } else {
                _open[instance] = controller;
                seat(instance);
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        leave(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (const std::optional<Button> meaning = meaningOf(event.cbutton.button)) {
            if (const std::optional<int> player = seat(event.cbutton.which)) {
                return Press{*player, *meaning};
            }
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace engine
