// ScriptPlayer: the head of both programs' run loops when an input script drives them. Each
// frame it plays the inputs due by the frame's time, in order: touches and the back key go to
// the input injector; a key is offered to the program's key binding first (the fire keys),
// then pressed and released; going to the background and coming back reach the application,
// once each way; a shot is the program's to take. Times are compared with a little slack, so
// an input at 0.5 s lands on the frame that starts at 0.5 s despite rounding.
#pragma once

#include "host/InputScript.h"

#include "engine/core/KeyCode.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Application;
class InputInjector;
} // namespace engine

namespace host {

class ScriptPlayer {
public:
    using KeyBinding = std::function<void(engine::KeyCode key)>;
    using ShotTaker = std::function<void(const std::string& path)>;

    explicit ScriptPlayer(std::vector<ScriptEvent> script);

    // Plays the inputs due by `now`; false when one of them quits. Every key goes to
    // `offerKey` before the engine sees it; a shot goes to `takeShot` in its place among the
    // inputs, or, without one, is left to dueShots().
    bool playDue(double now, engine::InputInjector& input, engine::Application& application,
                 const KeyBinding& offerKey, const ShotTaker& takeShot = nullptr);
    // The paths of the shots among the inputs still to be played that are due by `now`, for a
    // program that takes a shot from the frame drawn just before it.
    std::vector<std::string> dueShots(double now) const;
    // Whether the script has sent the application to the background.
    bool isInBackground() const { return inBackground; }
    bool isEmpty() const { return script.empty(); }
    // Every input has been played.
    bool isDone() const { return next == script.size(); }

    // A key pressed and released, as a key of the script or the device's back key is.
    static void pressKey(engine::KeyCode key, engine::InputInjector& input);

private:
    bool isDue(std::size_t index, double now) const;

    std::vector<ScriptEvent> script;
    std::size_t next = 0;
    bool inBackground = false;
};

} // namespace host
