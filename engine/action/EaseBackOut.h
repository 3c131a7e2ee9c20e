// EaseBackOut: overshoots the end, then settles back: f(t) = (t−1)²((o + 1)(t−1) + o) + 1
// with o = 1.70158, peaking at about 1.10. Reverse: EaseBackIn over the inner action's reverse.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    static constexpr float OVERSHOOT = 1.70158f;

    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;

protected:
    EaseBackOut() = default;
};

} // namespace engine
