/*
 * Sets up a FadeTo that ends at opacity 0, leaving the stepping to the base class.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"
#include "engine/base/Macros.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const {
    return create(_duration);
}

// The reverse ends fully opaque, whatever opacity this fade began from.
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

} // namespace engine
