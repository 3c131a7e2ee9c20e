/*
 * Sorts SDL events into touches and keys for the injector, switches between background and
 * foreground, and outcomes for the host loop. Mouse positions come in window units and finger
 * positions as fractions of the window, so the latter are scaled by the frame size before both
 * take the same conversion to design space. The mouse flag and the finger map remember which
 * touches are down, so moves and releases without a start are dropped. Going to the background
 * clears both, which silences the later events of a cancelled touch.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>
#include <utility>

#include "engine/core/View.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

// Keys with a fixed engine code; letters, digits and F-keys are mapped by range below.
const std::pair<SDL_Keycode, KeyCode> NAMED_KEYS[] = {
    {SDLK_ESCAPE, KeyCode::KEY_BACK},
    {SDLK_AC_BACK, KeyCode::KEY_BACK},
    {SDLK_PAUSE, KeyCode::KEY_PAUSE},
    {SDLK_SCROLLLOCK, KeyCode::KEY_SCROLL_LOCK},
    {SDLK_PRINTSCREEN, KeyCode::KEY_PRINT},
    {SDLK_SYSREQ, KeyCode::KEY_SYSREQ},
    {SDLK_BACKSPACE, KeyCode::KEY_BACKSPACE},
    {SDLK_TAB, KeyCode::KEY_TAB},
    {SDLK_RETURN, KeyCode::KEY_ENTER},
    {SDLK_KP_ENTER, KeyCode::KEY_ENTER},
    {SDLK_CAPSLOCK, KeyCode::KEY_CAPS_LOCK},
    {SDLK_LSHIFT, KeyCode::KEY_SHIFT},
    {SDLK_RSHIFT, KeyCode::KEY_SHIFT},
    {SDLK_LCTRL, KeyCode::KEY_CTRL},
    {SDLK_RCTRL, KeyCode::KEY_CTRL},
    {SDLK_LALT, KeyCode::KEY_ALT},
    {SDLK_RALT, KeyCode::KEY_ALT},
    {SDLK_MENU, KeyCode::KEY_MENU},
    {SDLK_INSERT, KeyCode::KEY_INSERT},
    {SDLK_HOME, KeyCode::KEY_HOME},
    {SDLK_PAGEUP, KeyCode::KEY_PG_UP},
    {SDLK_DELETE, KeyCode::KEY_DELETE},
    {SDLK_END, KeyCode::KEY_END},
    {SDLK_PAGEDOWN, KeyCode::KEY_PG_DOWN},
    {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
    {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
    {SDLK_UP, KeyCode::KEY_UP_ARROW},
    {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
    {SDLK_SPACE, KeyCode::KEY_SPACE},
};

constexpr int LETTERS = 26;
constexpr int DIGITS = 10;
constexpr int FUNCTION_KEYS = 12;

// Relies on the engine's codes being consecutive within a range, as SDL's are: SDLK_c is SDLK_a +
// 2 and so gives KEY_A + 2.
KeyCode offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

} // namespace

std::optional<KeyCode> SdlInput::keyCodeFor(int32_t sdlKey) {
    for (const auto& [sdl, code] : NAMED_KEYS) {
        if (sdl == sdlKey) {
            return code;
        }
    }
    if (sdlKey >= SDLK_a && sdlKey < SDLK_a + LETTERS) {
        return offset(KeyCode::KEY_A, sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey < SDLK_0 + DIGITS) {
        return offset(KeyCode::KEY_0, sdlKey - SDLK_0);
    }
    // SDL numbers F1 to F12 in one run and places F13 onwards elsewhere, so the range stops at
    // twelve.
    if (sdlKey >= SDLK_F1 && sdlKey < SDLK_F1 + FUNCTION_KEYS) {
        return offset(KeyCode::KEY_F1, sdlKey - SDLK_F1);
    }
    return std::nullopt;
}

Vec2 SdlInput::fromWindow(float x, float y) const {
    return _view != nullptr ? _view->convertWindowToDesign(Vec2(x, y)) : Vec2(x, y);
}

// Scales a 0 to 1 position to the window: x 0.5 on a frame 800 wide is 400 before the design
// conversion. Without a view the frame counts as 1 by 1 and the fractions pass through unchanged.
Vec2 SdlInput::fromNormalised(float x, float y) const {
    const Size frame = _view != nullptr ? _view->getFrameSize() : Size(1.0f, 1.0f);
    return fromWindow(x * frame.width, y * frame.height);
}

// Only a finger going down creates an id; for a move or release, an unknown finger gives -1 and
// the event is skipped. Ids are not reused: after fingers 1 and 2 lift, the next touch is 3.
int SdlInput::touchIdFor(int64_t finger, bool create) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    const int id = _nextFingerId++;
    _fingers.emplace(finger, id);
    return id;
}

void SdlInput::enterBackground() {
    // One switch can bring several signals, such as focus lost and then minimised; the application
    // hears of the first.
    if (_inBackground) {
        return;
    }
    _inBackground = true;
    // Touches are cancelled before the application is told, and the local records go with them, so
    // a late release finds nothing to end.
    _injector.cancelAll();
    _mouseDown = false;
    _fingers.clear();
    if (Application* app = Application::getInstance()) {
        app->applicationDidEnterBackground();
    }
}

void SdlInput::enterForeground() {
    if (!_inBackground) {
        return;
    }
    _inBackground = false;
    if (Application* app = Application::getInstance()) {
        app->applicationWillEnterForeground();
    }
}

SdlInput::Outcome SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Outcome::QUIT;
    case SDL_MOUSEBUTTONDOWN:
        // Touch screens also report as a mouse; their fingers are handled as fingers.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !_mouseDown) {
            _mouseDown = true;
            _injector.touchBegan(MOUSE_TOUCH_ID, fromWindow(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown) {
            _injector.touchMoved(MOUSE_TOUCH_ID, fromWindow(static_cast<float>(event.motion.x),
                                                            static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            _mouseDown) {
            _mouseDown = false;
            _injector.touchEnded(MOUSE_TOUCH_ID, fromWindow(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
        _injector.touchBegan(touchIdFor(event.tfinger.fingerId, true),
                             fromNormalised(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (const int id = touchIdFor(event.tfinger.fingerId, false); id >= 0) {
            _injector.touchMoved(id, fromNormalised(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (const int id = touchIdFor(event.tfinger.fingerId, false); id >= 0) {
            _injector.touchEnded(id, fromNormalised(event.tfinger.x, event.tfinger.y));
            _fingers.erase(event.tfinger.fingerId);
        }
        break;
    case SDL_KEYDOWN:
        // Handled before the key lookup, so the injector gets no press for F11. Repeats are
        // swallowed, or holding the key would flip the window back and forth.
        if (event.key.keysym.sym == SDLK_F11) {
            if (event.key.repeat == 0) {
                return Outcome::TOGGLE_FULLSCREEN;
            }
            break;
        }
        // SDL repeats the event while a key is held; the engine gets a single press.
        if (const auto code = keyCodeFor(event.key.keysym.sym); code && event.key.repeat == 0) {
            _injector.keyPressed(*code);
        }
        break;
    case SDL_KEYUP:
        // The release of F11 is held back because its press was not passed on.
        if (const auto code = keyCodeFor(event.key.keysym.sym);
            code && event.key.keysym.sym != SDLK_F11) {
            _injector.keyReleased(*code);
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Outcome::RESIZED;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    default:
        break;
    }
    return Outcome::NONE;
}

} // namespace engine
