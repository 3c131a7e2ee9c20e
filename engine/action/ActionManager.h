// ActionManager: runs every started action, one step per frame, in the order the actions
// were started. An action of a paused or off-stage target waits; a pause made during the
// frame holds the target's remaining actions at once. The manager retains its actions (not
// their targets) and keeps the target alive while one of its actions steps, so a callback
// may remove its own node. Actions started during the step begin with the next frame.
// Every action it is given gets a run number, higher for later runs; while an action starts
// or steps, the parts inside it can read its number (so a frame animation can tell whether
// the run that holds its sprite is newer than its own).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once (it records its start state now).
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void update(float dt);

    // The run number of the action starting or stepping now; 0 outside any.
    static uint64_t currentRunNumber();

private:
    struct Entry {
        Action* action = nullptr;
        Node* target = nullptr;
        bool removed = false;
        uint64_t run = 0;
    };

    void removeEntry(Entry& entry);
    Entry* findEntry(const Action* action, const Node* target) const;
    void purge();

    // In order of starting; removed entries leave in one sweep once they are many, so that
    // tearing down many nodes stays linear.
    std::vector<std::unique_ptr<Entry>> _entries;
    // The live entries of each target, in order of starting.
    std::unordered_map<const Node*, std::vector<Entry*>> _byTarget;
    // Removed actions not yet released: they go once no step is running.
    std::vector<Action*> _toRelease;
    std::size_t _removedCount = 0;
    bool _updating = false;
    bool _releasing = false;
};

} // namespace engine
