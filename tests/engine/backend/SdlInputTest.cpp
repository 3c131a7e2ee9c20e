/*
 * Sends hand-made SDL events into SdlInput and checks what reaches the engine's listeners, the
 * application and the caller. The fixture puts a touch listener and a keyboard listener on a
 * running scene, and these copy what they receive into vectors that the tests read afterwards.
 * Mouse and finger events arrive there as touches in design points and keys as engine codes. Quit,
 * resize and the full screen key come back as the return value of handle, and focus changes reach
 * the application's lifecycle calls.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/Touch.h"
#include "engine/core/View.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using engine::KeyCode;
using engine::SdlInput;
using engine::Vec2;

namespace {

// Records the lifecycle calls in order, so a call made twice shows up as an extra entry.
class LifecycleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
    std::vector<std::string> events;
};

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the default of 0
// stands for a real mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's whole
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A copy of what a touch held at the moment of the call, since the same touch may move on before
// the test looks.
struct Seen {
    std::string phase;
    int id;
    Vec2 at;
};

class SdlInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // A window half the design size: window pixels map to design points times two.
        view = engine::View::create(engine::Size(568, 320));
        // Keeps the view alive for the whole test; TearDown gives this hold back.
        view->retain();
        auto* scene = engine::Scene::create();
        engine.runScene(scene);
        auto* touches = engine::EventListenerTouchAllAtOnce::create();
        // Builds one callback for each phase. The phase is kept as a bare pointer, which is sound
        // for the string literals passed below but would dangle for a temporary string. The
        // callbacks also hold this, so they must not run after the fixture is gone.
        auto record = [this](const char* phase) {
            return [this, phase](const std::vector<engine::Touch*>& ts, engine::Event*) {
                for (engine::Touch* t : ts) {
                    seen.push_back({phase, t->getID(), t->getLocation()});
                }
            };
        };
        touches->onTouchesBegan = record("began");
        touches->onTouchesMoved = record("moved");
        touches->onTouchesEnded = record("ended");
        touches->onTouchesCancelled = record("cancelled");
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, engine::Event*) { pressed.push_back(k); };
        keys->onKeyReleased = [this](KeyCode k, engine::Event*) { released.push_back(k); };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
    }

    void TearDown() override {
        // The view is let go before the base class takes the engine down.
        view->release();
        EngineTest::TearDown();
    }

    engine::View* view = nullptr;
    std::vector<Seen> seen;
    std::vector<KeyCode> pressed;
    std::vector<KeyCode> released;
};

} // namespace

TEST_F(SdlInputTest, TheMouseIsTouchZeroInDesignPoints) {
    SdlInput input(view);
    // No button is down yet, so this motion makes no touch. The right button and the motion after
    // the release are dropped too, which leaves three records from six events.
    input.handle(mouseMotion(10, 10));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    input.handle(mouseMotion(110, 30));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 110, 30, SDL_BUTTON_RIGHT));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 300));
    input.handle(mouseMotion(130, 40));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, "began");
    EXPECT_EQ(seen[0].id, 0);
    // (100, 20) from the top left of a 568 x 320 window is (200, 600) in design points.
    EXPECT_EQ(seen[0].at, Vec2(200, 600));
    EXPECT_EQ(seen[1].phase, "moved");
    // Doubled and with y counted from the bottom: (110, 30) gives 220 and 640 - 60 = 580.
    EXPECT_EQ(seen[1].at, Vec2(220, 580));
    EXPECT_EQ(seen[2].phase, "ended");
    EXPECT_EQ(seen[2].at, Vec2(240, 40));
}

TEST_F(SdlInputTest, FingersAreSeparateTouchesAndTouchMiceAreIgnored) {
    SdlInput input(view);
    // Touch ids follow the order in which fingers land, not SDL's ids: 77 becomes 1 and 12 becomes
    // 2, with 0 left to the mouse.
    input.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 12, 0.75f, 0.0f));
    // SDL can report a touch a second time as a mouse press; if this were let through, one tap
    // would count as two touches.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.handle(finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 12, 0.75f, 0.0f));
    // Finger 99 never went down, so its motion belongs to no touch and is dropped.
    input.handle(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].id, 1);
    // A quarter of 1136 is 284, and half of 640 is 320.
    EXPECT_EQ(seen[0].at, Vec2(284, 320));
    EXPECT_EQ(seen[1].id, 2);
    // Three quarters of 1136 is 852; a y of 0 is the window's top edge, which is 640 in design
    // points.
    EXPECT_EQ(seen[1].at, Vec2(852, 640));
    EXPECT_EQ(seen[2].phase, "moved");
    EXPECT_EQ(seen[2].id, 1);
    EXPECT_EQ(seen[2].at, Vec2(568, 320));
    EXPECT_EQ(seen[3].phase, "ended");
    EXPECT_EQ(seen[3].id, 2);
}

TEST_F(SdlInputTest, KeysMapToEngineCodesWithEscapeAndAndroidBackAsTheBackKey) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode engineKey;
    };
    const std::vector<Case> cases = {
        {SDLK_ESCAPE, KeyCode::KEY_BACK},
        {SDLK_AC_BACK, KeyCode::KEY_BACK},
        {SDLK_a, KeyCode::KEY_A},
        {SDLK_z, KeyCode::KEY_Z},
        {SDLK_0, KeyCode::KEY_0},
        {SDLK_9, KeyCode::KEY_9},
        {SDLK_SPACE, KeyCode::KEY_SPACE},
        {SDLK_RETURN, KeyCode::KEY_ENTER},
        {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
        {SDLK_F1, KeyCode::KEY_F1},
    };
    SdlInput input(view);
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInput::keyCodeFor(c.sdl), c.engineKey) << c.sdl;
        // The listeners append, so without clearing, each case would also see the keys of those
        // before it.
        pressed.clear();
        released.clear();
        input.handle(key(SDL_KEYDOWN, c.sdl));
        input.handle(key(SDL_KEYUP, c.sdl));
        EXPECT_EQ(pressed, std::vector<KeyCode>{c.engineKey}) << c.sdl;
        EXPECT_EQ(released, std::vector<KeyCode>{c.engineKey}) << c.sdl;
    }
    // Pins the number itself, so reordering the enum is noticed here.
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    // A key with no engine code gives an empty result, not some default key.
    EXPECT_FALSE(SdlInput::keyCodeFor(SDLK_KP_PLUS).has_value());
}

TEST_F(SdlInputTest, WindowOutcomesGoToTheHost) {
    SdlInput input(view);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.handle(quit), SdlInput::Outcome::QUIT);
    pressed.clear();
    // F11 is kept for the host: it comes back as an outcome and the keyboard listener must not see
    // it as well.
    EXPECT_EQ(input.handle(key(SDL_KEYDOWN, SDLK_F11)), SdlInput::Outcome::TOGGLE_FULLSCREEN);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), SdlInput::Outcome::RESIZED);
}

TEST_F(SdlInputTest, FocusLossAndMinimiseGoToTheBackgroundOnce) {
    // Nothing hands the app to SdlInput; it only has to exist before the window events are sent.
    LifecycleApp app;
    SdlInput input(view);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Minimising a window can send both of these, and coming back can send both of the later two.
    // Each pair must make a single lifecycle call.
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.isInBackground());
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
    // The touch that was down when the window lost focus was cancelled.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, "cancelled");
    // The cancel already finished this touch, so the late release must not add an "ended" record.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(seen.size(), 2u);
}
