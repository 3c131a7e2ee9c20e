/*
 * Moves both scale axes in a straight line from the values the target has at the start to fixed
 * end values. The start is read in startWithTarget, so update relies on that call having come
 * first.
 */
#include "engine/action/ScaleTo.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new (std::nothrow) ScaleTo();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    _endScaleX = scaleX;
    _endScaleY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(_duration, _endScaleX, _endScaleY);
}

ScaleTo* ScaleTo::reverse() const {
    log("ScaleTo::reverse: a scale to a value has no reverse");
    // Sequence and Spawn take this null as a sign to give up their own reverse.
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) {
        return;
    }
    // From 1 to 3, t = 0.25 gives 1.5; a t outside 0 to 1 carries on along the same line.
    _target->setScale(_startScaleX + (_endScaleX - _startScaleX) * t,
                      _startScaleY + (_endScaleY - _startScaleY) * t);
}

} // namespace engine
