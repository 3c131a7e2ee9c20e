#include "engine/action/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: created without an action");
        return false;
    }
    action->retain();
    _inner = action;
    ActionInterval::initWithDuration(action->getDuration());
    return true;
}

ActionEase::~ActionEase() {
    if (_inner) {
        _inner->release();
    }
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (t <= 0.0f) {
        _inner->update(0.0f);
    } else if (t >= 1.0f) {
        _inner->update(1.0f);
    } else {
        _inner->update(ease(t));
    }
}

} // namespace engine
