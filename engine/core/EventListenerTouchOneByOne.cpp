#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

} // namespace engine
