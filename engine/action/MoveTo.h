// MoveTo: moves its target to a position over a duration; the displacement is fixed when it
// starts, and it stacks with other movement like MoveBy. It has no reverse.
#pragma once

#include "engine/action/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    MoveTo* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    MoveTo() = default;
    bool initWithDuration(float duration, const Vec2& position);

    Vec2 _endPosition;
};

} // namespace engine
