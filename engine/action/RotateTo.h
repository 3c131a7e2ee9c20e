// RotateTo: turns its target to an angle (clockwise degrees) the short way round, at most
// half a turn. No reverse.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    RotateTo* clone() const override;
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;
    bool initWithDuration(float duration, float angle);

    float _endAngle = 0.0f;
    float _startAngle = 0.0f;
    float _deltaAngle = 0.0f;
};

} // namespace engine
