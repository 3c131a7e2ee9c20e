#include "engine/action/CallFunc.h"

#include "engine/base/Macros.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new (std::nothrow) CallFunc();
    if (action) {
        action->_function = function;
    }
    return autoreleaseIfInitialised(action, action != nullptr);
}

CallFunc* CallFunc::clone() const {
    return create(_function);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    if (_function) {
        // A copy, so the call survives the action being released from inside it.
        std::function<void()> function = _function;
        function();
    }
}

} // namespace engine
