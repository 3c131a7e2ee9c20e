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
    bool removed = false;
};

struct Scheduler::TimerEntry {
    Node* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned int repeat = 0;
    unsigned int timesCalled = 0;
    bool removed = false;
};

namespace {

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

// Marks the entries that `picked` chooses as removed; they leave the list at the next purge.
template <class Entries, class Pick> void markRemoved(Entries& entries, const Pick& picked) {
    for (auto& entry : entries) {
        if (picked(*entry)) {
            entry->removed = true;
        }
    }
}

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::insertUpdate(std::shared_ptr<UpdateEntry> entry) {
    auto position = std::upper_bound(
        _updates.begin(), _updates.end(), entry,
        [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
            return a->priority != b->priority ? a->priority < b->priority
                                              : a->sequence < b->sequence;
        });
    _updates.insert(position, std::move(entry));
}

void Scheduler::scheduleUpdate(Node* target, int priority, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = _nextSequence++;
    entry->callback = std::move(callback);
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    const auto ofTarget = [target](const UpdateEntry& entry) { return entry.target == target; };
    markRemoved(_updates, ofTarget);
    markRemoved(_pendingUpdates, ofTarget);
    if (!_updating) {
        purge();
    }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    for (const auto* list : {&_updates, &_pendingUpdates}) {
        for (const auto& entry : *list) {
            if (entry->target == target && !entry->removed) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned int repeat,
                         float delay, const std::string& key) {
    for (auto& entry : _timers) {
        if (!entry->removed && entry->target == target && entry->key == key) {
            entry->callback = std::move(callback);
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
    entry->callback = std::move(callback);
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->repeat = repeat;
    _timers.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    markRemoved(_timers, [&](const TimerEntry& entry) {
        return entry.target == target && entry.key == key;
    });
    if (!_updating) {
        purge();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const auto& entry) {
        return !entry->removed && entry->target == target && entry->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    const auto ofTarget = [target](const auto& entry) { return entry.target == target; };
    markRemoved(_updates, ofTarget);
    markRemoved(_pendingUpdates, ofTarget);
    markRemoved(_timers, ofTarget);
    if (!_updating) {
        purge();
    }
}

void Scheduler::unscheduleAll() {
    const auto every = [](const auto&) { return true; };
    markRemoved(_updates, every);
    markRemoved(_pendingUpdates, every);
    markRemoved(_timers, every);
    if (!_updating) {
        purge();
    }
}

void Scheduler::purge() {
    auto removed = [](const auto& entry) { return entry->removed; };
    std::erase_if(_updates, removed);
    std::erase_if(_pendingUpdates, removed);
    std::erase_if(_timers, removed);
    for (auto& entry : _pendingUpdates) {
        insertUpdate(std::move(entry));
    }
    _pendingUpdates.clear();
}

void Scheduler::update(float dt) {
    _updating = true;

    for (std::size_t i = 0, count = _updates.size(); i < count; ++i) {
        std::shared_ptr<UpdateEntry> entry = _updates[i];
        if (entry->removed || isHeld(entry->target)) {
            continue;
        }
        TargetGuard guard(entry->target);
        entry->callback(dt);
    }

    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        std::shared_ptr<TimerEntry> entry = _timers[i];
        if (entry->removed || isHeld(entry->target)) {
            continue;
        }
        entry->elapsed += static_cast<double>(dt);
        const double due = entry->timesCalled == 0 ? entry->delay : entry->interval;
        if (entry->elapsed < due) {
            continue;
        }
        const auto sinceLastCall = static_cast<float>(entry->elapsed);
        entry->elapsed = 0.0;
        ++entry->timesCalled;
        if (entry->repeat != REPEAT_FOREVER && entry->timesCalled > entry->repeat) {
            entry->removed = true;
        }
        TargetGuard guard(entry->target);
        Callback callback = entry->callback;
        callback(sinceLastCall);
    }

    if (_actionManager) {
        _actionManager->update(dt);
    }

    _updating = false;
    purge();
}

} // namespace engine
