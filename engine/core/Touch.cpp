/*
 * Keeps a touch's current, previous and start locations; create fills a new touch through restart,
 * so fresh and reused ones begin with a zero delta.
 */
#include "engine/core/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new (std::nothrow) Touch();
    if (touch) {
        touch->restart(id, location);
    }
    return autoreleaseIfInitialised(touch, touch != nullptr);
}

void Touch::restart(int id, const Vec2& location) {
    _id = id;
    _location = location;
    _previousLocation = location;
    _startLocation = location;
}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
