#include "engine/backend/sdl/QuadBands.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum Corner { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT };

// Below this many pixels in its bounding box a quad costs little whatever its shape.
constexpr float MIN_BOX_PIXELS = 4096.0f;
// A quad whose box is less than this many times its own area wastes little of it.
constexpr float MIN_BOX_TO_QUAD = 2.0f;
// Thinner bands visit fewer empty pixels but each costs a draw call of its own.
constexpr float BAND_PIXELS = 16.0f;
// SDL drops the fractions of vertex positions, moving a triangle by up to a pixel towards the
// top left; the bands reach this far past the quad's exact extent so that nothing is cut off.
constexpr float SLACK_PIXELS = 2.0f;
constexpr int TRIANGLES = 2;
constexpr int TRIANGLE_CORNERS = 3;
constexpr int QUAD_TRIANGLES[TRIANGLES][TRIANGLE_CORNERS] = {{0, 1, 2}, {2, 1, 3}};

struct Point {
    float along; // the axis the bands are stacked on
    float across;
};

// Widens [low, high] to cover the part of segment a-b whose `along` lies in [from, to].
void coverSegment(const Point& a, const Point& b, float from, float to, float& low, float& high) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float d = b.along - a.along;
    if (d == 0.0f) {
        if (a.along < from || a.along > to) {
            return;
        }
    } else {
        const float ta = (from - a.along) / d;
        const float tb = (to - a.along) / d;
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        if (t0 > t1) {
            return;
        }
    }
    for (const float t : {t0, t1}) {
        const float across = a.across + (b.across - a.across) * t;
        low = std::min(low, across);
        high = std::max(high, across);
    }
}

} // namespace

int QuadBands::find(const SDL_Vertex* c, SDL_Rect* bands) {
    const SDL_FPoint& bl = c[BOTTOM_LEFT].position;
    const SDL_FPoint across{c[BOTTOM_RIGHT].position.x - bl.x, c[BOTTOM_RIGHT].position.y - bl.y};
    const SDL_FPoint up{c[TOP_LEFT].position.x - bl.x, c[TOP_LEFT].position.y - bl.y};
    const auto [minX, maxX] =
        std::minmax({c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x});
    const auto [minY, maxY] =
        std::minmax({c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y});
    const float boxPixels = (maxX - minX) * (maxY - minY);
    const float quadPixels = std::abs(across.x * up.y - across.y * up.x);
    if (boxPixels < MIN_BOX_PIXELS || boxPixels < MIN_BOX_TO_QUAD * quadPixels) {
        return 0;
    }
    // Bands are stacked along the box's longer side: rows for a tall box, columns for a wide one.
    const bool rows = maxY - minY >= maxX - minX;
    Point corners[CORNERS];
    for (int i = 0; i < CORNERS; ++i) {
        corners[i] = rows ? Point{c[i].position.y, c[i].position.x}
                          : Point{c[i].position.x, c[i].position.y};
    }
    const float start = std::floor((rows ? minY : minX) - SLACK_PIXELS);
    const float end = std::ceil((rows ? maxY : maxX) + SLACK_PIXELS);
    const int count =
        std::clamp(static_cast<int>(std::ceil((end - start) / BAND_PIXELS)), 1, MAX_BANDS);
    const float thickness = std::ceil((end - start) / static_cast<float>(count));
    int written = 0;
    for (int band = 0; band < count; ++band) {
        const float from = start + thickness * static_cast<float>(band);
        if (from >= end) {
            break;
        }
        const float to = std::min(from + thickness, end);
        float low = INFINITY;
        float high = -INFINITY;
        for (const auto& triangle : QUAD_TRIANGLES) {
            for (int k = 0; k < TRIANGLE_CORNERS; ++k) {
                coverSegment(corners[triangle[k]], corners[triangle[(k + 1) % TRIANGLE_CORNERS]],
                             from - SLACK_PIXELS, to + SLACK_PIXELS, low, high);
            }
        }
        if (low > high) {
            continue;
        }
        const int first = static_cast<int>(std::floor(low - SLACK_PIXELS));
        const int last = static_cast<int>(std::ceil(high + SLACK_PIXELS));
        const auto bandStart = static_cast<int>(from);
        const int bandSize = static_cast<int>(to) - bandStart;
        bands[written++] = rows ? SDL_Rect{first, bandStart, last - first, bandSize}
                                : SDL_Rect{bandStart, first, bandSize, last - first};
    }
    return written;
}

} // namespace engine
