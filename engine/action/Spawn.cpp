/*
 * Starts all its parts together on one target and drives them from a single clock. step turns
 * elapsed seconds into a time and a progress, update does so from a progress value, and both hand
 * the pair to advanceTo. _finished marks the parts that have completed, so they are neither
 * updated nor stopped again until the next start.
 */
#include "engine/action/Spawn.h"

#include <algorithm>
#include <cstdarg>

#include "engine/base/ArgumentList.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    const Vector<FiniteTimeAction*> actions = vectorFromArguments(first, rest);
    va_end(rest);
    return createWithVector(actions);
}

Spawn* Spawn::createWithVector(const Vector<FiniteTimeAction*>& actions) {
    auto* action = new (std::nothrow) Spawn();
    return autoreleaseIfInitialised(action, action && action->initWithActions(actions));
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Spawn: created without actions");
        return false;
    }
    _actions = actions;
    float longest = 0.0f;
    for (FiniteTimeAction* action : _actions) {
        longest = std::max(longest, action->getDuration());
    }
    ActionInterval::initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const {
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) {
        copies.pushBack(action->clone());
    }
    return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
    Vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : _actions) {
        FiniteTimeAction* part = action->reverse();
        if (!part) {
            log("Spawn::reverse: a part has no reverse");
            return nullptr;
        }
        reversed.pushBack(part);
    }
    return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared at each start, so a repeated spawn plays all its parts again.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // _finished is empty until the first start, so a stop before that touches no part.
        if (i < _finished.size() && !_finished[i]) {
            _actions.at(i)->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    _elapsed += static_cast<double>(dt);
    const double total = static_cast<double>(_duration);
    const double now = std::min(_elapsed, total);
    // At the end now equals total, so the quotient is exactly 1, which whole-length parts need to
    // complete. A spawn of instant parts only has no length to divide by and completes at its
    // first step.
    advanceTo(now, total > 0.0 ? static_cast<float>(now / total) : 1.0f);
}

// An eased time may pass 1 and come back: parts as long as the spawn follow it and end only
// with the spawn (at exactly 1), shorter parts end once it passes their own length.
void Spawn::update(float t) {
    const double total = static_cast<double>(_duration);
    // Keeping the time from falling below 0 means an instant part is reached at once and never
    // gets to the division by its length in advanceTo.
    advanceTo(std::max(0.0, static_cast<double>(t) * total), t);
}

void Spawn::advanceTo(double now, float t) {
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* part = _actions.at(i);
        const double partDuration = static_cast<double>(part->getDuration());
        const bool wholeLength = part->getDuration() == _duration;
        // With parts of 1 and 2 seconds, a now of 1.5 (t = 0.75) completes the first and passes
        // 0.75 to the second.
        const bool reached = wholeLength ? t == 1.0f : now >= partDuration;
        if (!reached) {
            part->update(wholeLength ? t : static_cast<float>(now / partDuration));
            continue;
        }
        // The callback in a part may stop the spawn and drop references to the part, which is
        // still used below.
        part->retain();
        part->update(1.0f);
        // No target here means the spawn was stopped from inside the part; its stop() has already
        // stopped this part, which was not yet marked finished.
        if (_target) {
            part->stop();
            _finished[i] = true;
        }
        part->release();
    }
}

} // namespace engine
