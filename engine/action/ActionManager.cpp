/*
 * Holds the running actions in one list, in starting order, with a map from each target to its
 * live entries for lookups by target. addAction enters an action in both and starts it, and update
 * steps through the list. Removal takes the entry out of the map at once, but only marks it in the
 * list and queues the action for release. purge sweeps and releases later, and does nothing while
 * update runs, so entries stay valid during a step.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Shared by all managers, so run numbers can be compared across them. The first run gets 1, which
// leaves 0 to mean that no run is current.
uint64_t lastRunNumber = 0;
uint64_t runNumberNow = 0;

// Sets the current run number for its lifetime; runs nest when a callback starts an action.
class CurrentRun {
public:
    // Keeps the outer number for the destructor to put back: when a step of run 3 starts run 7,
    // the number reads 7 during that start and 3 again after it.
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

// Searches only the target's own live entries, so an entry already removed is not found.
ActionManager::Entry* ActionManager::findEntry(const Action* action, const Node* target) const {
    auto found = _byTarget.find(target);
    if (found == _byTarget.end()) {
        return nullptr;
    }
    for (Entry* entry : found->second) {
        if (entry->action == action) {
            return entry;
        }
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        log("ActionManager::addAction: missing %s", action ? "target" : "action");
        return;
    }
    // The second lookup catches an action still running on a target other than the one given; an
    // action object runs on one target at a time.
    if (findEntry(action, target) || findEntry(action, action->getOriginalTarget())) {
        log("ActionManager::addAction: the action is already running");
        return;
    }
    // Balanced by the release in purge, once the entry has been removed.
    action->retain();
    const uint64_t run = ++lastRunNumber;
    _entries.push_back(std::make_unique<Entry>(Entry{action, target, false, run}));
    // Entries are allocated one by one, so this pointer stays good when _entries grows. The action
    // is listed before it starts, so lookups made during the start already see it.
    _byTarget[target].push_back(_entries.back().get());
    const CurrentRun current(run);
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& entry) {
    if (entry.removed) {
        return;
    }
    // Marked before stop, so that a removal of the same entry made from within stop returns at
    // once instead of queuing a second release.
    entry.removed = true;
    ++_removedCount;
    // The target may be absent here: removeAllActionsFromTarget takes its whole list out of the
    // map first.
    auto found = _byTarget.find(entry.target);
    if (found != _byTarget.end()) {
        std::erase(found->second, &entry);
        if (found->second.empty()) {
            _byTarget.erase(found);
        }
    }
    _toRelease.push_back(entry.action);
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Entry* entry = findEntry(action, action->getOriginalTarget());
    if (!entry) {
        // Covers an action whose original target is not the target it was added with, at the cost
        // of a scan over the whole list.
        auto running = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) {
            return e->action == action && !e->removed;
        });
        entry = running == _entries.end() ? nullptr : running->get();
    }
    if (entry) {
        removeEntry(*entry);
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto found = _byTarget.find(target);
    if (found != _byTarget.end()) {
        for (Entry* entry : found->second) {
            if (entry->action->getTag() == tag) {
                // The loop must end here, as removeEntry changes the vector being walked and may
                // erase it from the map. Of several actions with this tag, only the one started
                // first goes.
                removeEntry(*entry);
                break;
            }
        }
    }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    auto found = _byTarget.find(target);
    if (found != _byTarget.end()) {
        // A copy, because removeEntry erases from the target's own vector.
        const std::vector<Entry*> entries = found->second;
        for (Entry* entry : entries) {
            if (entry->action->getTag() == tag) {
                removeEntry(*entry);
            }
        }
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto found = _byTarget.find(target);
    if (found == _byTarget.end()) {
        return;
    }
    // With the list moved out and the key erased, removeEntry has no vector to search for each
    // entry, so clearing a target takes linear time.
    const std::vector<Entry*> entries = std::move(found->second);
    _byTarget.erase(found);
    for (Entry* entry : entries) {
        removeEntry(*entry);
    }
    purge();
}

void ActionManager::removeAllActions() {
    // Walked by index with the size read afresh, since a stop that starts another action can grow
    // the list and move its storage.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        removeEntry(*_entries[i]);
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto found = _byTarget.find(target);
    if (found != _byTarget.end()) {
        for (const Entry* entry : found->second) {
            if (entry->action->getTag() == tag) {
                return entry->action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? 0 : found->second.size();
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    // Marked entries still sit in the list until a sweep: 10 entries with 3 removed count as 7.
    return _entries.size() - _removedCount;
}

void ActionManager::purge() {
    if (_updating) {
        return;
    }
    // Sweeps once at least half are marked: of 10 entries, 4 removed ones stay and the fifth
    // triggers the sweep.
    if (_removedCount > 0 && _removedCount * 2 >= _entries.size()) {
        std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
        _removedCount = 0;
    }
    // Released in order once the lists are consistent: an action's destructor may release
    // nodes, whose teardown comes back here and adds to the list this loop is working on.
    if (_releasing) {
        return;
    }
    _releasing = true;
    for (std::size_t i = 0; i < _toRelease.size(); ++i) {
        _toRelease[i]->release();
    }
    _toRelease.clear();
    _releasing = false;
}

void ActionManager::update(float dt) {
    // An update called from within a step is not the outermost; it leaves the flag set, so purging
    // waits for the outer loop.
    const bool outermost = !_updating;
    _updating = true;
    // The count is fixed up front, so actions added during the loop wait for the next update. The
    // list cannot shrink meanwhile, because purge returns early.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.removed || entry.target->isSuspended()) {
            continue;
        }
        Action* action = entry.action;
        Node* target = entry.target;
        // Callbacks in the step may drop other references to either object, yet both are still
        // needed for isDone and for the stop in removeEntry.
        action->retain();
        target->retain();
        {
            const CurrentRun current(entry.run);
            action->step(dt);
        }
        if (!entry.removed && action->isDone()) {
            removeEntry(entry);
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
