/*
 * Checks how SoftwareQuad::toRectangle tells an upright, evenly coloured quad from one that cannot
 * be drawn as a rectangle. Each case is copied into a working array that the call may change: an
 * accepted quad must come out with exact positions in one fixed corner order, with its mirroring
 * reported per axis. For a refused quad only the answer and one untouched position are checked.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/SoftwareQuad.h"

namespace {

using engine::SoftwareQuad;

constexpr SDL_Color WHITE{255, 255, 255, 255};

// Positions have y downwards: in the cases below 50 is the bottom edge and 20 the top.
SDL_Vertex corner(float x, float y, float u, float v, SDL_Color color = WHITE) {
    return {{x, y}, color, {u, v}};
}

struct Case {
    const char* label;
    SDL_Vertex corners[SoftwareQuad::CORNERS];
    bool rectangle;
    // The two mirror flags are looked at only where `rectangle` is true.
    bool mirrorX;
    bool mirrorY;
};

TEST(SoftwareQuadTest, UprightQuadsAreSnappedAndOrderedForTheBlitter) {
    // Float steps near 50 are about 4e-6, so this offset survives the addition, yet it is far
    // below a pixel.
    const float ulp = 3e-5f;
    // A mirror may come from swapped texture coordinates or from swapped positions, and both must
    // give the same result. The refused quads each break one need: edges along the axes, one
    // colour at all corners, u changing along x only, and a width above zero.
    const Case cases[] = {
        {"upright",
         {corner(10, 50, 0, 1), corner(30, 50, 1, 1), corner(10, 20, 0, 0), corner(30, 20, 1, 0)},
         true,
         false,
         false},
        {"a rounding off upright",
         {corner(10 + ulp, 50, 0, 1), corner(30, 50 - ulp, 1, 1), corner(10, 20, 0, 0),
          corner(30 - ulp, 20 + ulp, 1, 0)},
         true,
         false,
         false},
        {"mirrored by its picture",
         {corner(10, 50, 1, 1), corner(30, 50, 0, 1), corner(10, 20, 1, 0), corner(30, 20, 0, 0)},
         true,
         true,
         false},
        {"mirrored by a negative scale",
         {corner(30, 50, 0, 1), corner(10, 50, 1, 1), corner(30, 20, 0, 0), corner(10, 20, 1, 0)},
         true,
         true,
         false},
        {"upside down",
         {corner(10, 20, 0, 1), corner(30, 20, 1, 1), corner(10, 50, 0, 0), corner(30, 50, 1, 0)},
         true,
         false,
         true},
        {"turned",
         {corner(10, 50, 0, 1), corner(30, 48, 1, 1), corner(12, 20, 0, 0), corner(32, 18, 1, 0)},
         false,
         false,
         false},
        {"shaded",
         {corner(10, 50, 0, 1, {0, 0, 0, 255}), corner(30, 50, 1, 1), corner(10, 20, 0, 0),
          corner(30, 20, 1, 0)},
         false,
         false,
         false},
        {"picture stored turned a quarter",
         {corner(10, 50, 0, 0), corner(30, 50, 0, 1), corner(10, 20, 1, 0), corner(30, 20, 1, 1)},
         false,
         false,
         false},
        {"flat",
         {corner(10, 50, 0, 1), corner(10, 50, 1, 1), corner(10, 20, 0, 0), corner(10, 20, 1, 0)},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SDL_Vertex corners[SoftwareQuad::CORNERS];
        // Works on a copy, so the original corners remain for the comparison after a refusal.
        std::copy(std::begin(c.corners), std::end(c.corners), corners);
        SoftwareQuad::Mirroring mirroring;
        ASSERT_EQ(SoftwareQuad::toRectangle(corners, mirroring), c.rectangle);
        if (!c.rectangle) {
            EXPECT_EQ(corners[1].position.x, c.corners[1].position.x);
            continue;
        }
        EXPECT_EQ(mirroring.x, c.mirrorX);
        EXPECT_EQ(mirroring.y, c.mirrorY);
        // One list serves all accepted cases, so swapped or upside-down input must also be
        // reordered to bottom left, bottom right, top left, top right. The comparison is exact: a
        // leftover rounding error fails.
        const SDL_FPoint expected[] = {{10, 50}, {30, 50}, {10, 20}, {30, 20}};
        for (int i = 0; i < SoftwareQuad::CORNERS; ++i) {
            EXPECT_EQ(corners[i].position.x, expected[i].x) << i;
            EXPECT_EQ(corners[i].position.y, expected[i].y) << i;
        }
        // Each corner keeps its own texture coordinate: top left shows the picture's (u, v)
        // that the caller put at the output's top left.
        EXPECT_EQ(corners[SoftwareQuad::TOP_LEFT].tex_coord.x, c.mirrorX ? 1.0f : 0.0f);
        EXPECT_EQ(corners[SoftwareQuad::TOP_LEFT].tex_coord.y, c.mirrorY ? 1.0f : 0.0f);
    }
}

} // namespace
