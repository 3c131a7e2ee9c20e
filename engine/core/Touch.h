// Touch: one finger on the screen, identified by its id for as long as it stays down.
// Locations are in design points, origin at the bottom left.
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    // Moves the finger: the current location becomes the previous one.
    void moveTo(const Vec2& location);
    // Puts the finger down afresh as `id` at `location`, for a touch used again.
    void restart(int id, const Vec2& location);

protected:
    Touch() = default;

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
