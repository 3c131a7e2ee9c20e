// ZkStoreItem: a tile of a ScorllView grid. The view offers it each touch that begins inside
// the grid and tells it how the touch ended; the tile decides whether the touch is its own and
// what a confirmed touch does. reset() redraws whatever state the tile shows.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

class ZkStoreItem : public engine::Node {
public:
    // True when the tile takes the touch (the offer then stops).
    virtual bool onTouchBeganHandler(engine::Touch* touch) = 0;
    // confirmed false cancels a press; true when the tile had been pressed.
    virtual bool onTouchEndHandler(bool confirmed) = 0;
    virtual void reset() = 0;

protected:
    ZkStoreItem() = default;
};
