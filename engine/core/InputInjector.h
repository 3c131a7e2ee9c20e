// InputInjector: turns raw finger and key reports into dispatched events. It keeps one Touch
// per finger id from down to up, so listeners see stable touches with previous and start
// locations. Positions are in design points; a backend converts window pixels through the
// View first. Used by the desktop backend and by the test fixture. A touch nobody else holds
// by the time another finger comes down is used for it, and the lists a dispatch needs are kept
// from one to the next, so a tap or a finger move allocates nothing once fingers have been
// down before.
#pragma once

#include <vector>

#include "engine/base/ReusedBuffers.h"
#include "engine/base/Vec2.h"
#include "engine/core/EventTouch.h"
#include "engine/core/KeyCode.h"

namespace engine {

class Touch;

class InputInjector {
public:
    struct Finger {
        int id = 0;
        Vec2 location;
    };

    InputInjector() = default;
    ~InputInjector();
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;

    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    // Several fingers in one event (multi-touch). Unknown ids are ignored for moved, ended
    // and cancelled; an id already down is ignored for began.
    void touches(EventTouch::EventCode code, const std::vector<Finger>& fingers);
    // Cancels every finger still down.
    void cancelAll();
    std::size_t getActiveTouchCount() const { return _active.size(); }

    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);

private:
    void dispatch(EventTouch::EventCode code, const Finger* fingers, std::size_t count);
    Touch* findActive(int id) const;
    Touch* newTouch(int id, const Vec2& location);
    void finish(Touch* touch);

    // The fingers down, each holding a counted reference.
    std::vector<Touch*> _active;
    static constexpr std::size_t MAX_SPARE_TOUCHES = 10;
    // Lifted touches, each holding a counted reference, kept for the fingers to come.
    std::vector<Touch*> _spare;
    ReusedBuffers<Touch*> _batches;
    ReusedBuffers<Finger> _fingers;
};

} // namespace engine
