// ScaleBy: multiplies its target's scale by factors over a duration.
// Reverse: the reciprocal factors on each axis.
#pragma once

#include "engine/action/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;

    float _factorX = 1.0f;
    float _factorY = 1.0f;
};

} // namespace engine
