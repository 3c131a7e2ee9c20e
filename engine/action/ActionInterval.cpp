/*
 * Keeps the elapsed time of an interval action: starting sets it to zero, each step adds to it and
 * passes the resulting progress to update, and isDone compares it with the duration.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    _elapsed += static_cast<double>(dt);
    // A zero duration goes straight to 1, which avoids dividing by zero.
    const double progress = _duration > 0.0f ? _elapsed / static_cast<double>(_duration) : 1.0;
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

bool ActionInterval::isDone() const {
    return _elapsed >= static_cast<double>(_duration);
}

} // namespace engine
