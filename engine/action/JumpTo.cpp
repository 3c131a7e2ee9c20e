/*
 * Runs JumpBy's stepping with a displacement worked out at start from the stored end position.
 */
#include "engine/action/JumpTo.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new (std::nothrow) JumpTo();
    return autoreleaseIfInitialised(
        action, action && action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    // The zero displacement only holds the place until startWithTarget computes the real one.
    JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
    _endPosition = position;
    return true;
}

JumpTo* JumpTo::clone() const {
    // Cloning passes the end position, not _delta, so the copy works out its own displacement from
    // wherever its target stands.
    return create(_duration, _endPosition, _height, _jumps);
}

JumpBy* JumpTo::reverse() const {
    log("JumpTo::reverse: a jump to a position has no reverse");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
