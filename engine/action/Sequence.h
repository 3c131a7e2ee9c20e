// Sequence: runs finite actions one after the other; its duration is their sum. A part whose
// end is reached within a step completes in that step, and the next part starts in the same
// step, so instant parts (CallFunc) run in the step that reaches them. Under an easing the time
// may run past either end and come back: the part it falls in follows it (beyond its own ends
// if need be), and the last timed part and the instant parts after it complete only when the
// sequence itself ends, never while the easing overshoots. Reverse: the parts' reverses in
// reverse order.
#pragma once

#include <cstdarg>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // The list ends with nullptr.
    static Sequence* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    static Sequence* createWithVector(const Vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

protected:
    Sequence() = default;
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);
    // Runs the parts up to `now` seconds from the start; `atEnd` when the sequence ends.
    void advanceTo(double now, bool atEnd);

    Vector<FiniteTimeAction*> _actions;
    std::vector<double> _startTimes;
    // The last part that takes time (0 when none does); it and the rest end with the sequence.
    std::size_t _lastTimed = 0;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

} // namespace engine
