/*
 * Sets up a FadeTo whose end value is Node::OPAQUE, leaving the stepping to the base class.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithDuration(duration, Node::OPAQUE));
}

FadeIn* FadeIn::clone() const {
    return create(_duration);
}

// The reverse heads for opacity 0, not for the opacity the target had before.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

} // namespace engine
