// ActionInstant: a zero-length action that does its work in the step that reaches it.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;

    bool _done = false;
};

} // namespace engine
