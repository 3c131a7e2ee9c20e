/*
 * Reuses the interpolation of ScaleTo, whose end scale is filled in only when the action starts,
 * because it depends on the target's scale then.
 */
#include "engine/action/ScaleBy.h"

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new (std::nothrow) ScaleBy();
    if (action) {
        action->_factorX = factorX;
        action->_factorY = factorY;
    }
    // The end scales of 1 only fill the place until startWithTarget.
    return autoreleaseIfInitialised(action,
                                    action && action->initWithDuration(duration, 1.0f, 1.0f));
}

ScaleBy* ScaleBy::clone() const {
    return create(_duration, _factorX, _factorY);
}

ScaleBy* ScaleBy::reverse() const {
    return create(_duration, 1.0f / _factorX, 1.0f / _factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must come first: it reads the start scales multiplied below. Scale 1.5 with factor 2 ends at
    // 3.
    ScaleTo::startWithTarget(target);
    _endScaleX = _startScaleX * _factorX;
    _endScaleY = _startScaleY * _factorY;
}

} // namespace engine
