#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/backend/sdl/QuadBands.h"

using engine::QuadBands;

namespace {

using Quad = std::array<SDL_Vertex, QuadBands::CORNERS>;

// A width x length rectangle about (500, 300), turned by `degrees`, in output pixels.
Quad turnedQuad(float width, float length, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float corners[QuadBands::CORNERS][2] = {{-width / 2, length / 2},
                                                  {width / 2, length / 2},
                                                  {-width / 2, -length / 2},
                                                  {width / 2, -length / 2}};
    Quad quad;
    for (int i = 0; i < QuadBands::CORNERS; ++i) {
        const float x = corners[i][0];
        const float y = corners[i][1];
        quad[i] = {{500 + x * c - y * s, 300 + x * s + y * c}, {255, 255, 255, 255}, {0, 0}};
    }
    return quad;
}

bool inside(const SDL_FPoint& p, const Quad& q) {
    // Inside the convex quad bottom left, bottom right, top right, top left, either winding.
    const int order[QuadBands::CORNERS] = {0, 1, 3, 2};
    int positive = 0;
    int negative = 0;
    for (int i = 0; i < QuadBands::CORNERS; ++i) {
        const SDL_FPoint& a = q[order[i]].position;
        const SDL_FPoint& b = q[order[(i + 1) % QuadBands::CORNERS]].position;
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive += cross > 0 ? 1 : 0;
        negative += cross < 0 ? 1 : 0;
    }
    return positive == 0 || negative == 0;
}

} // namespace

TEST(QuadBandsTest, OnlyLongThinTurnedQuadsAreBanded) {
    struct Case {
        const char* name;
        Quad quad;
        int bands;
    };
    // Bands of 16 pixels over the box's 478 pixels (with two pixels of slack at each end).
    const std::vector<Case> cases = {
        {"upright rope", turnedQuad(8, 500, 0), 0},
        {"rope a quarter turn round", turnedQuad(8, 500, 90), 0},
        {"short turned picture", turnedQuad(150, 90, 30), 0},
        {"small turned picture", turnedQuad(8, 40, 45), 0},
        {"steep rope", turnedQuad(8, 500, 20), 30},
        {"flat rope", turnedQuad(8, 500, 70), 30},
    };
    for (const Case& c : cases) {
        SDL_Rect bands[QuadBands::MAX_BANDS];
        EXPECT_EQ(QuadBands::find(c.quad.data(), bands), c.bands) << c.name;
    }
    // A steep rope is cut into rows, a flat one into columns.
    SDL_Rect bands[QuadBands::MAX_BANDS];
    QuadBands::find(turnedQuad(8, 500, 20).data(), bands);
    EXPECT_EQ(bands[1].y, bands[0].y + bands[0].h);
    QuadBands::find(turnedQuad(8, 500, 70).data(), bands);
    EXPECT_EQ(bands[1].x, bands[0].x + bands[0].w);
    // However long the rope, the bands fit the caller's room.
    const int longest = QuadBands::find(turnedQuad(8, 4000, 40).data(), bands);
    EXPECT_GT(longest, QuadBands::MAX_BANDS / 2);
    EXPECT_LE(longest, QuadBands::MAX_BANDS);
}

TEST(QuadBandsTest, BandsDoNotOverlapAndHoldEveryPixelOfTheQuad) {
    for (const float degrees : {20.0f, -55.0f, 70.0f, 135.0f}) {
        const Quad quad = turnedQuad(10, 480, degrees);
        SDL_Rect bands[QuadBands::MAX_BANDS];
        const int count = QuadBands::find(quad.data(), bands);
        ASSERT_GT(count, 1) << degrees;
        long bandPixels = 0;
        for (int i = 0; i < count; ++i) {
            bandPixels += static_cast<long>(bands[i].w) * bands[i].h;
            for (int j = i + 1; j < count; ++j) {
                EXPECT_EQ(SDL_HasIntersection(&bands[i], &bands[j]), SDL_FALSE)
                    << degrees << ": bands " << i << " and " << j;
            }
        }
        // Every pixel whose centre is in the quad, or in the quad moved a pixel down and right
        // (SDL may move corners that far the other way), is in a band.
        const auto [minX, maxX] = std::minmax(
            {quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
        const auto [minY, maxY] = std::minmax(
            {quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
        int missed = 0;
        for (int y = static_cast<int>(minY) - 2; y <= static_cast<int>(maxY) + 2; ++y) {
            for (int x = static_cast<int>(minX) - 2; x <= static_cast<int>(maxX) + 2; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                if (!inside({cx, cy}, quad) && !inside({cx + 1, cy + 1}, quad)) {
                    continue;
                }
                const SDL_Point pixel{x, y};
                bool held = false;
                for (int i = 0; i < count && !held; ++i) {
                    held = SDL_PointInRect(&pixel, &bands[i]) == SDL_TRUE;
                }
                missed += held ? 0 : 1;
            }
        }
        EXPECT_EQ(missed, 0) << degrees;
        // And the bands hold far fewer pixels than the quad's box.
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const float box = (10 * std::abs(std::cos(a)) + 480 * std::abs(std::sin(a))) *
                          (10 * std::abs(std::sin(a)) + 480 * std::abs(std::cos(a)));
        EXPECT_LT(static_cast<float>(bandPixels), box / 3) << degrees;
    }
}
