// CallFuncN: calls a function with the action's target once, in the step that reaches it.
#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

protected:
    CallFuncN() = default;

    std::function<void(Node*)> _function;
};

} // namespace engine
