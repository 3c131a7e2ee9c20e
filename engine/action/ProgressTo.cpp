/*
 * Reuses ProgressFromTo, replacing its starting value with the target's own percentage each time
 * it starts.
 */
#include "engine/action/ProgressTo.h"

#include "engine/action/Progressable.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new (std::nothrow) ProgressTo();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithDuration(duration, 0.0f, percentage));
}

ProgressTo* ProgressTo::clone() const {
    return create(_duration, _to);
}

ProgressFromTo* ProgressTo::reverse() const {
    log("ProgressTo::reverse: a progress to a value has no reverse");
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (_progressable) {
        // The base start has to run first, since it sets _progressable; this read then replaces
        // the 0 given at creation.
        _from = _progressable->getPercentage();
    }
}

} // namespace engine
