// SoftwareQuad: readies a quad for SDL's software renderer, which copies a quad with a fast
// rectangle blit only when its two triangles are an exact upright rectangle split along the
// top-left to bottom-right diagonal, in one colour; anything else is rasterised pixel by pixel
// as triangles, many times slower. Corners a float rounding or two off upright are snapped
// onto the rectangle, and the corners are put in the order whose diagonal the blitter wants
// (a mirrored sprite's is the other one). A quad whose picture runs mirrored is reported, so
// that the renderer can draw it from an unmirrored copy instead of SDL's flipping path, which
// allocates on every draw. It owns nothing.
#pragma once

#include <SDL.h>

namespace engine {

class SoftwareQuad {
public:
    static constexpr int CORNERS = 4;
    static constexpr int BOTTOM_LEFT = 0;
    static constexpr int BOTTOM_RIGHT = 1;
    static constexpr int TOP_LEFT = 2;
    static constexpr int TOP_RIGHT = 3;
    // How far, in output pixels, a corner may be off the rectangle and still be snapped: far
    // below what moves a pixel centre across an edge except by a hair.
    static constexpr float SNAP = 1.0f / 1024.0f;

    struct Mirroring {
        bool x = false;
        bool y = false;
        bool any() const { return x || y; }
    };

    // Works on corners in output pixels given as bottom left, bottom right, top left, top
    // right (drawn as the triangles (0, 1, 2) and (2, 1, 3)). False, leaving them as they are,
    // when the quad is not an upright rectangle in one colour with its picture upright or
    // mirrored; otherwise they are snapped and reordered so that corner 0 is at the bottom left
    // of the output, 1 bottom right, 2 top left, 3 top right, and `mirroring` says which way
    // the picture runs against the output.
    static bool toRectangle(SDL_Vertex* corners, Mirroring& mirroring);
};

} // namespace engine
