/*
 * Creates touches whose three locations all begin at the first contact point, then shifts the
 * current and previous ones with each move.
 */
#include "engine/core/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new (std::nothrow) Touch();
    if (touch) {
        touch->_id = id;
        touch->_location = location;
        touch->_previousLocation = location;
        touch->_startLocation = location;
    }
    return autoreleaseIfInitialised(touch, touch != nullptr);
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the overwrite: moving from (10, 10) to (13, 14) makes getDelta return (3, 4).
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
