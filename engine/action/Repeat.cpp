/*
 * Converts time into a count of inner cycles and plays the inner action against it. Both step, fed
 * with frame time, and update, fed with a progress value, pass that count to advanceTo, which ends
 * finished rounds, restarts the inner action and keeps the tally in _completed. startWithTarget
 * has to run first, because it clears the tally and starts round one.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* repeat = new (std::nothrow) Repeat();
    return autoreleaseIfInitialised(repeat, repeat && repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: created without an action");
        return false;
    }
    action->retain();
    _inner = action;
    // A count of 0 becomes 1, so a last repetition always exists.
    _times = std::max(1u, times);
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(_times));
    return true;
}

Repeat::~Repeat() {
    if (_inner) {
        _inner->release();
    }
}

Repeat* Repeat::clone() const {
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed ? create(reversed, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round advanceTo has already stopped the inner action, so it is not stopped
    // twice.
    if (_completed < _times) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::step(float dt) {
    _elapsed += static_cast<double>(dt);
    const double innerDuration = static_cast<double>(_inner->getDuration());
    // An inner action without length cannot be divided by, so all its rounds run in this one step.
    const bool atEnd = innerDuration <= 0.0 || _elapsed >= static_cast<double>(_duration);
    advanceTo(atEnd ? static_cast<double>(_times) : _elapsed / innerDuration, atEnd);
}

// An eased time may leave 0..1: the last repetition ends only at the end itself, and takes
// what lies beyond it or before the start as it is, as Sequence does.
void Repeat::update(float t) {
    advanceTo(static_cast<double>(t) * _times, t == 1.0f);
}

void Repeat::advanceTo(double cycles, bool atEnd) {
    const auto ends = [&] {
        return _completed + 1 < _times ? cycles >= static_cast<double>(_completed + 1) : atEnd;
    };
    // With a 0.5 s inner action repeated 3 times, 1.2 s elapsed gives 2.4 cycles: two rounds end
    // here, and the third is updated to 0.4 below.
    while (_target && _completed < _times && ends()) {
        _inner->update(1.0f);
        if (!_target) {
            return; // stopped from inside the inner action
        }
        _inner->stop();
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(_target);
        }
    }
    if (_target && _completed < _times) {
        _inner->update(static_cast<float>(cycles - _completed));
    }
}

} // namespace engine
