/*
 * Turns the target to a fixed angle. The signed turn depends on where the target stands, so
 * startWithTarget works it out and update only interpolates; clone passes on just the duration and
 * end angle.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
} // namespace

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new (std::nothrow) RotateTo();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    _endAngle = angle;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(_duration, _endAngle);
}

RotateTo* RotateTo::reverse() const {
    log("RotateTo::reverse: a rotation to an angle has no reverse");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
    // The remainder lies strictly within one turn either way, so one correction is enough. From
    // 350 to 10: -340 becomes 20, and the turn ends at 370, the same heading as 10. Exactly half a
    // turn keeps its sign.
    _deltaAngle = std::fmod(_endAngle - _startAngle, kFullTurn);
    if (_deltaAngle > kHalfTurn) {
        _deltaAngle -= kFullTurn;
    } else if (_deltaAngle < -kHalfTurn) {
        _deltaAngle += kFullTurn;
    }
}

void RotateTo::update(float t) {
    if (_target) {
        _target->setRotation(_startAngle + _deltaAngle * t);
    }
}

} // namespace engine
