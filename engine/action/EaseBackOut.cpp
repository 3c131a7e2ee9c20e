/*
 * Bends the inner action's time with a cubic that passes 1 before settling, and pairs with
 * EaseBackIn for reversal.
 */
#include "engine/action/EaseBackOut.h"

#include "engine/action/EaseBackIn.h"
#include "engine/base/Macros.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new (std::nothrow) EaseBackOut();
    return autoreleaseIfInitialised(ease, ease && ease->initWithAction(action));
}

float EaseBackOut::ease(float t) const {
    // Shifting t to run from -1 to 0 makes the end exact: u = 0 gives 1, while t = 0.5 gives about
    // 1.088.
    const float u = t - 1.0f;
    return u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT) + 1.0f;
}

EaseBackOut* EaseBackOut::clone() const {
    return create(_inner->clone());
}

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? EaseBackIn::create(reversed) : nullptr;
}

} // namespace engine
