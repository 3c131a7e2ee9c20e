/*
 * Checks how controller buttons and the pause key become game input. SdlControllers turns an SDL
 * event into an optional meaning, ControllerBindings::apply() passes that meaning to the engine's
 * input, and the game reacts in the next frame. StationFixture opens the levels and tells which
 * station has fired. Firing and pausing work as taps, so the tests also check that no touch stays
 * down afterwards.
 */
#include "host/ControllerBindings.h"
#include "host/PauseKey.h"
#include "support/Nodes.h"

#include "StationFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"

#include "game/hud/GameoverLayer.h"

#include "game/hud/PauseLayer.h"
#include <SDL.h>

#include <gtest/gtest.h>

namespace {

using engine::SdlControllers;
using host::ControllerBindings;

using hosttest::Fired;
using hosttest::LEFT;
using hosttest::NONE;
using hosttest::RIGHT;

// Fills in only the type, the controller's instance id and the button; the braces set the rest to
// zero.
SDL_Event button(int32_t controller, SDL_GameControllerButton which) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = controller;
    event.cbutton.button = static_cast<Uint8>(which);
    return event;
}

class ControllerBindingsTest : public hosttest::StationFixture {
protected:
    // A button without a meaning yields no value and nothing is applied, but the frame still runs,
    // so a NONE case gets the same chance to fire as the others.
    void press(SdlControllers& controllers, int32_t controller, SDL_GameControllerButton which) {
        if (const auto meant = controllers.handle(button(controller, which))) {
            ControllerBindings::apply(*meant, engine.input());
        }
        engine.stepFrames(1);
    }
};

TEST_F(ControllerBindingsTest, EachControllerFiresItsPlayersStation) {
    // In single mode there is only the left station, so the second controller fires it too.
    const struct {
        int mode;
        int32_t controller;
        SDL_GameControllerButton button;
        Fired expected;
    } cases[] = {
        {GAME_MODE_DOUBLE_COOP, 10, SDL_CONTROLLER_BUTTON_A, LEFT},
        {GAME_MODE_DOUBLE_COOP, 11, SDL_CONTROLLER_BUTTON_X, RIGHT},
        {GAME_MODE_DOUBLE_PK, 11, SDL_CONTROLLER_BUTTON_Y, RIGHT},
        {GAME_MODE_DOUBLE_PK, 10, SDL_CONTROLLER_BUTTON_X, LEFT},
        {GAME_MODE_SINGLE, 10, SDL_CONTROLLER_BUTTON_A, LEFT},
        {GAME_MODE_SINGLE, 11, SDL_CONTROLLER_BUTTON_Y, LEFT},
        {GAME_MODE_DOUBLE_COOP, 10, SDL_CONTROLLER_BUTTON_DPAD_DOWN, NONE},
    };
    SdlControllers controllers;
    // Controller 10 is player 0 (left), 11 player 1 (right).
    ASSERT_TRUE(controllers.handle(button(10, SDL_CONTROLLER_BUTTON_GUIDE)) == std::nullopt);
    // Introduces the controllers in a fixed order before the cases run, so their places do not
    // depend on which one a case uses first. The results are dropped without apply(), so these
    // presses never reach the engine.
    controllers.handle(button(10, SDL_CONTROLLER_BUTTON_A));
    controllers.handle(button(11, SDL_CONTROLLER_BUTTON_A));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " controller " << c.controller);
        GameScene* scene = openLiveLevel(c.mode);
        // Each case opens its own level; this makes sure no shot of the case before is counted.
        ASSERT_EQ(fired(scene), NONE);
        press(controllers, c.controller, c.button);
        EXPECT_EQ(fired(scene), c.expected);
        EXPECT_EQ(engine.input().getActiveTouchCount(), 0u);
    }
}

TEST_F(ControllerBindingsTest, TheBackButtonsAreTheBackKey) {
    openLiveLevel(GAME_MODE_SINGLE);
    int backKeys = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&backKeys](engine::KeyCode code, engine::Event*) {
        // The comparison adds 1 for the back key and 0 for any other.
        backKeys += code == engine::KeyCode::KEY_BACK;
    };
    // A negative fixed priority puts this listener ahead of those tied to the scene graph, so the
    // level's own handling cannot hide the key from it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys,
                                                                                             -1);
    SdlControllers controllers;
    press(controllers, 3, SDL_CONTROLLER_BUTTON_B);
    press(controllers, 3, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(backKeys, 2);
    // The callback refers to the local counter, so it must be gone before the test returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(keys);
}

TEST_F(ControllerBindingsTest, PAndStartPressTheRunsPauseButton) {
    const auto panelOpen = [] {
        return engine::Director::getInstance()->getRunningScene()->getChildByTag(
                   testsupport::PANEL_TAG) != nullptr;
    };
    for (const bool byController : {false, true}) {
        SCOPED_TRACE(byController ? "Start" : "P");
        GameScene* scene = openLiveLevel(GAME_MODE_DOUBLE_COOP);
        ASSERT_FALSE(panelOpen());
        SdlControllers controllers;
        if (byController) {
            press(controllers, 5, SDL_CONTROLLER_BUTTON_START);
        } else {
            // PauseKey::press() only enters the input, whereas the fixture's press() also runs a
            // frame; hence the extra step on this branch.
            EXPECT_TRUE(host::PauseKey::press(engine.input()));
            engine.stepFrames(1);
        }
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
        EXPECT_EQ(fired(scene), NONE) << "the tap hit no station";
        EXPECT_EQ(engine.input().getActiveTouchCount(), 0u);

        // The same key closes the panel as its continue button does, and the run goes on.
        engine.step(0.2f);
        if (byController) {
            press(controllers, 5, SDL_CONTROLLER_BUTTON_START);
        } else {
            EXPECT_TRUE(host::PauseKey::press(engine.input()));
        }
        // The panel takes LIFT_SECONDS to leave, so its absence and the running state are checked
        // only after that.
        engine.step(PauseLayer::LIFT_SECONDS + 0.1f);
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
        EXPECT_EQ(fired(scene), NONE);
    }
    // Without a level there is no pause button to press, and the key must report that it did
    // nothing.
    GameScene::releaseInstance();
    engine.runScene(engine::Scene::create());
    EXPECT_FALSE(host::PauseKey::press(engine.input())) << "no level run";
}

} // namespace
