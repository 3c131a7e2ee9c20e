// EaseElasticOut: rushes to the end, overshoots and settles with a decaying wobble:
// f(t) = 2^(-10 t) * sin((t - p/4) * 2π / p) + 1 with period p (0.3 by default).
// Reverse: EaseElasticIn over the inner action's reverse.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    // The curve itself, for any period.
    static float curve(float t, float period);

    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override { return curve(t, _period); }
    float getPeriod() const { return _period; }

protected:
    EaseElasticOut() = default;

    float _period = DEFAULT_PERIOD;
};

} // namespace engine
