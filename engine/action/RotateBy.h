// RotateBy: turns its target by an angle (clockwise degrees) over a duration.
// Reverse: the opposite angle.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;
    bool initWithDuration(float duration, float deltaAngle);

    float _deltaAngle = 0.0f;
    float _startAngle = 0.0f;
};

} // namespace engine
