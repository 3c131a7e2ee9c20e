// EventListenerTouchAllAtOnce: gets every touch of a phase at once (multi-touch), minus the
// touches a swallowing one-by-one listener has claimed. Called only when touches remain.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Macros.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class Event;

class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();
    // A new, unregistered listener with the same handlers (and swallowing).
    EventListenerTouchAllAtOnce* clone() const;

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

protected:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

} // namespace engine
