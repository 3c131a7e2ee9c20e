/*
 * Steps an inner interval action and restarts it on the same target whenever it is done, passing
 * leftover time to the next round so that the loop keeps its pace.
 */
#include "engine/action/RepeatForever.h"

#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

namespace {
// A round shorter than a frame could otherwise loop many times in one step.
constexpr int kMaxRoundsPerStep = 64;
} // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new (std::nothrow) RepeatForever();
    return autoreleaseIfInitialised(repeat, repeat && repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: created without an action");
        return false;
    }
    action->retain();
    _inner = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (_inner) {
        _inner->release();
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    // The target is checked each round because the inner action may stop this one while stepping.
    for (int round = 0; round < kMaxRoundsPerStep && _target && _inner->isDone(); ++round) {
        // The leftover is read before the restart begins a new round: a 1 s action at 1.25 s
        // passes 0.25 s on.
        const double overflow = _inner->getElapsed() - static_cast<double>(_inner->getDuration());
        _inner->startWithTarget(_target);
        // A zero-length action would be done again at once, so it gets one round per step.
        if (overflow <= 0.0 || _inner->getDuration() <= 0.0f) {
            return;
        }
        _inner->step(static_cast<float>(overflow));
    }
}

} // namespace engine
