// EventDispatcher: delivers touches and keys to the registered listeners.
//
// Order of listeners: fixed priorities below 0 (lowest first), then scene-graph listeners
// from the top-most drawn node down (children before parents, higher z first, later arrivals
// first; several on one node in order of registration), then fixed priorities of 0 and above
// (lowest first). Ties among fixed priorities go by order of registration.
//
// Touches: every one-by-one listener is served before the all-at-once listeners; see
// EventListenerTouchOneByOne for claiming and swallowing. Keys go to every active keyboard
// listener. A listener registered during a dispatch does not get that event; one removed
// during a dispatch is not called again. Listeners of paused or off-stage nodes are skipped;
// visibility does not matter.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ReusedBuffers.h"
#include "engine/base/Vector.h"
#include "engine/core/EventListener.h"
#include "engine/core/EventTouch.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (that is the scene graph's). A `pauseWith` node suspends the
    // listener whenever that node is paused or off stage, and its removal drops it.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority,
                                           Node* pauseWith = nullptr);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    std::size_t getListenerCount() const { return _listeners.size(); }

    void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches);
    void dispatchKey(KeyCode code, bool pressed);

private:
    using SortedList = std::shared_ptr<const Vector<EventListener*>>;
    // One type's dispatch order, kept until the listeners or the scene graph change.
    struct SortedCache {
        SortedList list;
        unsigned long listenerRevision = 0;
        unsigned long sceneGraphRevision = 0;
        const Node* scene = nullptr;
    };
    static constexpr std::size_t TYPE_COUNT = 3;

    void registerListener(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    // The registered listeners of one type, in dispatch order.
    SortedList sortedListeners(EventListener::Type type);
    Vector<EventListener*> sortListeners(EventListener::Type type) const;

    // Each holds a counted reference; the order is of no meaning (dispatch sorts).
    std::vector<EventListener*> _listeners;
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::array<SortedCache, TYPE_COUNT> _sorted;
    unsigned long _listenerRevision = 1;
    // Touches swallowed when they began stay hidden from all-at-once listeners until they
    // end, even if their claimer is gone.
    Vector<Touch*> _swallowedTouches;
    unsigned long _nextRegistration = 0;
    // The touches still to be given to all-at-once listeners, one list a nested dispatch.
    ReusedBuffers<Touch*> _remainingTouches;
};

} // namespace engine
