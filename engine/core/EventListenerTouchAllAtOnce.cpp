#include "engine/core/EventListenerTouchAllAtOnce.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new (std::nothrow) EventListenerTouchAllAtOnce();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

} // namespace engine
