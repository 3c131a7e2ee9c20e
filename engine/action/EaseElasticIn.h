// EaseElasticIn: the mirror image of EaseElasticOut, f(t) = 1 - out(1 - t): a growing wobble
// that then snaps to the end. Reverse: EaseElasticOut over the inner action's reverse.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseElasticIn : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static EaseElasticIn* create(ActionInterval* action, float period = DEFAULT_PERIOD);

    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getPeriod() const { return _period; }

protected:
    EaseElasticIn() = default;

    float _period = DEFAULT_PERIOD;
};

} // namespace engine
