// Compositor: draws into a PixelBuffer by spans, sampling pictures at pixel centres with the
// nearest texel: convex polygons (upright, scaled, turned or mirrored pictures, parts of them
// and flat fills), clipped to a rectangle. A pixel is drawn when its centre lies inside the
// polygon (a centre on a left or top edge is inside, on a right or bottom edge outside), so
// polygons that share an edge neither overlap nor leave a gap. Edges are stepped row by row and
// texels column by column in fixed point: no division per pixel, and no allocation at all.
// The target is whoever set it; the compositor owns no pixels.
#pragma once

#include <cstdint>

#include "engine/backend/software/PixelBuffer.h"
#include "engine/backend/software/SpanBlend.h"

namespace engine {

// A polygon corner: where it is in the target (pixels, y downwards) and where in the picture
// (texels, from the top left corner of the picture's first pixel).
struct CompositorVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

class Compositor {
public:
    static constexpr int MAX_CORNERS = 8;

    // Draws into `target` from now on, unclipped.
    void setTarget(const PixelBuffer& target);
    const PixelBuffer& getTarget() const { return _target; }
    // What lies outside this rectangle of the target is left alone; clearClip() draws on the
    // whole target again.
    void setClip(int x, int y, int width, int height);
    void clearClip();

    // A convex polygon of up to MAX_CORNERS corners, in either winding. With a picture, each
    // pixel takes the texel at its centre under the affine map that the first three corners
    // give (only texels inside the corners' texel box are read); without one (nullptr), the
    // colour alone. The colour, as an ARGB word, multiplies the picture.
    void drawPolygon(const PixelBuffer* picture, const CompositorVertex* corners, int count,
                     uint32_t colour, CompositeMode mode);
    // Every pixel of the target set to the colour, whatever the clip.
    void clear(uint32_t colour);
    // An upright rectangle of the target filled with one colour.
    void fillRect(int x, int y, int width, int height, uint32_t colour, CompositeMode mode);

private:
    struct Mapping;
    // The row's run of pixels from x0 to x1 (exclusive), from the picture or the colour.
    void drawRun(const PixelBuffer* picture, const Mapping& map, int y, int x0, int x1,
                 uint32_t colour, CompositeMode mode);

    PixelBuffer _target;
    int _clipX0 = 0;
    int _clipY0 = 0;
    int _clipX1 = 0;
    int _clipY1 = 0;
};

} // namespace engine
