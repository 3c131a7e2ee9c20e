/*
 * Draws filled or textured polygons and rectangles into a pixel buffer on the CPU. setTarget comes
 * first, as it also resets the clip that fillRect and drawPolygon obey. drawPolygon turns the
 * corners into edges, finds the run of pixels covered on each row, and passes it to drawRun. There
 * the Mapping, worked out once per polygon, tells which texel each pixel takes, and SpanBlend
 * mixes the result into the target.
 */
#include "engine/backend/software/Compositor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Texel positions in drawRun are fixed point with 16 fraction bits, so 1.5 texels is held as
// 98304.
constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
// Pixels fetched at a time before they are composited.
constexpr int CHUNK = 256;
// Gradients closer than this to 0 or 1 texel a pixel are taken as exactly that: an upright or
// unscaled picture whose corners are a float rounding off.
constexpr double STEP_TOLERANCE = 1e-6;
// How far inside a texel the corners' texel box must reach to include it.
constexpr double TEXEL_EDGE = 1e-3;
// Texel positions and steps are kept within these, so the fixed-point sums cannot overflow.
constexpr double MAX_TEXEL = 1 << 24;
constexpr double MAX_STEP = 1 << 20;

// One side of a polygon, stored from its upper end down, so topY is less than bottomY. The slope
// is the change in x per row.
struct Edge {
    double topX = 0;
    double topY = 0;
    double bottomY = 0;
    double slope = 0;
};

double snapped(double step, double target) {
    return std::fabs(step - target) < STEP_TOLERANCE ? target : step;
}

// Cuts off the fraction, so callers round first with floor or ceil. The negated comparisons send
// NaN to low, and the limits are applied before the cast because converting an out-of-range double
// to int is undefined.
int clampToInt(double value, int low, int high) {
    if (!(value > low)) {
        return low;
    }
    if (!(value < high)) {
        return high;
    }
    return static_cast<int>(value);
}

bool within(int64_t fixed, int low, int high) {
    // The shift rounds down, so a position of -0.25 becomes texel -1 and is seen as outside, not
    // as texel 0.
    const int64_t texel = fixed >> FRACTION_BITS;
    return texel >= low && texel <= high;
}

int64_t toFixed(double texels) {
    return static_cast<int64_t>(std::clamp(texels, -MAX_TEXEL, MAX_TEXEL) * ONE);
}

} // namespace

// Texel coordinates as an affine function of the pixel: at the centre of pixel (x, y) they are
// origin + x * dx + y * dy.
struct Compositor::Mapping {
    double originU = 0;
    double originV = 0;
    double dudx = 0;
    double dvdx = 0;
    double dudy = 0;
    double dvdy = 0;
    int minU = 0;
    int maxU = 0;
    int minV = 0;
    int maxV = 0;

    // Solves the mapping from the first three corners, so any further ones must fit the same
    // plane. Corners (0,0), (10,0), (0,10) with texels (0,0), (20,0), (0,10) give det 100, dudx 2
    // and dvdy 1. Returns false when the three corners lie on a line or the values are not finite,
    // and nothing is drawn.
    bool set(const CompositorVertex* c, int count, const PixelBuffer& picture) {
        const double x1 = c[1].x - c[0].x;
        const double y1 = c[1].y - c[0].y;
        const double x2 = c[2].x - c[0].x;
        const double y2 = c[2].y - c[0].y;
        const double det = x1 * y2 - x2 * y1;
        if (!std::isfinite(det) || std::fabs(det) < 1e-9) {
            return false;
        }
        const double u1 = c[1].u - c[0].u;
        const double v1 = c[1].v - c[0].v;
        const double u2 = c[2].u - c[0].u;
        const double v2 = c[2].v - c[0].v;
        // Snapping to exactly 0 or 1 matters because drawRun compares with == to choose its direct
        // path.
        dudx = snapped(snapped((u1 * y2 - u2 * y1) / det, 0.0), 1.0);
        dvdx = snapped((v1 * y2 - v2 * y1) / det, 0.0);
        dudy = snapped((u2 * x1 - u1 * x2) / det, 0.0);
        dvdy = snapped(snapped((v2 * x1 - v1 * x2) / det, 0.0), 1.0);
        for (double* step : {&dudx, &dvdx, &dudy, &dvdy}) {
            *step = std::clamp(*step, -MAX_STEP, MAX_STEP);
        }
        // The 0.5 moves the origin to the centre of pixel (0, 0); in the example above originU is
        // 1, so pixels 0 and 1 take texels 1 and 3.
        originU = c[0].u + dudx * (0.5 - c[0].x) + dudy * (0.5 - c[0].y);
        originV = c[0].v + dvdx * (0.5 - c[0].x) + dvdy * (0.5 - c[0].y);
        double lowU = c[0].u;
        double highU = lowU;
        double lowV = c[0].v;
        double highV = lowV;
        for (int i = 1; i < count; ++i) {
            lowU = std::min<double>(lowU, c[i].u);
            highU = std::max<double>(highU, c[i].u);
            lowV = std::min<double>(lowV, c[i].v);
            highV = std::max<double>(highV, c[i].v);
        }
        // Limits reading to the texels the corners enclose, so neighbours in a shared picture do
        // not leak in. Corners from 3 to 7 allow texels 3 to 6. The max keeps at least one texel
        // when the box is flat.
        minU = clampToInt(std::floor(lowU + TEXEL_EDGE), 0, picture.width - 1);
        maxU = std::max(minU, clampToInt(std::ceil(highU - TEXEL_EDGE) - 1, 0, picture.width - 1));
        minV = clampToInt(std::floor(lowV + TEXEL_EDGE), 0, picture.height - 1);
        maxV = std::max(minV, clampToInt(std::ceil(highV - TEXEL_EDGE) - 1, 0, picture.height - 1));
        return std::isfinite(originU) && std::isfinite(originV);
    }
};

void Compositor::setTarget(const PixelBuffer& target) {
    _target = target;
    clearClip();
}

// Stores a half-open box held within the target. On a target 100 wide, x = -10 with width 30 gives
// columns 0 to 19. A negative size gives an empty box.
void Compositor::setClip(int x, int y, int width, int height) {
    _clipX0 = std::clamp(x, 0, _target.width);
    _clipY0 = std::clamp(y, 0, _target.height);
    _clipX1 = std::clamp(x + std::max(width, 0), _clipX0, _target.width);
    _clipY1 = std::clamp(y + std::max(height, 0), _clipY0, _target.height);
}

void Compositor::clearClip() {
    setClip(0, 0, _target.width, _target.height);
}

// Ignores the clip and covers the whole target.
void Compositor::clear(uint32_t colour) {
    for (int row = 0; row < _target.height; ++row) {
        SpanBlend::fill(_target.row(row), _target.width, colour, CompositeMode::COPY);
    }
}

void Compositor::fillRect(int x, int y, int width, int height, uint32_t colour,
                          CompositeMode mode) {
    const int x0 = std::max(x, _clipX0);
    const int y0 = std::max(y, _clipY0);
    const int x1 = std::min(x + width, _clipX1);
    const int y1 = std::min(y + height, _clipY1);
    for (int row = y0; row < y1 && x0 < x1; ++row) {
        SpanBlend::fill(_target.row(row) + x0, x1 - x0, colour, mode);
    }
}

// Fills from the leftmost to the rightmost edge crossing on each row, so the corners should form a
// convex shape; a notch would be filled over.
void Compositor::drawPolygon(const PixelBuffer* picture, const CompositorVertex* corners, int count,
                             uint32_t colour, CompositeMode mode) {
    if (_target.empty() || corners == nullptr || count < 3 || count > MAX_CORNERS ||
        (picture != nullptr && picture->empty())) {
        return;
    }
    Mapping map;
    if (picture != nullptr && !map.set(corners, count, *picture)) {
        return;
    }
    Edge edges[MAX_CORNERS];
    int edgeCount = 0;
    double top = corners[0].y;
    double bottom = top;
    for (int i = 0; i < count; ++i) {
        const CompositorVertex& a = corners[i];
        const CompositorVertex& b = corners[(i + 1) % count];
        // Checked before any row is drawn, so one bad corner drops the whole polygon.
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) {
            return;
        }
        top = std::min<double>(top, a.y);
        bottom = std::max<double>(bottom, a.y);
        // A level edge crosses no row centre, and its slope would divide by zero.
        if (a.y == b.y) {
            continue;
        }
        // Ordered from the top, so an edge two polygons share is stepped alike in both.
        const CompositorVertex& upper = a.y < b.y ? a : b;
        const CompositorVertex& lower = a.y < b.y ? b : a;
        edges[edgeCount++] = {upper.x, upper.y, lower.y,
                              (static_cast<double>(lower.x) - upper.x) / (lower.y - upper.y)};
    }
    // A row belongs to the polygon when its centre does, with the top included and the bottom not.
    // From 2.5 to 5.5 that is rows 2 to 4, and a polygon starting at 5.5 takes over at row 5, so
    // touching shapes neither overlap nor leave a gap.
    const int firstRow = clampToInt(std::ceil(top - 0.5), _clipY0, _clipY1);
    const int endRow = clampToInt(std::ceil(bottom - 0.5), _clipY0, _clipY1);
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        // If no edge crosses the row, these starting values clamp to x0 at the clip's right and x1
        // at its left, and the row is skipped.
        double left = HUGE_VAL;
        double right = -HUGE_VAL;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            if (centre >= e.topY && centre < e.bottomY) {
                const double x = e.topX + (centre - e.topY) * e.slope;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = clampToInt(std::ceil(left - 0.5), _clipX0, _clipX1);
        const int x1 = clampToInt(std::ceil(right - 0.5), _clipX0, _clipX1);
        if (x0 < x1) {
            drawRun(picture, map, y, x0, x1, colour, mode);
        }
    }
}

// Expects y and x0 to x1 already clipped and x0 less than x1. Each pixel takes the single texel
// its centre falls in.
void Compositor::drawRun(const PixelBuffer* picture, const Mapping& map, int y, int x0, int x1,
                         uint32_t colour, CompositeMode mode) {
    uint32_t* out = _target.row(y) + x0;
    const int count = x1 - x0;
    if (picture == nullptr) {
        SpanBlend::fill(out, count, colour, mode);
        return;
    }
    const double u = map.originU + map.dudx * x0 + map.dudy * y;
    const double v = map.originV + map.dvdx * x0 + map.dvdy * y;
    if (map.dvdx == 0.0 && map.dudx == 1.0) {
        // One texel a pixel along one picture row: composite straight from the picture.
        const int firstU = static_cast<int>(std::floor(std::clamp(u, -MAX_TEXEL, MAX_TEXEL)));
        const int row = static_cast<int>(std::floor(std::clamp(v, -MAX_TEXEL, MAX_TEXEL)));
        // Both ends must lie inside the region; otherwise the run goes on to the clamping code
        // below.
        if (firstU >= map.minU && firstU + count - 1 <= map.maxU && row >= map.minV &&
            row <= map.maxV) {
            SpanBlend::blend(out, picture->row(row) + firstU, count, colour, mode);
            return;
        }
    }
    uint32_t fetched[CHUNK];
    int64_t fu = toFixed(u);
    int64_t fv = toFixed(v);
    const int64_t du = toFixed(map.dudx);
    const int64_t dv = toFixed(map.dvdx);
    // A run of 600 pixels goes in pieces of 256, 256 and 88. The inside test is repeated for each
    // piece, so only those that touch the region's border pay for clamping.
    for (int done = 0; done < count; done += CHUNK) {
        const int n = std::min(CHUNK, count - done);
        // Texel positions move in a straight line, so when both ends of the run are inside the
        // region every texel between them is, and they need no clamping.
        const int64_t lastU = fu + du * (n - 1);
        const int64_t lastV = fv + dv * (n - 1);
        const bool inside = within(fu, map.minU, map.maxU) && within(lastU, map.minU, map.maxU) &&
                            within(fv, map.minV, map.maxV) && within(lastV, map.minV, map.maxV);
        if (inside && dv == 0) {
            const uint32_t* texels = picture->row(static_cast<int>(fv >> FRACTION_BITS));
            for (int i = 0; i < n; ++i) {
                fetched[i] = texels[fu >> FRACTION_BITS];
                fu += du;
            }
        } else if (inside) {
            for (int i = 0; i < n; ++i) {
                fetched[i] =
                    picture->row(static_cast<int>(fv >> FRACTION_BITS))[fu >> FRACTION_BITS];
                fu += du;
                fv += dv;
            }
        } else {
            // Positions outside the region repeat its nearest border texel.
            for (int i = 0; i < n; ++i) {
                const int tu =
                    std::clamp(static_cast<int>(fu >> FRACTION_BITS), map.minU, map.maxU);
                const int tv =
                    std::clamp(static_cast<int>(fv >> FRACTION_BITS), map.minV, map.maxV);
                fetched[i] = picture->row(tv)[tu];
                fu += du;
                fv += dv;
            }
        }
        SpanBlend::blend(out + done, fetched, n, colour, mode);
    }
}

} // namespace engine
