/*
 * Reuses EaseElasticOut's curve, flipped in both time and value, and carries the same period into
 * clones and reverses.
 */
#include "engine/action/EaseElasticIn.h"

#include "engine/action/EaseElasticOut.h"
#include "engine/base/Macros.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* ease = new (std::nothrow) EaseElasticIn();
    if (ease) {
        // The curve divides by the period, so zero or a negative value falls back to the default.
        ease->_period = period > 0.0f ? period : DEFAULT_PERIOD;
    }
    return autoreleaseIfInitialised(ease, ease && ease->initWithAction(action));
}

float EaseElasticIn::ease(float t) const {
    // The flip keeps the ends exact: t = 0 gives 1 - curve(1) = 0.
    return 1.0f - EaseElasticOut::curve(1.0f - t, _period);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(_inner->clone(), _period);
}

ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? EaseElasticOut::create(reversed, _period) : nullptr;
}

} // namespace engine
