/*
 * Keeps a retained Touch in _active for each finger that is down and hands batches of them to the
 * director's event dispatcher. The single-finger calls and cancelAll all go through touches, which
 * updates _active first and dispatches afterwards. Keys hold no state here and go straight to the
 * dispatcher.
 */
#include "engine/core/InputInjector.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace engine {

// Releases the remaining touches without telling listeners; call cancelAll first if they must see
// a cancel.
InputInjector::~InputInjector() {
    for (auto& [id, touch] : _active) {
        touch->release();
    }
}

void InputInjector::touchBegan(int id, const Vec2& location) {
    touches(EventTouch::EventCode::BEGAN, {{id, location}});
}

void InputInjector::touchMoved(int id, const Vec2& location) {
    touches(EventTouch::EventCode::MOVED, {{id, location}});
}

void InputInjector::touchEnded(int id, const Vec2& location) {
    touches(EventTouch::EventCode::ENDED, {{id, location}});
}

// A cancel carries no position, so the touch's current one is passed; an unknown id does nothing.
void InputInjector::touchCancelled(int id) {
    auto it = _active.find(id);
    if (it != _active.end()) {
        touches(EventTouch::EventCode::CANCELLED, {{id, it->second->getLocation()}});
    }
}

void InputInjector::touches(EventTouch::EventCode code, const std::vector<Finger>& fingers) {
    std::vector<Touch*> batch;
    for (const Finger& finger : fingers) {
        auto it = _active.find(finger.id);
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != _active.end()) {
                continue;
            }
            Touch* touch = Touch::create(finger.id, finger.location);
            // Balanced by the release after an ended or cancelled dispatch, or by the destructor.
            touch->retain();
            _active[finger.id] = touch;
            batch.push_back(touch);
        } else if (it != _active.end()) {
            // A cancelled touch keeps its last move's previous location and delta, while an ended
            // one steps to the lift position.
            if (code != EventTouch::EventCode::CANCELLED) {
                it->second->moveTo(finger.location);
            }
            batch.push_back(it->second);
        }
    }
    // When every finger was ignored, no event is sent.
    if (batch.empty()) {
        return;
    }
    const bool finishing =
        code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    if (finishing) {
        // The touches leave the active set first, so a handler may start new ones freely;
        // they stay alive until the dispatch is over.
        for (Touch* touch : batch) {
            _active.erase(touch->getID());
        }
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouches(code, batch);
    if (finishing) {
        for (Touch* touch : batch) {
            touch->release();
        }
    }
}

// The fingers are copied out first because touches erases from _active; listeners get one event
// with them all.
void InputInjector::cancelAll() {
    std::vector<Finger> fingers;
    for (const auto& [id, touch] : _active) {
        fingers.push_back({id, touch->getLocation()});
    }
    touches(EventTouch::EventCode::CANCELLED, fingers);
}

void InputInjector::keyPressed(KeyCode code) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, true);
}

void InputInjector::keyReleased(KeyCode code) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, false);
}

} // namespace engine
