// Repeat: runs a finite action a number of times in a row, restarting it on its target each
// time, so displacements add up. Under an easing it follows the eased time as it is: beyond
// the end the last repetition overshoots and its end comes only at the end, below the start the
// first one dips. Reverse: the repeated reverse.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    ~Repeat() override;

protected:
    Repeat() = default;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    // Brings the repetitions to `cycles` completed cycles (fraction included); the last one
    // completes only `atEnd`.
    void advanceTo(double cycles, bool atEnd);

    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1;
    unsigned int _completed = 0;
};

} // namespace engine
