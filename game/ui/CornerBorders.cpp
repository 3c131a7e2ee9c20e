/*
 * Places four ornaments from a fixed table on the window's corners, with the stars put on each by
 * Flash::addStarTo.
 */
#include "game/ui/CornerBorders.h"

#include <array>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/ui/Flash.h"

namespace {

struct CornerPiece {
    const char* frame;
    // Both the piece's anchor and its window corner, as shares of the window.
    engine::Vec2 corner;
    std::vector<StarSpot> stars;
};

// Built on the first call and shared by later ones. The pieces differ in their number of stars,
// hence the vectors. The first number of a star is its STAR_TYPE, so 5 is STAR_2_SPIN.
const std::array<CornerPiece, 4>& cornerPieces() {
    static const std::array<CornerPiece, 4> pieces = {{
        {"border_left_up.png", {0.0f, 1.0f}, {{0, 1.25f, 0.1171875f, 0.7111111f}}},
        {"border_left_down.png",
         {0.0f, 0.0f},
         {{2, 0.75f, 0.3931624f, 0.1043956f}, {5, 0.5f, 0.6239316f, 0.0989011f}}},
        {"border_right_down.png",
         {1.0f, 0.0f},
         {{1, 0.5f, 0.4599686f, 0.2278481f}, {0, 1.25f, 0.7990581f, 0.3291139f}}},
        {"border_right_up.png",
         {1.0f, 1.0f},
         {{0, 1.0f, 0.9228572f, 0.7017544f}, {4, 0.75f, 0.2171429f, 0.7719298f}}},
    }};
    return pieces;
}

} // namespace

void CornerBorders::addTo(engine::Node* screen) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (const CornerPiece& piece : cornerPieces()) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(piece.frame);
        if (sprite == nullptr) {
            continue;
        }
        // Using the corner as both anchor and position keeps the piece inside the window: for (1,
        // 1) in a 1280 x 720 window, its upper right corner lands on (1280, 720).
        sprite->setAnchorPoint(piece.corner);
        sprite->setPosition(piece.corner.x * window.width, piece.corner.y * window.height);
        for (const StarSpot& star : piece.stars) {
            Flash::addStarTo(sprite, star);
        }
        screen->addChild(sprite, Z_ORDER);
    }
}
