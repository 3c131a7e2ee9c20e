// RepeatForever: runs an interval action again and again without end, carrying the time
// left over at the end of one round into the next. Reverse: the repeated reverse.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ActionInterval;

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ~RepeatForever() override;

protected:
    RepeatForever() = default;
    bool initWithAction(ActionInterval* action);

    ActionInterval* _inner = nullptr;
};

} // namespace engine
