// EventListenerTouchOneByOne: gets touches one at a time. onTouchBegan claims a touch by
// returning true; only the claiming listener then gets that touch's moved, ended and
// cancelled calls. With swallowing on, a claimed touch reaches no later listener, neither
// one-by-one nor all-at-once.
#pragma once

#include <functional>

#include "engine/base/Macros.h"
#include "engine/base/Vector.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class Event;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // A new, unregistered listener with the same handlers (and swallowing).
    EventListenerTouchOneByOne* clone() const;
    // A swallowing listener that hands every phase of the touches it gets to owner's
    // onTouchBegan, onTouchMoved, onTouchEnded and onTouchCancelled.
    template <class Owner> static EventListenerTouchOneByOne* createSwallowingFor(Owner* owner) {
        EventListenerTouchOneByOne* listener = create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [owner](Touch* t, Event* e) { return owner->onTouchBegan(t, e); };
        listener->onTouchMoved = [owner](Touch* t, Event* e) { owner->onTouchMoved(t, e); };
        listener->onTouchEnded = [owner](Touch* t, Event* e) { owner->onTouchEnded(t, e); };
        listener->onTouchCancelled = [owner](Touch* t, Event* e) { owner->onTouchCancelled(t, e); };
        return listener;
    }

    // The same, handing the phases to the four given members of owner. The members are
    // template arguments so that each handler holds only the owner, which a std::function
    // keeps (and copies) without allocating.
    template <auto Began, auto Moved, auto Ended, auto Cancelled, class Owner>
    static EventListenerTouchOneByOne* createSwallowingFor(Owner* owner) {
        EventListenerTouchOneByOne* listener = create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [owner](Touch* t, Event* e) { return (owner->*Began)(t, e); };
        listener->onTouchMoved = [owner](Touch* t, Event* e) { (owner->*Moved)(t, e); };
        listener->onTouchEnded = [owner](Touch* t, Event* e) { (owner->*Ended)(t, e); };
        listener->onTouchCancelled = [owner](Touch* t, Event* e) { (owner->*Cancelled)(t, e); };
        return listener;
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    friend class EventDispatcher;

    bool _swallowTouches = false;
    Vector<Touch*> _claimedTouches;
};

} // namespace engine
