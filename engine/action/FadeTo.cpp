/*
 * Interpolates from the opacity read at start to a stored end value, so one action can begin from
 * a different opacity on each run.
 */
#include "engine/action/FadeTo.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kOpacityMax = 255.0f;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new (std::nothrow) FadeTo();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    _endOpacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _endOpacity);
}

FadeTo* FadeTo::reverse() const {
    log("FadeTo::reverse: a fade to an opacity has no reverse");
    // Callers have to handle null here; FadeIn and FadeOut override this because their opposite is
    // known.
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) {
        return;
    }
    const float start = _startOpacity;
    const float value = start + (static_cast<float>(_endOpacity) - start) * t;
    // An overshooting t can leave the byte range: 200 to 255 at t = 1.1 gives 260.5, which is
    // clamped to 255 before the cast.
    _target->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, kOpacityMax)));
}

} // namespace engine
