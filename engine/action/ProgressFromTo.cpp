/*
 * Looks up the target's Progressable side at start, then writes an interpolated percentage to it
 * on each update.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/action/Progressable.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new (std::nothrow) ProgressFromTo();
    return autoreleaseIfInitialised(
        action, action && action->initWithDuration(duration, fromPercentage, toPercentage));
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    _from = fromPercentage;
    _to = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(_duration, _from, _to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(_duration, _to, _from);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast is repeated on each start because a new target may be of another kind; null turns
    // the updates into no-ops while the action still runs its time.
    _progressable = dynamic_cast<Progressable*>(target);
    if (!_progressable) {
        log("ProgressFromTo: the target shows no percentage");
    }
}

void ProgressFromTo::update(float t) {
    if (_target && _progressable) {
        // From 20 to 80, t = 0.25 sets 35. The value is not clamped here, so an overshooting t
        // goes past the ends.
        _progressable->setPercentage(_from + (_to - _from) * t);
    }
}

} // namespace engine
