// QuadBands: for a long, thin, turned quad, the narrow bands of whole pixel rows (or columns)
// that it crosses, each cut down to the quad's own extent. SDL's software rasteriser walks
// every pixel of a triangle's bounding box that lies inside the clipping rectangle, and the box
// of a long rope turned by 45 degrees is mostly empty: drawing the quad once per band, clipped
// to the band, visits far fewer pixels. The triangles themselves are unchanged, so every pixel
// comes out exactly as it would in one go. It owns nothing.
#pragma once

#include <SDL.h>

namespace engine {

class QuadBands {
public:
    static constexpr int CORNERS = 4;
    static constexpr int MAX_BANDS = 64;

    // Writes the bands (clipping rectangles in output pixels, y downwards) into `bands`, which
    // has room for MAX_BANDS, and returns how many; 0 when the quad is cheapest drawn in one
    // go. Corners are in output pixels, in the order bottom left, bottom right, top left, top
    // right, drawn as the triangles (0, 1, 2) and (2, 1, 3).
    static int find(const SDL_Vertex* corners, SDL_Rect* bands);
};

} // namespace engine
