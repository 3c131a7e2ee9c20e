#include "engine/action/ActionEase.h"

#include "engine/base/Log.h"

#include <cmath>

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
        // Exactly 1 tells the inner action that it ends; an eased value that meets 1 on the
        // way is passed on just beyond it.
        const float eased = ease(t);
        _inner->update(eased == 1.0f ? std::nextafter(1.0f, 2.0f) : eased);
    }
}

} // namespace engine
