// Action: something a node does over time, driven by the ActionManager. An action is started
// on a target, then stepped each frame by the frame's dt until it is done; update(t) applies
// the state at progress t (0 at the start, 1 at the end). clone() gives a fresh copy to run
// elsewhere; reverse() gives the action that undoes it, or nullptr (with a log line) for
// actions that have no reverse before they start (the "to" kinds).
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    virtual void startWithTarget(Node* target);
    // Detaches from the target; a stopped action is never stepped again.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

} // namespace engine
