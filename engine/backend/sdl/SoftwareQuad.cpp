/*
 * Sorts a quad's corners into the output rectangle they span, or refuses the quad without changing
 * it. Positions settle which slot a corner takes, and the texture coordinates carried along then
 * show whether the picture runs mirrored. It keeps no state between calls.
 */
#include "engine/backend/sdl/SoftwareQuad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int BOTTOM_LEFT = SoftwareQuad::BOTTOM_LEFT;
constexpr int BOTTOM_RIGHT = SoftwareQuad::BOTTOM_RIGHT;
constexpr int TOP_LEFT = SoftwareQuad::TOP_LEFT;
constexpr int TOP_RIGHT = SoftwareQuad::TOP_RIGHT;

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool near(float a, float b) {
    return std::fabs(a - b) <= SoftwareQuad::SNAP;
}

} // namespace

bool SoftwareQuad::toRectangle(SDL_Vertex* corners, Mirroring& mirroring) {
    float minX = corners[0].position.x;
    float maxX = minX;
    float minY = corners[0].position.y;
    float maxY = minY;
    for (int i = 1; i < CORNERS; ++i) {
        minX = std::min(minX, corners[i].position.x);
        maxX = std::max(maxX, corners[i].position.x);
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    // On a flat quad a corner would be near both opposite edges, so its slot could not be told.
    if (near(minX, maxX) || near(minY, maxY)) {
        return false;
    }
    // Each corner of the output rectangle must be taken by exactly one corner of the quad.
    SDL_Vertex placed[CORNERS];
    bool taken[CORNERS] = {};
    for (int i = 0; i < CORNERS; ++i) {
        const SDL_Vertex& c = corners[i];
        const bool left = near(c.position.x, minX);
        const bool top = near(c.position.y, minY);
        if ((!left && !near(c.position.x, maxX)) || (!top && !near(c.position.y, maxY)) ||
            !sameColor(c.color, corners[0].color)) {
            return false;
        }
        const int slot = top ? (left ? TOP_LEFT : TOP_RIGHT) : (left ? BOTTOM_LEFT : BOTTOM_RIGHT);
        if (taken[slot]) {
            return false;
        }
        taken[slot] = true;
        placed[slot] = c;
        // Takes the exact edge: with minX 10, a corner at 10.0005 moves to 10. The texture
        // coordinate stays as given.
        placed[slot].position = {left ? minX : maxX, top ? minY : maxY};
    }
    // The picture must run along the output's axes: one texture column per output column.
    const SDL_FPoint& tl = placed[TOP_LEFT].tex_coord;
    const SDL_FPoint& tr = placed[TOP_RIGHT].tex_coord;
    const SDL_FPoint& bl = placed[BOTTOM_LEFT].tex_coord;
    const SDL_FPoint& br = placed[BOTTOM_RIGHT].tex_coord;
    // Compared exactly, unlike the positions. A picture turned by a quarter fails here, as its x
    // changes down the left edge.
    if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y) {
        return false;
    }
    mirroring.x = tl.x > tr.x;
    mirroring.y = tl.y > bl.y;
    // The only write to the caller's corners, so a refusal at any point above leaves them
    // untouched.
    std::memcpy(corners, placed, sizeof(placed));
    return true;
}

} // namespace engine
