/*
 * Plays its parts in order on one target. Both ways of driving it, step with elapsed seconds and
 * update with a progress value, end in advanceTo, which moves _current forward only and starts,
 * updates and stops the part there. The start times and _lastTimed are worked out once at
 * initialisation and tell it where each part begins and which parts must wait for the end.
 */
#include "engine/action/Sequence.h"

#include <algorithm>
#include <cstdarg>

#include "engine/base/ArgumentList.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    const Vector<FiniteTimeAction*> actions = vectorFromArguments(first, rest);
    va_end(rest);
    return createWithVector(actions);
}

Sequence* Sequence::createWithVector(const Vector<FiniteTimeAction*>& actions) {
    auto* action = new (std::nothrow) Sequence();
    return autoreleaseIfInitialised(action, action && action->initWithActions(actions));
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Sequence: created without actions");
        return false;
    }
    _actions = actions;
    double total = 0.0;
    _startTimes.clear();
    _lastTimed = 0;
    for (FiniteTimeAction* action : _actions) {
        if (action->getDuration() > 0.0f) {
            // The size before the push is this part's index. Durations 1, 2 and 0 give start times
            // 0, 1 and 3 and a _lastTimed of 1.
            _lastTimed = _startTimes.size();
        }
        _startTimes.push_back(total);
        total += static_cast<double>(action->getDuration());
    }
    ActionInterval::initWithDuration(static_cast<float>(total));
    return true;
}

Sequence* Sequence::clone() const {
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) {
        copies.pushBack(action->clone());
    }
    return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
    Vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.data().rbegin(); it != _actions.data().rend(); ++it) {
        FiniteTimeAction* part = (*it)->reverse();
        // One part without a reverse gives up the whole reverse.
        if (!part) {
            log("Sequence::reverse: a part has no reverse");
            return nullptr;
        }
        reversed.pushBack(part);
    }
    return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the part in progress needs stopping: earlier ones were stopped on completion, later
    // ones have not started.
    if (_currentStarted && _current < _actions.size()) {
        _actions.at(_current)->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    _elapsed += static_cast<double>(dt);
    const double total = static_cast<double>(_duration);
    advanceTo(std::min(_elapsed, total), _elapsed >= total);
}

// Every caller ends a pass with exactly 1; eased values only come near it (see ActionEase).
void Sequence::update(float t) {
    advanceTo(static_cast<double>(t) * static_cast<double>(_duration), t == 1.0f);
}

void Sequence::advanceTo(double now, bool atEnd) {
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* part = _actions.at(_current);
        if (!_currentStarted) {
            part->startWithTarget(_target);
            _currentStarted = true;
        }
        const double partStart = _startTimes[_current];
        const double partDuration = static_cast<double>(part->getDuration());
        // With durations 1, 2 and 0, a now of 1.5 completes the first part and gives the second
        // (1.5 - 1) / 2 = 0.25. If an easing then falls back to 0.8, the second gets -0.1.
        const bool reached = _current >= _lastTimed ? atEnd : now >= partStart + partDuration;
        if (!reached) {
            // An instant part can be unreached too, when all parts are instant or the eased time
            // is below 0; it has no length to divide by.
            if (partDuration > 0.0) {
                part->update(static_cast<float>((now - partStart) / partDuration));
            }
            return;
        }
        // Keep the part alive even if its callback stops this sequence.
        part->retain();
        part->update(1.0f);
        part->stop();
        part->release();
        // stop() clears this flag, so finding it false here means the part's update or stop ended
        // the sequence; going on would start the next part.
        if (!_currentStarted) {
            return; // stopped from inside the part
        }
        _currentStarted = false;
        ++_current;
    }
}

} // namespace engine
