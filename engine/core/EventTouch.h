// EventTouch: a touch event of one phase, carrying every touch of that phase. It refers to the
// dispatcher's list of them, which outlives it.
#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, const std::vector<Touch*>& touches)
        : Event(Type::TOUCH), _code(code), _touches(&touches) {}

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return *_touches; }

private:
    EventCode _code;
    const std::vector<Touch*>* _touches;
};

} // namespace engine
