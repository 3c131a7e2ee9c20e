/*
 * Creates one-by-one touch listeners and clones them by copying the four handlers and the swallow
 * flag; _claimedTouches is left out, so a clone starts with no claim on touches the original is
 * following.
 */
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    if (copy) {
        copy->onTouchBegan = onTouchBegan;
        copy->onTouchMoved = onTouchMoved;
        copy->onTouchEnded = onTouchEnded;
        copy->onTouchCancelled = onTouchCancelled;
        copy->_swallowTouches = _swallowTouches;
    }
    return copy;
}

} // namespace engine
