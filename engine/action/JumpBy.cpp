/*
 * Adds a repeating parabola to a straight displacement, and places the target relative to a start
 * point that follows outside movement.
 */
#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// A hop is the parabola 4h·f·(1−f) over the hop fraction f, peaking at h halfway.
constexpr float kParabolaScale = 4.0f;
} // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new (std::nothrow) JumpBy();
    return autoreleaseIfInitialised(
        action, action && action->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    _height = height;
    // At least one hop is kept, so a count of zero or less still gives an arc.
    _jumps = jumps > 0 ? jumps : 1;
    return true;
}

JumpBy* JumpBy::clone() const {
    return create(_duration, _delta, _height, _jumps);
}

JumpBy* JumpBy::reverse() const {
    return create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void JumpBy::update(float t) {
    if (!_target) {
        return;
    }
    // With 2 jumps and height 100, t = 0.25 gives hop 0.5 and rise 100; at t = 1 hop wraps to 0,
    // so the target lands on the path.
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float rise = _height * kParabolaScale * hop * (1.0f - hop);
    // Whatever moved the node since the last step is added to the start point, so writing the new
    // position keeps that movement.
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + Vec2(_delta.x * t, _delta.y * t + rise);
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
