// ActionEase: wraps an interval action and reshapes its progress with an easing curve. The
// eased fraction goes to the inner action as it is, so it may leave 0..1 (an eased move
// overshoots its target). Every curve maps 0 to 0 and 1 to 1 exactly.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }

    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);

    ActionInterval* _inner = nullptr;
};

} // namespace engine
