/*
 * Bends the inner action's time with a cubic that goes negative early on, and pairs with
 * EaseBackOut for reversal.
 */
#include "engine/action/EaseBackIn.h"

#include "engine/action/EaseBackOut.h"
#include "engine/base/Macros.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* ease = new (std::nothrow) EaseBackIn();
    return autoreleaseIfInitialised(ease, ease && ease->initWithAction(action));
}

float EaseBackIn::ease(float t) const {
    // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088, so the inner action must accept
    // negative time.
    return t * t * ((OVERSHOOT + 1.0f) * t - OVERSHOOT);
}

EaseBackIn* EaseBackIn::clone() const {
    return create(_inner->clone());
}

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? EaseBackOut::create(reversed) : nullptr;
}

} // namespace engine
