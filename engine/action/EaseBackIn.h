// EaseBackIn: pulls back first, then accelerates to the end: f(t) = t²((o + 1) t − o) with
// o = 1.70158, dipping to about −0.10. Reverse: EaseBackOut over the inner action's reverse.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
public:
    static constexpr float OVERSHOOT = 1.70158f;

    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;

protected:
    EaseBackIn() = default;
};

} // namespace engine
