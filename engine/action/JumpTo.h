// JumpTo: hops its target to a position (displacement fixed when it starts). No reverse.
#pragma once

#include "engine/action/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    JumpTo() = default;
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    Vec2 _endPosition;
};

} // namespace engine
