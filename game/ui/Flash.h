// Flash: the star that decorates buttons, corners, panels and frames. Its one child is the
// star sprite; a type picks the star's picture and its endless animation (a twinkle or a slow
// spin, each followed by a random pause, so the stars of one screen drift out of step).
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Kept as an integer: callers read types from their layout tables.
enum STAR_TYPE : int {
    STAR_0_TWINKLE = 0,
    STAR_0_SPIN = 1,
    STAR_1_TWINKLE = 2,
    STAR_1_SPIN = 3,
    STAR_2_TWINKLE = 4,
    STAR_2_SPIN = 5,
};

// One star of a decoration table: its type, its size and its place as fractions of the size
// of the picture it decorates.
struct StarSpot {
    int type;
    float size;
    float x;
    float y;
};

class Flash : public engine::Node {
public:
    static constexpr const char* DEFAULT_FRAME = "star_0.png";
    static constexpr float DEFAULT_SIZE = 1.0f;

    CREATE_FUNC(Flash)
    bool init() override;

    // The star sprite's scale.
    void setSize(float size);
    // Sets the picture and starts the type's animation in place of the previous one; a value
    // outside the six types changes nothing.
    void setType(STAR_TYPE type);

    engine::Sprite* getStar() const { return star; }

    // A star made from `spot` and added to `piece` at its share of the piece's size; nullptr
    // (nothing added) when it cannot be made.
    static Flash* addStarTo(engine::Node* piece, const StarSpot& spot);

protected:
    Flash() = default;

private:
    engine::Sprite* star = nullptr;
};
