/*
 * Registers input listeners and passes touches and keys to them in order: negative fixed
 * priorities, then listeners of nodes from the topmost drawn downwards, then positive ones.
 * _listeners holds a counted reference to each, _byNode finds those of one node, and a revision
 * number shows when a cached sorted list is out of date. Touches go to the one-by-one listeners
 * first; what these swallow is withheld from the all-at-once listeners until the touch ends or is
 * cancelled. Handlers may change the registrations, so lists, touches and nodes are held while
 * they run.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers every node of the tree in drawing order (a later number is drawn on top).
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, long>& order,
                       long& counter) {
    // Without a running scene the order stays empty, and just the listeners with a fixed priority
    // are called.
    if (!node) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Children below zero are drawn under their parent and so numbered before it: with children at
    // -1 and 2, the first gets 0, the parent 1, the second 2. The loop stops at the first child at
    // zero or above, so it relies on the children being in z order.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children.at(i), order, counter);
    }
    order[node] = counter++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children.at(i), order, counter);
    }
}

// Keeps the listener's node alive while its handler runs, so the handler may remove it.
class NodeGuard {
public:
    explicit NodeGuard(Node* node) : _node(node) {
        if (_node) {
            _node->retain();
        }
    }
    ~NodeGuard() {
        if (_node) {
            _node->release();
        }
    }
    NodeGuard(const NodeGuard&) = delete;
    NodeGuard& operator=(const NodeGuard&) = delete;

private:
    Node* _node;
};

// Holds a counted reference to each touch for its lifetime.
class TouchHold {
public:
    explicit TouchHold(const std::vector<Touch*>& touches) : _touches(touches) {
        for (Touch* touch : _touches) {
            touch->retain();
        }
    }
    ~TouchHold() {
        for (Touch* touch : _touches) {
            touch->release();
        }
    }
    TouchHold(const TouchHold&) = delete;
    TouchHold& operator=(const TouchHold&) = delete;

private:
    // A reference, not a copy: the caller's vector must outlive this object and stay unchanged, or
    // the releases would not match the retains.
    const std::vector<Touch*>& _touches;
};

void removeTouch(std::vector<Touch*>& touches, Touch* touch) {
    std::erase(touches, touch);
}

} // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// A listener can be registered once at a time; a second attempt is logged and changes nothing. The
// node is stored without a counted reference, so its listeners have to be removed before it is
// destroyed.
void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    if (!listener) {
        log("EventDispatcher: null listener");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    // The rising number settles ties between equal priorities and lets a running dispatch
    // recognise listeners registered after it began.
    listener->_registrationOrder = _nextRegistration++;
    // The listener's index in _listeners, kept so that unregister can take it out without a
    // search.
    listener->_slot = _listeners.size();
    _listeners.push_back(listener);
    if (node) {
        _byNode[node].push_back(listener);
    }
    ++_listenerRevision;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph priority needs a node");
        return;
    }
    // Priority 0 is the mark by which sortListeners knows a listener that is ordered by its node.
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority,
                                                        Node* pauseWith) {
    // Stored with 0, the listener would be ordered by the drawing position of pauseWith, or never
    // called without one. As 1 it runs after the scene-graph listeners. Since pauseWith becomes
    // its node, removing that node's listeners removes this one too.
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved; using 1");
        priority = 1;
    }
    registerListener(listener, pauseWith, priority);
}

// Takes the listener out of both containers but leaves the counted reference for the caller to
// release. The listener must be registered here, because its slot is used unchecked.
void EventDispatcher::unregister(EventListener* listener) {
    if (listener->_node) {
        auto found = _byNode.find(listener->_node);
        if (found != _byNode.end()) {
            std::erase(found->second, listener);
            if (found->second.empty()) {
                _byNode.erase(found);
            }
        }
    }
    // The last listener fills the gap: removing slot 1 of four moves the one from slot 3 there. If
    // the listener is itself the last, it is written onto itself and then popped. The order of
    // _listeners therefore means nothing, and sorting goes by _registrationOrder.
    EventListener* last = _listeners.back();
    last->_slot = listener->_slot;
    _listeners[listener->_slot] = last;
    _listeners.pop_back();
    listener->_registered = false;
    listener->_node = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // Claims end with the registration: a listener registered again hears nothing of a touch
        // until it claims one at its start.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    }
    ++_listenerRevision;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The flag alone does not show that this dispatcher holds the listener; finding it in its slot
    // does, and keeps unregister from taking out another one.
    if (!listener || !listener->_registered || listener->_slot >= _listeners.size() ||
        _listeners[listener->_slot] != listener) {
        return;
    }
    // Unregistering comes first, since the release may destroy the listener.
    unregister(listener);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    if (!node) {
        return;
    }
    auto found = _byNode.find(node);
    if (found == _byNode.end()) {
        return;
    }
    // Works from a second list, because each removal edits the one in _byNode and the last removal
    // erases it.
    Vector<EventListener*> ofNode;
    for (EventListener* listener : found->second) {
        ofNode.pushBack(listener);
    }
    for (EventListener* listener : ofNode) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!_listeners.empty()) {
        // Taken from the back, so that no other listener has to change its slot.
        removeEventListener(_listeners.back());
    }
    _swallowedTouches.clear();
}

// The list is sorted anew when a listener came or went, the scene graph changed or another scene
// runs. A new list replaces the pointer and leaves the old list untouched, so a dispatch still
// walking the old one is not disturbed.
EventDispatcher::SortedList EventDispatcher::sortedListeners(EventListener::Type type) {
    SortedCache& cache = _sorted[static_cast<std::size_t>(type)];
    const Node* scene = Director::getInstance()->getRunningScene();
    if (!cache.list || cache.listenerRevision != _listenerRevision ||
        cache.sceneGraphRevision != Node::getSceneGraphRevision() || cache.scene != scene) {
        cache.list = std::make_shared<const Vector<EventListener*>>(sortListeners(type));
        cache.listenerRevision = _listenerRevision;
        cache.sceneGraphRevision = Node::getSceneGraphRevision();
        cache.scene = scene;
    }
    return cache.list;
}

Vector<EventListener*> EventDispatcher::sortListeners(EventListener::Type type) const {
    std::unordered_map<const Node*, long> drawOrder;
    long counter = 0;
    numberInDrawOrder(Director::getInstance()->getRunningScene(), drawOrder, counter);

    std::vector<EventListener*> before;
    std::vector<EventListener*> sceneGraph;
    std::vector<EventListener*> after;
    for (EventListener* listener : _listeners) {
        if (listener->getType() != type) {
            continue;
        }
        if (listener->_fixedPriority < 0) {
            before.push_back(listener);
        } else if (listener->_fixedPriority > 0) {
            after.push_back(listener);
        } else if (drawOrder.count(listener->_node)) {
            // A node outside the running scene has no number, so its listener is left out until
            // the node is part of that tree.
            sceneGraph.push_back(listener);
        }
    }
    auto byFixedPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority != b->_fixedPriority
                   ? a->_fixedPriority < b->_fixedPriority
                   : a->_registrationOrder < b->_registrationOrder;
    };
    std::sort(before.begin(), before.end(), byFixedPriority);
    std::sort(after.begin(), after.end(), byFixedPriority);
    // The highest number comes first because it is drawn on top: nodes numbered 0, 1 and 2 are
    // asked in the order 2, 1, 0. Listeners of one node go by registration.
    std::sort(sceneGraph.begin(), sceneGraph.end(),
              [&](const EventListener* a, const EventListener* b) {
                  const long orderA = drawOrder.at(a->_node);
                  const long orderB = drawOrder.at(b->_node);
                  return orderA != orderB ? orderA > orderB
                                          : a->_registrationOrder < b->_registrationOrder;
              });

    Vector<EventListener*> sorted;
    for (const auto* group : {&before, &sceneGraph, &after}) {
        for (EventListener* listener : *group) {
            sorted.pushBack(listener);
        }
    }
    return sorted;
}

// At BEGAN the one-by-one listeners are asked in turn whether they claim a touch; its later events
// reach those that did. The touches nobody swallowed then go to the all-at-once listeners
// together.
void EventDispatcher::dispatchTouches(EventTouch::EventCode code,
                                      const std::vector<Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    // Held for the whole dispatch: a handler may add or remove listeners. One removed and
    // registered again during it stays in these lists, under a registration from firstLater.
    const unsigned long firstLater = _nextRegistration;
    const SortedList oneByOne = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    const SortedList allAtOnce = sortedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE);
    // Retained for the whole dispatch: a handler may end the touch's owner.
    const TouchHold held(touches);

    EventTouch event(code, touches);
    const ReusedBuffers<Touch*>::Lease lease(_remainingTouches);
    std::vector<Touch*>& remaining = *lease;
    remaining.assign(touches.begin(), touches.end());

    for (Touch* touch : touches) {
        for (EventListener* base : *oneByOne) {
            // One event serves all the touches, so a handler that stops it also ends the pass for
            // the touches that follow and keeps the all-at-once listeners from being called.
            if (event.isStopped()) {
                break;
            }
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            const bool claimed = listener->_claimedTouches.contains(touch);
            const bool finishing =
                code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
            // Such a listener gets no call, but its claim on a touch that is ending must still go,
            // or it would outlast the touch.
            if (!listener->isActive() || listener->_registrationOrder >= firstLater) {
                if (claimed && finishing) {
                    listener->_claimedTouches.eraseObject(touch);
                }
                continue;
            }
            Node* node = listener->getAssociatedNode();
            NodeGuard guard(node);
            event.setCurrentTarget(node);
            bool handled = false;
            if (code == EventTouch::EventCode::BEGAN) {
                if (listener->onTouchBegan && listener->onTouchBegan(touch, &event)) {
                    handled = true;
                    // The handler may have removed its own listener, whose claims were cleared
                    // then; a claim added now would stay behind on an unregistered listener.
                    if (listener->isRegistered()) {
                        listener->_claimedTouches.pushBack(touch);
                    }
                }
            } else if (claimed) {
                handled = true;
                // The claim is dropped before the handler runs; the touch itself stays alive
                // through held.
                if (finishing) {
                    listener->_claimedTouches.eraseObject(touch);
                }
                const auto& handler = code == EventTouch::EventCode::MOVED ? listener->onTouchMoved
                                      : code == EventTouch::EventCode::ENDED
                                          ? listener->onTouchEnded
                                          : listener->onTouchCancelled;
                if (handler) {
                    // A copy is called, so a handler may replace or clear this very callback
                    // without destroying the function that is running.
                    auto call = handler;
                    call(touch, &event);
                }
            }
            if (handled && listener->isSwallowTouches()) {
                removeTouch(remaining, touch);
                if (code == EventTouch::EventCode::BEGAN) {
                    // Remembered apart from the listener's claim, so the touch stays hidden from
                    // the all-at-once listeners even if the listener that swallowed it is removed
                    // before the touch ends.
                    _swallowedTouches.pushBack(touch);
                }
                break;
            }
        }
    }
    if (code != EventTouch::EventCode::BEGAN) {
        const bool finishing =
            code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
        // If touch A was swallowed at its start and B was not, a MOVED event with both passes on B
        // alone. The record of A is dropped when A ends or is cancelled.
        for (Touch* touch : touches) {
            if (_swallowedTouches.contains(touch)) {
                removeTouch(remaining, touch);
                if (finishing) {
                    _swallowedTouches.eraseObject(touch);
                }
            }
        }
    }

    if (remaining.empty()) {
        return;
    }
    for (EventListener* base : *allAtOnce) {
        if (event.isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
        // Asked at each listener's turn rather than when the list was made, because a handler
        // called before it may have changed the answer.
        if (!listener->isActive() || listener->_registrationOrder >= firstLater) {
            continue;
        }
        const EventListenerTouchAllAtOnce::Handler& handler =
            code == EventTouch::EventCode::BEGAN   ? listener->onTouchesBegan
            : code == EventTouch::EventCode::MOVED ? listener->onTouchesMoved
            : code == EventTouch::EventCode::ENDED ? listener->onTouchesEnded
                                                   : listener->onTouchesCancelled;
        if (!handler) {
            continue;
        }
        NodeGuard guard(listener->getAssociatedNode());
        event.setCurrentTarget(listener->getAssociatedNode());
        auto call = handler;
        call(remaining, &event);
    }
}

// Keys are neither claimed nor swallowed: a press or release goes down the sorted list until a
// handler stops the event. A listener without a handler for that direction is passed over.
void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    // A listener registered from here on waits for the next key.
    const unsigned long firstLater = _nextRegistration;
    const SortedList keyboard = sortedListeners(EventListener::Type::KEYBOARD);
    EventKeyboard event(code, pressed);
    for (EventListener* base : *keyboard) {
        if (event.isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!listener->isActive() || listener->_registrationOrder >= firstLater) {
            continue;
        }
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler) {
            continue;
        }
        NodeGuard guard(listener->getAssociatedNode());
        event.setCurrentTarget(listener->getAssociatedNode());
        // Copied, as for touches, so that the handler may reassign its own callback.
        auto call = handler;
        call(code, &event);
    }
}

} // namespace engine
