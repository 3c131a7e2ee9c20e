#include "engine/backend/sdl/QuadGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

enum Corner { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT };

constexpr int TRIANGLE_CORNERS = 3;
constexpr int QUAD_TRIANGLES[2][TRIANGLE_CORNERS] = {{BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT},
                                                     {TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT}};
constexpr int CELL_INDICES[] = {0, 1, 2, 2, 1, 3};
// The blitter works in half pixels, so its doubled triangle area is four times ours.
constexpr double BLITTER_AREA_PER_PIXEL = 4.0;
// Half the 32-bit range leaves room for the blitter dropping the corners' fractions.
constexpr double PRODUCT_LIMIT = std::numeric_limits<int32_t>::max() / 2.0;

// Twice the triangle's area, in output pixels.
double doubledArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                    static_cast<double>(b.y - a.y) * (c.x - a.x));
}

float mixValue(float a, float b, float c, float wa, float wb, float wc) {
    return a * wa + b * wb + c * wc;
}

Uint8 mixChannel(Uint8 a, Uint8 b, Uint8 c, float wa, float wb, float wc) {
    const float mixed = mixValue(a, b, c, wa, wb, wc);
    return static_cast<Uint8>(std::clamp(std::lround(mixed), 0L, 255L));
}

// The point with weights wa, wb, wc on the corners a, b, c; a corner itself comes out exactly.
SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float wa, float wb,
               float wc) {
    return {{mixValue(a.position.x, b.position.x, c.position.x, wa, wb, wc),
             mixValue(a.position.y, b.position.y, c.position.y, wa, wb, wc)},
            {mixChannel(a.color.r, b.color.r, c.color.r, wa, wb, wc),
             mixChannel(a.color.g, b.color.g, c.color.g, wa, wb, wc),
             mixChannel(a.color.b, b.color.b, c.color.b, wa, wb, wc),
             mixChannel(a.color.a, b.color.a, c.color.a, wa, wb, wc)},
            {mixValue(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, wa, wb, wc),
             mixValue(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, wa, wb, wc)}};
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether p is one of the other two corners of the upright box with opposite corners a and b.
bool besideDiagonal(const SDL_FPoint& p, const SDL_FPoint& a, const SDL_FPoint& b) {
    return (p.x == a.x && p.y == b.y) || (p.x == b.x && p.y == a.y);
}

// SDL copies a quad as a rectangle, without the triangle blitter, when it is upright, in one
// colour, and its triangles share the diagonal from the top left to the bottom right.
bool copiedAsRectangle(const SDL_Vertex* c) {
    const SDL_FPoint& a = c[BOTTOM_RIGHT].position;
    const SDL_FPoint& b = c[TOP_LEFT].position;
    const SDL_FPoint& p = c[BOTTOM_LEFT].position;
    const SDL_FPoint& q = c[TOP_RIGHT].position;
    // Output y runs downwards: along that diagonal x and y grow together.
    const bool diagonal = (a.x - b.x) * (a.y - b.y) > 0.0f;
    const bool upright =
        besideDiagonal(p, a, b) && besideDiagonal(q, a, b) && (p.x != q.x || p.y != q.y);
    return diagonal && upright && sameColor(c[0].color, c[1].color) &&
           sameColor(c[0].color, c[2].color) && sameColor(c[0].color, c[3].color);
}

} // namespace

int QuadGrid::cellsPerSide(const SDL_Vertex* c, int textureWidth, int textureHeight) {
    if (copiedAsRectangle(c)) {
        return 1;
    }
    double worst = 0.0;
    for (const auto& triangle : QUAD_TRIANGLES) {
        double texels = 0.0;
        for (const int corner : triangle) {
            texels = std::max(
                {texels, std::abs(static_cast<double>(c[corner].tex_coord.x) * textureWidth),
                 std::abs(static_cast<double>(c[corner].tex_coord.y) * textureHeight)});
        }
        const double area =
            doubledArea(c[triangle[0]].position, c[triangle[1]].position, c[triangle[2]].position);
        worst = std::max(worst, BLITTER_AREA_PER_PIXEL * area * (texels + 1.0));
    }
    // A cell's triangles have 1 / cells^2 of the area.
    const double cells = std::ceil(std::sqrt(worst / PRODUCT_LIMIT));
    return static_cast<int>(std::clamp(cells, 1.0, static_cast<double>(MAX_CELLS)));
}

void QuadGrid::append(const SDL_Vertex* c, int cells, std::vector<SDL_Vertex>& vertices,
                      std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    // Drawn whole, the quad goes in as it is, its corners copied rather than mixed.
    if (cells == 1) {
        vertices.insert(vertices.end(), c, c + CORNERS);
        for (const int k : CELL_INDICES) {
            indices.push_back(base + k);
        }
        return;
    }
    const int side = cells + 1;
    const auto n = static_cast<float>(cells);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            // Up to the diagonal from bottom right to top left the point is on the first
            // triangle, beyond it on the second.
            if (i + j <= cells) {
                const float right = static_cast<float>(i) / n;
                const float up = static_cast<float>(j) / n;
                vertices.push_back(mix(c[BOTTOM_LEFT], c[BOTTOM_RIGHT], c[TOP_LEFT],
                                       1.0f - right - up, right, up));
            } else {
                const float left = static_cast<float>(cells - i) / n;
                const float down = static_cast<float>(cells - j) / n;
                vertices.push_back(mix(c[TOP_RIGHT], c[TOP_LEFT], c[BOTTOM_RIGHT],
                                       1.0f - left - down, left, down));
            }
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const int cell[CORNERS] = {base + j * side + i, base + j * side + i + 1,
                                       base + (j + 1) * side + i, base + (j + 1) * side + i + 1};
            for (const int k : CELL_INDICES) {
                indices.push_back(cell[k]);
            }
        }
    }
}

} // namespace engine
