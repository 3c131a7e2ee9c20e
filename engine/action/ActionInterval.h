// ActionInterval: a finite action spread over its duration. Each step adds dt to the elapsed
// time and applies update(elapsed / duration), capped at 1. A zero duration completes on the
// first step after the action starts. Elapsed time accumulates in double precision, so k
// frames of 1/60 s always reach a duration of k/60 s.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    double _elapsed = 0.0;
};

} // namespace engine
