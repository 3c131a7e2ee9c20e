// Scheduler: runs the timed callbacks of each frame, in a fixed order:
//   1. per-frame update callbacks, by priority (lower first), in order of scheduling within
//      a priority;
//   2. named callbacks with an interval, in order of scheduling;
//   3. the actions (the ActionManager's step).
// Callbacks belong to a target node (or to no node); a paused or off-stage target's callbacks
// are skipped, and a pause made during the frame takes effect at once. The target is kept
// alive while its callback runs. Callbacks newly scheduled during a frame first run in the next
// one (scheduling a key that is already there replaces it in place, keeping its turn); callbacks
// unscheduled during a frame are not called again.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX;
    // Priority of a node's plain scheduleUpdate().
    static constexpr int DEFAULT_PRIORITY = 0;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One per-frame update per target; scheduling again changes its priority and callback.
    void scheduleUpdate(Node* target, int priority, Callback callback);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // A named callback: first called once `delay` has passed, then every `interval` (0 means
    // every frame), `repeat` more times or for ever. It receives the time since its last call
    // (or since scheduling). Scheduling a (target, key) pair again replaces it.
    void schedule(Callback callback, Node* target, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;

    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();

    // Runs one frame; see the order above.
    void update(float dt);

    void setActionManager(ActionManager* actionManager) { _actionManager = actionManager; }

private:
    struct UpdateEntry;
    struct TimerEntry;
    // The live entries of one target, so that finding or dropping them does not scan the
    // whole lists.
    struct TargetEntries {
        std::shared_ptr<UpdateEntry> update;
        std::vector<std::shared_ptr<TimerEntry>> timers;
    };

    void insertUpdate(std::shared_ptr<UpdateEntry> entry);
    void removeUpdateOf(const Node* target);
    void removeTimer(TargetEntries& entries, std::size_t index);
    void forgetIfEmpty(const Node* target);
    void purge();

    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::vector<std::shared_ptr<UpdateEntry>> _pendingUpdates;
    std::vector<std::shared_ptr<TimerEntry>> _timers;
    std::unordered_map<const Node*, TargetEntries> _byTarget;
    // Removed entries still in the lists; they leave in one sweep once they are many.
    std::size_t _removedCount = 0;
    unsigned long _nextSequence = 0;
    bool _updating = false;
    ActionManager* _actionManager = nullptr;
};

} // namespace engine
