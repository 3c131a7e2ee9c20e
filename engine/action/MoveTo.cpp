/*
 * Turns an end position into a displacement at start and lets MoveBy do the stepping.
 */
#include "engine/action/MoveTo.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new (std::nothrow) MoveTo();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    MoveBy::initWithDuration(duration, Vec2::ZERO);
    _endPosition = position;
    return true;
}

MoveTo* MoveTo::clone() const {
    return create(_duration, _endPosition);
}

MoveBy* MoveTo::reverse() const {
    log("MoveTo::reverse: a move to a position has no reverse");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // This is measured once per start, so outside movement during the run carries through to the
    // end: a push of 10 leaves the target 10 past _endPosition.
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
