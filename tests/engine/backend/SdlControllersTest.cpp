/*
 * Feeds made-up SDL events to SdlControllers and checks the presses that come out. A button is
 * first given a meaning, and the controller's id is then turned into player 0 or 1. Places are
 * kept between events, so the order of presses and removals decides who is which player.
 */
#include "engine/backend/sdl/SdlControllers.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::SdlControllers;
using Button = SdlControllers::Button;
using Press = SdlControllers::Press;

SDL_Event button(int32_t controller, SDL_GameControllerButton which, bool down = true) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = controller;
    event.cbutton.button = static_cast<Uint8>(which);
    return event;
}

SDL_Event removed(int32_t controller) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = controller;
    return event;
}

TEST(SdlControllersTest, ButtonsMeanFireBackOrPause) {
    // An empty meaning marks a button that gives no press at all.
    const struct {
        SDL_GameControllerButton button;
        std::optional<Button> meaning;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Button::FIRE},       {SDL_CONTROLLER_BUTTON_X, Button::FIRE},
        {SDL_CONTROLLER_BUTTON_Y, Button::FIRE},       {SDL_CONTROLLER_BUTTON_B, Button::BACK},
        {SDL_CONTROLLER_BUTTON_BACK, Button::BACK},    {SDL_CONTROLLER_BUTTON_START, Button::PAUSE},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, std::nullopt}, {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
    };
    SdlControllers controllers;
    for (const auto& c : cases) {
        EXPECT_EQ(SdlControllers::meaningOf(c.button), c.meaning) << c.button;
        // One controller, 7, serves all the cases, so it keeps its place and a missing press can
        // only come from the button.
        const std::optional<Press> press = controllers.handle(button(7, c.button));
        EXPECT_EQ(press ? std::optional<Button>(press->button) : std::nullopt, c.meaning)
            << c.button;
        // Only the push counts: a release gives nothing even for a button with a meaning, so one
        // push is not acted on twice.
        EXPECT_FALSE(controllers.handle(button(7, c.button, false))) << "released";
    }
}

TEST(SdlControllersTest, TwoControllersTakeThePlayersPlacesAndAThirdWaitsForOne) {
    SdlControllers controllers;
    // Places go by order of first press, not by SDL's id: 40 becomes player 0 and 41 player 1.
    EXPECT_EQ(controllers.handle(button(40, SDL_CONTROLLER_BUTTON_A)), (Press{0, Button::FIRE}));
    EXPECT_EQ(controllers.handle(button(41, SDL_CONTROLLER_BUTTON_A)), (Press{1, Button::FIRE}));
    EXPECT_EQ(controllers.handle(button(40, SDL_CONTROLLER_BUTTON_B)), (Press{0, Button::BACK}));
    EXPECT_FALSE(controllers.handle(button(42, SDL_CONTROLLER_BUTTON_A))) << "no place left";

    // Removal frees place 0 only. Controller 42, refused above, gets it with its next press, while
    // 41 stays player 1 and does not move up.
    controllers.handle(removed(40));
    EXPECT_FALSE(controllers.playerOf(40));
    EXPECT_EQ(controllers.handle(button(42, SDL_CONTROLLER_BUTTON_Y)), (Press{0, Button::FIRE}));
    EXPECT_EQ(controllers.playerOf(41), 1);
    EXPECT_EQ(controllers.playerOf(42), 0);
}

} // namespace
