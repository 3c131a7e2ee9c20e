// FiniteTimeAction: an action with a known duration in seconds, the kind that can be
// sequenced, spawned and repeated.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

} // namespace engine
