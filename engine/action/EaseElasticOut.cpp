/*
 * Shapes time with a decaying sine wave; the static curve also serves EaseElasticIn, which mirrors
 * it.
 */
#include "engine/action/EaseElasticOut.h"

#include <cmath>
#include <numbers>

#include "engine/action/EaseElasticIn.h"
#include "engine/base/Macros.h"

namespace engine {

namespace {
constexpr float kDecay = -10.0f;
constexpr float kQuarter = 4.0f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
} // namespace

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new (std::nothrow) EaseElasticOut();
    if (ease) {
        ease->_period = period > 0.0f ? period : DEFAULT_PERIOD;
    }
    return autoreleaseIfInitialised(ease, ease && ease->initWithAction(action));
}

float EaseElasticOut::curve(float t, float period) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    // The formula alone misses the end slightly: with period 0.3 it gives about 1.0005 at t = 1,
    // so both ends are pinned.
    if (t >= 1.0f) {
        return 1.0f;
    }
    // With period 0.3, t = 0.075 first reaches 1, and t = 0.15 gives 2^-1.5 + 1, about 1.35.
    return std::pow(2.0f, kDecay * t) * std::sin((t - period / kQuarter) * kTwoPi / period) + 1.0f;
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(_inner->clone(), _period);
}

ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? EaseElasticIn::create(reversed, _period) : nullptr;
}

} // namespace engine
