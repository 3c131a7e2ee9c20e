// Spawn: runs finite actions side by side; its duration is the longest part's, and shorter
// parts complete at their own end. Reverse: the parts' reverses side by side.
#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // The list ends with nullptr.
    static Spawn* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    static Spawn* createWithVector(const Vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

protected:
    Spawn() = default;
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);
    // Brings every part to `now` seconds from the start; `t` is the overall progress, handed
    // unchanged to parts as long as the whole so an easing can overshoot.
    void advanceTo(double now, float t);

    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

} // namespace engine
