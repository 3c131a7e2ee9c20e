// EventListenerKeyboard: gets every key press and release; keys are never swallowed.
#pragma once

#include <functional>

#include "engine/base/Macros.h"
#include "engine/core/EventListener.h"
#include "engine/core/KeyCode.h"

namespace engine {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    // A new, unregistered listener with the same handlers (and swallowing).
    EventListenerKeyboard* clone() const;

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

} // namespace engine
