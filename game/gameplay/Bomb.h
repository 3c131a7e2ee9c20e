// Bomb: one explosion on the play field, a node showing the "bomb" frame animation once. A
// large explosion destroys what lies under its blast box (the play field applies it once, in
// its first explosion pass); a small one is only shown. When the animation has played, the
// bomb reports itself finished and the play field removes it. The bomb owns its sprite; the
// animation is built once and kept in the animation cache under "bomb".
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class ItemCatch;

class Bomb : public engine::Node {
public:
    static constexpr const char* ANIMATION_NAME = "bomb";
    static constexpr int FRAME_COUNT = 12;
    static constexpr float SECONDS_PER_FRAME = 0.05f;

    CREATE_FUNC(Bomb)

    bool init() override;

    void setType(bool isLarge) { large = isLarge; }
    // Whether the item's picture box overlaps the blast box (70 per cent of the explosion
    // picture, reaching further right and up than left and down). The item's removed flag is
    // not consulted: a hooked explosive, marked removed, is found by its own blast.
    bool checkCollision(const ItemCatch* item) const;
    void bombFinishCallback() { finished = true; }

    bool isFinished() const { return finished; }
    bool isApplied() const { return applied; }
    void setApplied() { applied = true; }
    bool isLarge() const { return large; }
    engine::Sprite* getSprite() const { return sprite; }

private:
    Bomb() = default;

    bool finished = false;
    bool applied = false;
    bool large = true;
    engine::Sprite* sprite = nullptr;
};
