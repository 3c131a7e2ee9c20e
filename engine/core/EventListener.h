// EventListener: the common part of touch and keyboard listeners. The EventDispatcher holds
// a counted reference to each registered listener. A listener belongs to a node (scene-graph
// priority, or fixed priority with a node to pause with) or to no node; it is skipped while
// it is disabled or while its node is paused or off stage.
#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    Node* getAssociatedNode() const { return _node; }
    // 0 for scene-graph priority.
    int getFixedPriority() const { return _fixedPriority; }
    // Registered, enabled, and its node (if any) is on stage and not paused.
    bool isActive() const;

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long _registrationOrder = 0;
    // Where the dispatcher keeps it, so that removing it needs no search.
    std::size_t _slot = 0;
};

} // namespace engine
