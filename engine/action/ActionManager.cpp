#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

uint64_t lastRunNumber = 0;
uint64_t runNumberNow = 0;

// Sets the current run number for its lifetime; runs nest when a callback starts an action.
class CurrentRun {
public:
    explicit CurrentRun(uint64_t run) : _outer(runNumberNow) { runNumberNow = run; }
    ~CurrentRun() { runNumberNow = _outer; }
    CurrentRun(const CurrentRun&) = delete;
    CurrentRun& operator=(const CurrentRun&) = delete;

private:
    uint64_t _outer;
};

} // namespace

uint64_t ActionManager::currentRunNumber() {
    return runNumberNow;
}

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        log("ActionManager::addAction: missing %s", action ? "target" : "action");
        return;
    }
    const bool running = std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.action == action && !e.removed;
    });
    if (running) {
        log("ActionManager::addAction: the action is already running");
        return;
    }
    action->retain();
    const uint64_t run = ++lastRunNumber;
    _entries.push_back({action, target, false, run});
    const CurrentRun current(run);
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& entry) {
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].action == action && !_entries[i].removed) {
            removeEntry(_entries[i]);
            break;
        }
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            removeEntry(entry);
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].target == target && _entries[i].action->getTag() == tag) {
            removeEntry(_entries[i]);
        }
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].target == target) {
            removeEntry(_entries[i]);
        }
    }
    purge();
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        removeEntry(_entries[i]);
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : _entries) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(),
                      [&](const Entry& e) { return !e.removed && e.target == target; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::purge() {
    if (_updating) {
        return;
    }
    std::vector<Action*> released;
    std::erase_if(_entries, [&](const Entry& e) {
        if (e.removed) {
            released.push_back(e.action);
        }
        return e.removed;
    });
    // Released after the list is consistent: an action's destructor may release nodes.
    for (Action* action : released) {
        action->release();
    }
}

void ActionManager::update(float dt) {
    const bool outermost = !_updating;
    _updating = true;
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (_entries[i].removed || _entries[i].target->isSuspended()) {
            continue;
        }
        Action* action = _entries[i].action;
        Node* target = _entries[i].target;
        action->retain();
        target->retain();
        {
            const CurrentRun current(_entries[i].run);
            action->step(dt);
        }
        if (!_entries[i].removed && action->isDone()) {
            removeEntry(_entries[i]);
        }
        action->release();
        target->release();
    }
    if (outermost) {
        _updating = false;
        purge();
    }
}

} // namespace engine
