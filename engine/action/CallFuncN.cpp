/*
 * Holds a callback and hands it the current target on update, doing nothing if either is missing.
 */
#include "engine/action/CallFuncN.h"

#include "engine/base/Macros.h"

namespace engine {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* action = new (std::nothrow) CallFuncN();
    if (action) {
        action->_function = function;
    }
    return autoreleaseIfInitialised(action, action != nullptr);
}

CallFuncN* CallFuncN::clone() const {
    return create(_function);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float) {
    if (_function && _target) {
        // The local copy keeps the callable alive if the call leads to this action being released.
        std::function<void(Node*)> function = _function;
        function(_target);
    }
}

} // namespace engine
