/*
 * Places the target at a start point plus a fraction of the displacement, and remembers the
 * position written so the next step can detect outside changes.
 */
#include "engine/action/MoveBy.h"

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new (std::nothrow) MoveBy();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const {
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    // Equal start and previous positions make the first step see no outside movement unless the
    // node moves after this.
    _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    // Movement made by others since the last step shifts the path instead of being undone.
    _startPosition += _target->getPosition() - _previousPosition;
    // With delta 100 from 0, t = 0.5 writes 50; if other code then moves it to 60, t = 0.6 writes
    // 10 + 60 = 70.
    const Vec2 position = _startPosition + _delta * t;
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
