/*
 * Builds a timed action that adds no update of its own, so its reverse is simply a copy of equal
 * length.
 */
#include "engine/action/DelayTime.h"

#include "engine/base/Macros.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new (std::nothrow) DelayTime();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const {
    return create(_duration);
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

} // namespace engine
