// QuadGrid: cuts a large quad into a grid of smaller ones for SDL's software renderer. Its
// triangle blitter multiplies a corner's texel coordinate by the triangle's area in 32 bits,
// so a large picture from far along a big sheet would take its texels from elsewhere on the
// sheet; each cell is small enough for that product. Every grid point lies on the quad's own
// triangles, (0, 1, 2) and (2, 1, 3), with its texture coordinate and colour where they are
// there, so the picture comes out as the whole quad would. It owns nothing.
#pragma once

#include <SDL.h>
#include <vector>

namespace engine {

class QuadGrid {
public:
    static constexpr int CORNERS = 4;
    // More cells than this a side would cost more than the picture is worth.
    static constexpr int MAX_CELLS = 64;

    // How many cells a side the quad needs on a texture of the given size: 1 when it can be
    // drawn whole. Corners are in output pixels, in the order bottom left, bottom right, top
    // left, top right.
    static int cellsPerSide(const SDL_Vertex* corners, int textureWidth, int textureHeight);
    // Appends the grid's points to `vertices` and its cells' triangles, in the quad's own
    // corner order, to `indices`.
    static void append(const SDL_Vertex* corners, int cells, std::vector<SDL_Vertex>& vertices,
                       std::vector<int>& indices);
};

} // namespace engine
