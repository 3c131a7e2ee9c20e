/*
 * Shows or hides the target according to where normalised time falls inside equal slices, and puts
 * back the visibility saved at start when it stops.
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new (std::nothrow) Blink();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, times));
}

bool Blink::initWithDuration(float duration, int times) {
    ActionInterval::initWithDuration(duration);
    _times = times > 0 ? times : 1;
    return true;
}

Blink* Blink::clone() const {
    return create(_duration, _times);
}

Blink* Blink::reverse() const {
    return clone();
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    if (_target) {
        _target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    // At t = 1 the remainder would wrap to a slice's hidden start, so the final state is left to
    // stop.
    if (!_target || t >= 1.0f) {
        return;
    }
    const float slice = 1.0f / static_cast<float>(_times);
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1 and hides, t = 0.8 leaves 0.3 and shows.
    const float within = std::fmod(t, slice);
    _target->setVisible(within > slice / 2.0f);
}

} // namespace engine
