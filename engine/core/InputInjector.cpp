/*
 * Turns finger and key reports into calls on the Director's event dispatcher. The touch methods
 * and cancelAll go through dispatch, which finds or makes one Touch per finger id, gathers them in
 * a batch and sends it in a single call. A Touch sits in _active while its finger is down and may
 * move to _spare afterwards; its counted reference travels with it, and the destructor releases
 * what either list still holds. Keys keep no state here and are passed straight on.
 */
#include "engine/core/InputInjector.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace engine {

InputInjector::~InputInjector() {
    for (Touch* touch : _active) {
        touch->release();
    }
    for (Touch* touch : _spare) {
        touch->release();
    }
}

void InputInjector::touchBegan(int id, const Vec2& location) {
    const Finger finger{id, location};
    dispatch(EventTouch::EventCode::BEGAN, &finger, 1);
}

void InputInjector::touchMoved(int id, const Vec2& location) {
    const Finger finger{id, location};
    dispatch(EventTouch::EventCode::MOVED, &finger, 1);
}

void InputInjector::touchEnded(int id, const Vec2& location) {
    const Finger finger{id, location};
    dispatch(EventTouch::EventCode::ENDED, &finger, 1);
}

void InputInjector::touchCancelled(int id) {
    // A cancel report has no position, so the last known one is used; an id that is not down sends
    // nothing.
    if (Touch* touch = findActive(id)) {
        const Finger finger{id, touch->getLocation()};
        dispatch(EventTouch::EventCode::CANCELLED, &finger, 1);
    }
}

void InputInjector::touches(EventTouch::EventCode code, const std::vector<Finger>& fingers) {
    dispatch(code, fingers.data(), fingers.size());
}

Touch* InputInjector::findActive(int id) const {
    const auto it = std::find_if(_active.begin(), _active.end(),
                                 [id](const Touch* touch) { return touch->getID() == id; });
    return it != _active.end() ? *it : nullptr;
}

// The result carries one counted reference for the caller to keep: a spare touch brings the one
// _spare held, a new touch is retained here.
Touch* InputInjector::newTouch(int id, const Vec2& location) {
    // Only a touch nobody else holds any more (the autorelease pool included) is used again.
    const auto free = std::find_if(_spare.begin(), _spare.end(), [](const Touch* touch) {
        return touch->getReferenceCount() == 1;
    });
    if (free != _spare.end()) {
        Touch* touch = *free;
        _spare.erase(free);
        touch->restart(id, location);
        return touch;
    }
    Touch* touch = Touch::create(id, location);
    touch->retain();
    return touch;
}

// Takes over the reference _active held. With ten touches already spare, an eleventh is released
// instead.
void InputInjector::finish(Touch* touch) {
    if (_spare.size() < MAX_SPARE_TOUCHES) {
        _spare.push_back(touch);
    } else {
        touch->release();
    }
}

void InputInjector::dispatch(EventTouch::EventCode code, const Finger* fingers, std::size_t count) {
    const ReusedBuffers<Touch*>::Lease batch(_batches);
    for (std::size_t i = 0; i < count; ++i) {
        const Finger& finger = fingers[i];
        Touch* active = findActive(finger.id);
        if (code == EventTouch::EventCode::BEGAN) {
            // A new touch enters _active at once, so an id listed twice in one began batch, such
            // as 4 and 4, yields one touch.
            if (active != nullptr) {
                continue;
            }
            Touch* touch = newTouch(finger.id, finger.location);
            _active.push_back(touch);
            batch->push_back(touch);
        } else if (active != nullptr) {
            if (code != EventTouch::EventCode::CANCELLED) {
                active->moveTo(finger.location);
            }
            batch->push_back(active);
        }
    }
    if (batch->empty()) {
        return;
    }
    const bool finishing =
        code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    if (finishing) {
        // The touches leave the active set first, so a handler may start new ones freely;
        // they stay alive until the dispatch is over.
        for (Touch* touch : *batch) {
            std::erase(_active, touch);
        }
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouches(code, *batch);
    // The touches become spare only after the dispatch; put there earlier, one could be restarted
    // for a new finger while listeners are still being given it.
    if (finishing) {
        for (Touch* touch : *batch) {
            finish(touch);
        }
    }
}

void InputInjector::cancelAll() {
    // Ids and positions are copied out first because dispatch erases from _active as it cancels.
    const ReusedBuffers<Finger>::Lease fingers(_fingers);
    for (const Touch* touch : _active) {
        fingers->push_back({touch->getID(), touch->getLocation()});
    }
    dispatch(EventTouch::EventCode::CANCELLED, fingers->data(), fingers->size());
}

void InputInjector::keyPressed(KeyCode code) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, true);
}

void InputInjector::keyReleased(KeyCode code) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, false);
}

} // namespace engine
