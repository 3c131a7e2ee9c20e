/*
 * Turns the target from the angle it has at the start: startWithTarget records that angle, and
 * update adds the fraction t of the whole turn to it. Working from the recorded angle keeps
 * rounding from piling up over frames.
 */
#include "engine/action/RotateBy.h"

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new (std::nothrow) RotateBy();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithDuration(duration, deltaAngle));
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    ActionInterval::initWithDuration(duration);
    _deltaAngle = deltaAngle;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(_duration, _deltaAngle);
}

RotateBy* RotateBy::reverse() const {
    return create(_duration, -_deltaAngle);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) {
        // From 30 with a turn of 90, t = 0.5 gives 75.
        _target->setRotation(_startAngle + _deltaAngle * t);
    }
}

} // namespace engine
