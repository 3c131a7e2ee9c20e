/*
 * Runs per-frame update callbacks, then timers, then the action manager, all from update. Each
 * entry is shared between a run list (_updates, _pendingUpdates or _timers), which gives the
 * calling order, and _byTarget, which finds it by node. Removing an entry takes it out of
 * _byTarget at once but only marks it in the run list; purge sweeps the marked ones later.
 * Callbacks may therefore schedule and unschedule during a frame without disturbing the lists that
 * update is walking by index.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    int priority = 0;
    unsigned long sequence = 0;
    Callback callback;
    // Set when the entry leaves _byTarget; a run list may still hold it, and update then skips it.
    bool removed = false;
};

struct Scheduler::TimerEntry {
    Node* target = nullptr;
    std::string key;
    // Shared so that a frame can hold the running callback while it reschedules its own key.
    std::shared_ptr<const Callback> callback;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    // Calls wanted after the first: 0 means one call, 2 means three.
    unsigned int repeat = 0;
    unsigned int timesCalled = 0;
    bool removed = false;
};

namespace {

// An entry without a target is not held back, as it has no node to suspend it.
bool isHeld(const Node* target) {
    return target && target->isSuspended();
}

// Keeps the target alive while its callback runs, so a node may remove itself from there.
class TargetGuard {
public:
    explicit TargetGuard(Node* target) : _target(target) {
        if (_target) {
            _target->retain();
        }
    }
    ~TargetGuard() {
        if (_target) {
            _target->release();
        }
    }
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;

private:
    Node* _target;
};

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Keeps _updates sorted by priority, lowest first, with ties in scheduling order: among -1, 0, 0
// and 5, a new 0 lands just before the 5.
void Scheduler::insertUpdate(std::shared_ptr<UpdateEntry> entry) {
    auto position = std::upper_bound(
        _updates.begin(), _updates.end(), entry,
        [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
            return a->priority != b->priority ? a->priority < b->priority
                                              : a->sequence < b->sequence;
        });
    _updates.insert(position, std::move(entry));
}

void Scheduler::forgetIfEmpty(const Node* target) {
    auto found = _byTarget.find(target);
    if (found != _byTarget.end() && !found->second.update && found->second.timers.empty()) {
        _byTarget.erase(found);
    }
}

// May erase the target's slot in _byTarget, so iterators to that slot must be looked up again
// afterwards.
void Scheduler::removeUpdateOf(const Node* target) {
    auto found = _byTarget.find(target);
    if (found == _byTarget.end() || !found->second.update) {
        return;
    }
    found->second.update->removed = true;
    found->second.update.reset();
    ++_removedCount;
    forgetIfEmpty(target);
}

void Scheduler::removeTimer(TargetEntries& entries, std::size_t index) {
    entries.timers[index]->removed = true;
    entries.timers.erase(entries.timers.begin() + static_cast<std::ptrdiff_t>(index));
    ++_removedCount;
}

// A target has at most one update. An earlier one is dropped and the replacement queues behind
// others of its priority, even if the priority is unchanged. Updates with a null target share one
// slot, so they replace each other too.
void Scheduler::scheduleUpdate(Node* target, int priority, Callback callback) {
    removeUpdateOf(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = _nextSequence++;
    entry->callback = std::move(callback);
    _byTarget[target].update = entry;
    // Inserting into _updates during a frame would shift the entries update is walking, so the new
    // one waits for purge and first runs in the next frame.
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    removeUpdateOf(target);
    if (!_updating) {
        purge();
    }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    auto found = _byTarget.find(target);
    return found != _byTarget.end() && found->second.update;
}

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned int repeat,
                         float delay, const std::string& key) {
    TargetEntries& entries = _byTarget[target];
    for (auto& entry : entries.timers) {
        if (entry->key == key) {
            // A known key is restarted in place: it keeps its position in _timers, and the delay
            // applies again because timesCalled returns to 0. Negative times count as 0.
            entry->callback = std::make_shared<const Callback>(std::move(callback));
            entry->interval = std::max(0.0f, interval);
            entry->delay = std::max(0.0f, delay);
            entry->repeat = repeat;
            entry->elapsed = 0.0;
            entry->timesCalled = 0;
            return;
        }
    }
    auto entry = std::make_shared<TimerEntry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::make_shared<const Callback>(std::move(callback));
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->repeat = repeat;
    entries.timers.push_back(entry);
    _timers.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    auto found = _byTarget.find(target);
    if (found == _byTarget.end()) {
        return;
    }
    auto& timers = found->second.timers;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->key == key) {
            removeTimer(found->second, i);
            break;
        }
    }
    forgetIfEmpty(target);
    if (!_updating) {
        purge();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    auto found = _byTarget.find(target);
    return found != _byTarget.end() &&
           std::any_of(found->second.timers.begin(), found->second.timers.end(),
                       [&](const auto& entry) { return entry->key == key; });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    auto found = _byTarget.find(target);
    if (found == _byTarget.end()) {
        return;
    }
    removeUpdateOf(target);
    found = _byTarget.find(target);
    if (found != _byTarget.end()) {
        while (!found->second.timers.empty()) {
            removeTimer(found->second, found->second.timers.size() - 1);
        }
        _byTarget.erase(found);
    }
    if (!_updating) {
        purge();
    }
}

void Scheduler::unscheduleAll() {
    for (const auto* list : {&_updates, &_pendingUpdates}) {
        for (const auto& entry : *list) {
            entry->removed = true;
        }
    }
    for (const auto& entry : _timers) {
        entry->removed = true;
    }
    _byTarget.clear();
    // Assigned rather than added to, since entries marked earlier are still in these lists and
    // would be counted twice.
    _removedCount = _updates.size() + _pendingUpdates.size() + _timers.size();
    if (!_updating) {
        purge();
    }
}

// Must not run while update walks the lists, because erasing moves entries under its indexes. With
// 10 entries, 4 dead ones stay (8 < 10) and a fifth triggers the sweep.
void Scheduler::purge() {
    const std::size_t total = _updates.size() + _pendingUpdates.size() + _timers.size();
    // Sweeping only when half the entries are dead keeps many single removals linear.
    if (_removedCount > 0 && _removedCount * 2 >= total) {
        auto removed = [](const auto& entry) { return entry->removed; };
        std::erase_if(_updates, removed);
        std::erase_if(_pendingUpdates, removed);
        std::erase_if(_timers, removed);
        _removedCount = 0;
    }
    // If no sweep took place, dead pending entries are dropped here, so the count must fall with
    // them.
    for (auto& entry : _pendingUpdates) {
        if (entry->removed) {
            --_removedCount;
        } else {
            insertUpdate(std::move(entry));
        }
    }
    _pendingUpdates.clear();
}

void Scheduler::update(float dt) {
    _updating = true;
    // Counted before any callback runs: a timer an update callback schedules waits a frame.
    const std::size_t timerCount = _timers.size();

    for (std::size_t i = 0, count = _updates.size(); i < count; ++i) {
        std::shared_ptr<UpdateEntry> entry = _updates[i];
        if (entry->removed || isHeld(entry->target)) {
            continue;
        }
        TargetGuard guard(entry->target);
        entry->callback(dt);
    }

    for (std::size_t i = 0; i < timerCount; ++i) {
        // Held by a copy of the pointer, because a callback that schedules a timer can make
        // _timers reallocate.
        std::shared_ptr<TimerEntry> entry = _timers[i];
        // A held timer gains no elapsed time, so it later resumes where it stopped.
        if (entry->removed || isHeld(entry->target)) {
            continue;
        }
        entry->elapsed += static_cast<double>(dt);
        // The first call waits for the delay, later ones for the interval. With delay 0, interval
        // 0.5 and frames of 0.25, calls come in frames 1, 3 and 5.
        const double due = entry->timesCalled == 0 ? entry->delay : entry->interval;
        if (entry->elapsed < due) {
            continue;
        }
        // The callback gets the time really passed, and the excess is not carried over: with
        // interval 0.5, a frame of 2.0 gives one call with 2.0, not four.
        const auto sinceLastCall = static_cast<float>(entry->elapsed);
        entry->elapsed = 0.0;
        ++entry->timesCalled;
        // The last call is unscheduled before it runs, so the callback can schedule the same key
        // again without losing the new timer.
        if (entry->repeat != REPEAT_FOREVER && entry->timesCalled > entry->repeat) {
            unschedule(entry->key, entry->target);
        }
        TargetGuard guard(entry->target);
        const std::shared_ptr<const Callback> callback = entry->callback;
        (*callback)(sinceLastCall);
    }

    // Still inside the updating phase, so updates scheduled or removed by actions are also left
    // for the purge below.
    if (_actionManager) {
        _actionManager->update(dt);
    }

    _updating = false;
    purge();
}

} // namespace engine
