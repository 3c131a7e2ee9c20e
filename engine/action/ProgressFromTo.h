// ProgressFromTo: drives a Progressable target's percentage linearly from one value to
// another. Reverse: the two values swapped. A target that is not Progressable is left alone
// (with one log line when the action starts).
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class Progressable;

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    float _from = 0.0f;
    float _to = 0.0f;
    Progressable* _progressable = nullptr;
};

} // namespace engine
