// PlayerHost: what a player station asks of the level run it plays in: the first item under a
// claw, explosions, and the flag that has the run look for an empty field. A station talks to
// the running game scene unless it is given another host (tests give it a small stand-in).
// The host is not owned by the station.
#pragma once

#include "engine/base/Rect.h"

class ItemCatch;

class PlayerHost {
public:
    // The first item lying on the field under the rectangle (world coordinates), or nullptr.
    virtual ItemCatch* checkItemCollision(const engine::Rect& rect) = 0;
    virtual void addABomb(bool large, float x, float y) = 0;
    virtual void gotoCheckGoodsInGameScene() = 0;
    virtual void doNotCheckGoodsInGameScene() = 0;

protected:
    ~PlayerHost() = default;
};
