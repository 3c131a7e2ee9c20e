/*
 * Creates keyboard listeners, either blank or with another's handlers.
 */
#include "engine/core/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

// Only the handlers are copied; the copy starts enabled and unregistered, whatever this listener's
// state.
EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    if (copy) {
        copy->onKeyPressed = onKeyPressed;
        copy->onKeyReleased = onKeyReleased;
    }
    return copy;
}

} // namespace engine
