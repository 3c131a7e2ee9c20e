// ProgressTo: drives a Progressable target's percentage from its current value to a value.
// No reverse.
#pragma once

#include "engine/action/ProgressFromTo.h"

namespace engine {

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);

    ProgressTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ProgressTo() = default;
};

} // namespace engine
