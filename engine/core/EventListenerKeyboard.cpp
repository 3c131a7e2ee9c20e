#include "engine/core/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

} // namespace engine
