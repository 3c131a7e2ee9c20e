#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/InputInjector.h"
#include "engine/core/KeyCode.h"

union SDL_Event;

// Turns SDL events into engine input. The mouse is touch 0 while its left button is down; each
// finger of a touch screen is a touch of its own (ids from 1), so multi-touch is real.
// Positions are mapped onto the design window through the View. Escape and the Android back
// key are the back key (code 6). Losing focus or being minimised sends the application to
// the background (once), getting focus back or being restored brings it to the foreground;
// touches still down are cancelled on the way out. Window-level outcomes (quit, full
// screen, resize) are returned for the host loop to act on.
namespace engine {

class View;

class SdlInput {
public:
    enum class Outcome { NONE, QUIT, TOGGLE_FULLSCREEN, RESIZED };

    explicit SdlInput(View* view) : _view(view) {}

    Outcome handle(const SDL_Event& event);
    bool isInBackground() const { return _inBackground; }
    InputInjector& injector() { return _injector; }

    // The engine key for an SDL key code, if the engine knows the key.
    static std::optional<KeyCode> keyCodeFor(int32_t sdlKey);

    // For hosts whose own signal means going to the background (a page being hidden).
    void enterBackground();
    void enterForeground();

private:
    static constexpr int MOUSE_TOUCH_ID = 0;

    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    int touchIdFor(int64_t finger, bool create);

    View* _view;
    InputInjector _injector;
    bool _mouseDown = false;
    std::map<int64_t, int> _fingers;
    int _nextFingerId = MOUSE_TOUCH_ID + 1;
    bool _inBackground = false;
};

} // namespace engine
