/*
 * Walks the script with one index, next, which only moves forward. playDue hands each due event to
 * the injector, the callbacks or the application; dueShots looks ahead from the same index without
 * moving it, so it must be called before playDue for the same time.
 */
#include "host/ScriptPlayer.h"

#include "engine/core/InputInjector.h"
#include "engine/platform/Application.h"

namespace host {

namespace {

constexpr double TIME_SLACK = 1e-9;

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : script(std::move(events)) {}

// With the slack, an event at 0.5 is due at 0.4999999999. The first event not yet due ends the
// callers' loops, so the events need to be in time order.
bool ScriptPlayer::isDue(std::size_t index, double now) const {
    return index < script.size() && script[index].seconds <= now + TIME_SLACK;
}

void ScriptPlayer::pressKey(engine::KeyCode key, engine::InputInjector& input) {
    input.keyPressed(key);
    input.keyReleased(key);
}

bool ScriptPlayer::playDue(double now, engine::InputInjector& input,
                           engine::Application& application, const KeyBinding& offerKey,
                           const ShotTaker& takeShot) {
    using Kind = ScriptEvent::Kind;
    for (; isDue(next, now); ++next) {
        const ScriptEvent& e = script[next];
        // True means the event has been played here, so only the other kinds reach the switch.
        if (InputScript::injectInput(e, input)) {
            continue;
        }
        switch (e.kind) {
        case Kind::KEY:
            if (offerKey) {
                offerKey(e.key);
            }
            pressKey(e.key, input);
            break;
        case Kind::BACKGROUND:
            // A second BACKGROUND with no FOREGROUND between them does nothing.
            if (!inBackground) {
                inBackground = true;
                application.applicationDidEnterBackground();
            }
            break;
        case Kind::FOREGROUND:
            if (inBackground) {
                inBackground = false;
                application.applicationWillEnterForeground();
            }
            break;
        case Kind::SHOT:
            // Without a taker the shot is still passed over, and dueShots no longer lists it.
            if (takeShot) {
                takeShot(e.path);
            }
            break;
        case Kind::QUIT:
            // The return skips the loop's own increment; without this step the next call would
            // meet QUIT again.
            ++next;
            return false;
        default:
            break;
        }
    }
    return true;
}

std::vector<std::string> ScriptPlayer::dueShots(double now) const {
    std::vector<std::string> paths;
    for (std::size_t i = next; isDue(i, now); ++i) {
        if (script[i].kind == ScriptEvent::Kind::SHOT) {
            paths.push_back(script[i].path);
        }
    }
    return paths;
}

} // namespace host
