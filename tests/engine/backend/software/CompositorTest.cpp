// The software compositor against a reference written here from the definitions alone: a
// pixel is inside a polygon when its centre is on the inner side of every edge, its texel is
// found by solving for the centre's place between the first three corners, and colours are
// mixed by the textbook formulas in floating point. Pixels whose centre lies within a hair of
// an edge, or whose texel coordinate lies within a hair of a texel border, may go either way
// and are not compared; every other pixel must match to within one step a channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/backend/software/Compositor.h"

using engine::CompositeMode;
using engine::Compositor;
using engine::CompositorVertex;
using engine::PixelBuffer;

namespace {

constexpr int TARGET_W = 160;
constexpr int TARGET_H = 120;
// Measured in pixels for the distance to an edge and in texels for the distance to a texel border.
constexpr double HAIR = 0.01;
constexpr uint32_t BACKDROP = 0xFF204060u;

// Channels run from 0 to 255 as in the packed pixel, not from 0 to 1; alpha is divided by 255
// where it is used as a factor.
struct Argb {
    double a, r, g, b;
};

Argb unpack(uint32_t p) {
    return {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 255),
            static_cast<double>((p >> 8) & 255), static_cast<double>(p & 255)};
}

// Clamps before rounding, so an additive sum above 255 stays at full and does not spill into the
// next channel.
uint32_t pack(const Argb& c) {
    auto byte = [](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// An owned picture with a pattern whose neighbouring texels all differ, alpha included.
struct OwnedPicture {
    std::vector<uint32_t> pixels;
    // Points into `pixels` of this very object. A copied OwnedPicture would still view the
    // original's memory, so pass the view along and keep the owner alive.
    PixelBuffer view;

    OwnedPicture(int w, int h, uint32_t (*pattern)(int, int)) : pixels(static_cast<size_t>(w * h)) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pixels[static_cast<size_t>(y * w + x)] = pattern(x, y);
            }
        }
        // The last value is the step from row to row in pixels, equal to w because the rows are
        // packed.
        view = {pixels.data(), w, h, w};
    }
};

uint32_t checker(int x, int y) {
    // Every third diagonal is opaque and the rest vary: (3, 0) has alpha 255, (1, 0) has 37. Both
    // full and partial alpha thus meet in a single row.
    const uint32_t alpha = ((x + y) % 3 == 0) ? 255u : ((x * 37 + y * 11) % 256);
    return alpha << 24 | static_cast<uint32_t>(x * 13 % 256) << 16 |
           static_cast<uint32_t>(y * 29 % 256) << 8 | static_cast<uint32_t>((x + y) * 7 % 256);
}

// Red and green encode the position, so a pixel read from or written to the wrong place differs.
// Alpha is full, as on a screen.
uint32_t backdrop(int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(x % 256) << 16 |
           static_cast<uint32_t>(y % 256) << 8 | 0x40u;
}

struct Case {
    std::string name;
    std::vector<CompositorVertex> corners;
    bool textured = true;
    uint32_t colour = 0xFFFFFFFFu;
    CompositeMode mode = CompositeMode::BLEND;
    // The clip, or a negative width for none.
    int clip[4] = {0, 0, -1, 0};
};

// The corners of a w x h picture region at (u, v), centred on (cx, cy), scaled and turned
// clockwise by `degrees` on the screen, in polygon order.
std::vector<CompositorVertex> placed(float u, float v, float w, float h, float cx, float cy,
                                     float scale, float degrees, bool mirrorX = false) {
    // With y downwards a positive angle already turns clockwise, so the sign stays: at 90 degrees
    // the right-hand side (1, 0) moves to (0, 1), the bottom.
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<CompositorVertex> out;
    for (const auto& c : corners) {
        const float lx = (c[0] - 0.5f) * w * scale;
        const float ly = (c[1] - 0.5f) * h * scale;
        // Mirroring exchanges u between left and right and leaves the positions alone, so the
        // winding of the polygon does not change.
        const float tu = mirrorX ? u + (1 - c[0]) * w : u + c[0] * w;
        out.push_back({cx + lx * std::cos(a) - ly * std::sin(a),
                       cy + lx * std::sin(a) + ly * std::cos(a), tu, v + c[1] * h});
    }
    return out;
}

// -1 outside, 1 inside, 0 within a hair of an edge.
int inside(const std::vector<CompositorVertex>& p, double x, double y) {
    // The sum is twice the signed area. For the unit square (0, 0), (1, 0), (1, 1), (0, 1) it is
    // 2, so that winding counts as positive, and `sign` makes the distances below positive inwards
    // for either winding.
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const double sign = area > 0 ? 1 : -1;
    int verdict = 1;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double ex = b.x - a.x;
        const double ey = b.y - a.y;
        // The cross product divided by the edge's length is the distance in pixels. For the edge
        // (0, 0) to (1, 0) and the point (0.5, 0.5) it is 0.5, inside. Testing each edge by itself
        // like this works for convex polygons only.
        const double distance = sign * (ex * (y - a.y) - ey * (x - a.x)) / std::hypot(ex, ey);
        // Clearly outside one edge settles it, while being close to an edge is only noted: a later
        // edge may still put the point outside.
        if (distance < -HAIR) {
            return -1;
        }
        if (distance < HAIR) {
            verdict = 0;
        }
    }
    return verdict;
}

// The reference picture, and a mask of the pixels worth comparing.
void reference(const Case& c, const PixelBuffer& picture, std::vector<uint32_t>& out,
               std::vector<bool>& compared) {
    const auto& p = c.corners;
    // The first three corners fix the mapping from screen to texture. A fourth corner is not
    // consulted, so textured quads must be parallelograms, as `placed` makes them.
    const double x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y;
    const double x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    const double det = x1 * y2 - x2 * y1;
    const Argb tint = unpack(c.colour);
    for (int py = 0; py < TARGET_H; ++py) {
        for (int px = 0; px < TARGET_W; ++px) {
            const size_t at = static_cast<size_t>(py * TARGET_W + px);
            // Pixels outside the clip keep the backdrop and remain compared, so anything drawn
            // there counts as a mismatch.
            if (c.clip[2] >= 0 && (px < c.clip[0] || py < c.clip[1] ||
                                   px >= c.clip[0] + c.clip[2] || py >= c.clip[1] + c.clip[3])) {
                continue;
            }
            const double cx = px + 0.5, cy = py + 0.5;
            const int where = inside(p, cx, cy);
            if (where == 0) {
                compared[at] = false;
            }
            if (where <= 0) {
                continue;
            }
            Argb src = tint;
            if (c.textured) {
                // cx = x0 + s x1 + t x2, cy = y0 + s y1 + t y2.
                const double s = ((cx - p[0].x) * y2 - (cy - p[0].y) * x2) / det;
                const double t = ((cy - p[0].y) * x1 - (cx - p[0].x) * y1) / det;
                const double u = p[0].u + s * (p[1].u - p[0].u) + t * (p[2].u - p[0].u);
                const double v = p[0].v + s * (p[1].v - p[0].v) + t * (p[2].v - p[0].v);
                // So near a border, tiny differences in arithmetic may pick either neighbour, and
                // with this pattern their colours are far apart.
                if (std::fabs(u - std::round(u)) < HAIR || std::fabs(v - std::round(v)) < HAIR) {
                    compared[at] = false;
                    continue;
                }
                // The centre is inside the polygon and clear of the borders, so rounding down
                // lands on a texel of the region.
                const Argb texel = unpack(
                    picture.row(static_cast<int>(std::floor(v)))[static_cast<int>(std::floor(u))]);
                // Tinting is rounded to whole steps before mixing: 200 under a tint of 128 becomes
                // 100.4 and then 100. The mix below starts from that.
                src = {std::round(texel.a * tint.a / 255), std::round(texel.r * tint.r / 255),
                       std::round(texel.g * tint.g / 255), std::round(texel.b * tint.b / 255)};
            }
            const Argb dst = unpack(out[at]);
            const double a = src.a / 255;
            // COPY stores the source's alpha too, while ADD keeps the target's. BLEND over an
            // opaque target stays opaque: 128 + 255 * 127 / 255 = 255.
            switch (c.mode) {
            case CompositeMode::COPY:
                out[at] = pack(src);
                break;
            case CompositeMode::BLEND:
                out[at] = pack({src.a + dst.a * (1 - a), src.r * a + dst.r * (1 - a),
                                src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a)});
                break;
            case CompositeMode::ADD:
                out[at] = pack({dst.a, dst.r + std::round(src.r * a), dst.g + std::round(src.g * a),
                                dst.b + std::round(src.b * a)});
                break;
            }
        }
    }
}

// The largest difference of the four channels, not their sum, so the limit of one step holds for
// each channel on its own.
int channelDistance(uint32_t x, uint32_t y) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 255) -
                                         static_cast<int>((y >> shift) & 255)));
    }
    return worst;
}

TEST(CompositorTest, DrawsLikeTheReference) {
    OwnedPicture picture(64, 48, checker);
    // Both unscaled copies have their corners on whole pixels: 50.5 - 37 / 2 = 32 and 40.5 - 21 /
    // 2 = 30. Pixel centres then fall on texel centres, away from the borders. The other cases
    // cover scaling, turning, mirroring, tinting, plain fills, a clip, overhang and three corners.
    const std::vector<Case> cases = {
        {"upright blended copy", placed(4, 4, 40, 30, 60, 50, 1, 0)},
        {"upright copy, odd offset", placed(1, 2, 37, 21, 50.5f, 40.5f, 1, 0), true, 0xFFFFFFFFu,
         CompositeMode::COPY},
        {"scaled by 1.5", placed(0, 0, 50, 40, 80.3f, 60.3f, 1.5f, 0)},
        {"shrunk to 0.7", placed(8, 8, 50, 36, 70, 60, 0.7f, 0)},
        {"turned 30 degrees and scaled", placed(10, 5, 30, 20, 80, 60, 1.3f, 30)},
        {"turned 135 degrees", placed(2, 2, 60, 12, 80, 60, 1.8f, 135)},
        {"mirrored", placed(3, 3, 40, 30, 70, 60, 1, 0, true)},
        {"tinted and half transparent", placed(0, 0, 40, 30, 60, 60, 1.2f, 10), true, 0x80FF8040u},
        {"additive", placed(5, 5, 40, 30, 70, 50, 1.1f, -20), true, 0xFFFFFFFFu,
         CompositeMode::ADD},
        {"half-transparent fill", placed(0, 0, 100, 60, 80, 60, 1, 0), false, 0x80C83232u},
        {"turned additive fill", placed(0, 0, 50, 30, 80, 60, 1, 45), false, 0xFF640000u,
         CompositeMode::ADD},
        {"clipped",
         placed(0, 0, 60, 40, 80, 60, 1.4f, 15),
         true,
         0xFFFFFFFFu,
         CompositeMode::BLEND,
         {50, 30, 40, 35}},
        {"reaching past every edge", placed(0, 0, 64, 48, 80, 60, 4, 20)},
        {"a triangle", {{10, 10, 0, 0}, {150, 40, 60, 10}, {40, 110, 10, 44}}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> drawn(TARGET_W * TARGET_H);
        for (int y = 0; y < TARGET_H; ++y) {
            for (int x = 0; x < TARGET_W; ++x) {
                drawn[static_cast<size_t>(y * TARGET_W + x)] = backdrop(x, y);
            }
        }
        // The reference mixes over the same backdrop, so it starts from a copy taken before the
        // compositor draws.
        std::vector<uint32_t> expected = drawn;
        std::vector<bool> compared(drawn.size(), true);
        reference(c, picture.view, expected, compared);

        Compositor compositor;
        compositor.setTarget({drawn.data(), TARGET_W, TARGET_H, TARGET_W});
        if (c.clip[2] >= 0) {
            compositor.setClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        }
        compositor.drawPolygon(c.textured ? &picture.view : nullptr, c.corners.data(),
                               static_cast<int>(c.corners.size()), c.colour, c.mode);
        int mismatched = 0;
        int comparedCount = 0;
        int changed = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            changed += drawn[i] !=
                       backdrop(static_cast<int>(i) % TARGET_W, static_cast<int>(i) / TARGET_W);
            if (compared[i]) {
                ++comparedCount;
                mismatched += channelDistance(drawn[i], expected[i]) > 1;
            }
        }
        // The two checks after this one keep it meaningful: over 100 pixels must have changed, and
        // over 17280 of the 19200 must have been compared, so neither an empty drawing nor a wide
        // mask can pass.
        EXPECT_EQ(mismatched, 0) << c.name;
        EXPECT_GT(changed, 100) << c.name << ": drew almost nothing";
        EXPECT_GT(comparedCount, TARGET_W * TARGET_H * 9 / 10) << c.name;
    }
}

TEST(CompositorTest, PolygonsSharingAnEdgeCoverEachPixelOnce) {
    std::vector<uint32_t> target(TARGET_W * TARGET_H, 0xFF000000u);
    Compositor compositor;
    compositor.setTarget({target.data(), TARGET_W, TARGET_H, TARGET_W});
    // A quad that is no parallelogram, cut along its diagonal, and a fan around a point.
    const CompositorVertex a{12.3f, 7.7f}, b{141.9f, 19.2f}, c{20.6f, 98.1f}, d{133.4f, 111.8f};
    // The halves share the edge from b to c. Adding makes a doubled pixel visible: 0x50 + 0x50
    // gives 0xA0, while black means untouched.
    const CompositorVertex halves[2][3] = {{a, b, c}, {c, b, d}};
    for (const auto& half : halves) {
        compositor.drawPolygon(nullptr, half, 3, 0xFF505050u, CompositeMode::ADD);
    }
    // Going round a, b, d, c the quad encloses about 11091 square pixels, the count expected
    // below.
    int covered = 0;
    for (uint32_t p : target) {
        ASSERT_TRUE(p == 0xFF000000u || p == 0xFF505050u) << std::hex << p;
        covered += p == 0xFF505050u;
    }
    // The quad's area, to within its outline.
    EXPECT_NEAR(covered, 11091, 250);
}

TEST(CompositorTest, ReadsOnlyTheRegionsTexels) {
    // A red region in the middle of a green sheet, drawn turned, scaled and shrunk.
    OwnedPicture sheet(64, 64, [](int x, int y) {
        return (x >= 20 && x < 40 && y >= 16 && y < 48) ? 0xFFFF0000u : 0xFF00FF00u;
    });
    // The angles mix upright, slightly turned and steep positions, and each is drawn shrunk, at
    // full size and enlarged, as rounding at the region's border differs between them.
    for (float degrees : {0.0f, 7.0f, 33.0f, 90.0f, 181.0f}) {
        for (float scale : {0.3f, 1.0f, 2.7f}) {
            std::vector<uint32_t> target(TARGET_W * TARGET_H, 0xFF000000u);
            Compositor compositor;
            compositor.setTarget({target.data(), TARGET_W, TARGET_H, TARGET_W});
            const auto corners = placed(20, 16, 20, 32, 80, 60, scale, degrees);
            compositor.drawPolygon(&sheet.view, corners.data(), 4, 0xFFFFFFFFu,
                                   CompositeMode::BLEND);
            for (uint32_t p : target) {
                // Green lies right next to the region on all sides, so one texel read too far
                // would show up unmixed.
                ASSERT_NE(p, 0xFF00FF00u) << degrees << " degrees, scale " << scale;
            }
        }
    }
}

TEST(CompositorTest, StaysInsideTheTargetAndTheClip) {
    std::vector<uint32_t> target(TARGET_W * TARGET_H + 2 * TARGET_W, BACKDROP);
    Compositor compositor;
    // One row of guard pixels above and below the target.
    compositor.setTarget({target.data() + TARGET_W, TARGET_W, TARGET_H, TARGET_W});
    // Starts left of the target and ends far beyond its right and bottom edges. What remains is
    // rows 100 to 119 over the full width.
    compositor.setClip(-50, 100, 1000, 1000);
    OwnedPicture picture(64, 48, checker);
    // Two million pixels across, so the corners must be cut to the clip before they are used as
    // pixel positions.
    const CompositorVertex huge[4] = {
        {-1e6f, -1e6f, 0, 0}, {1e6f, -1e6f, 64, 0}, {1e6f, 1e6f, 64, 48}, {-1e6f, 1e6f, 0, 48}};
    compositor.drawPolygon(&picture.view, huge, 4, 0xFFFFFFFFu, CompositeMode::COPY);
    // Opaque, so it replaces whatever the picture left inside the clip and one colour can be
    // expected there.
    compositor.fillRect(-10, -10, 500, 500, 0xFF112233u, CompositeMode::BLEND);
    // A corner that is not a number must draw nothing at all. It comes after the fill, where any
    // pixel it changed would be seen.
    const CompositorVertex broken[3] = {{NAN, 0, 0, 0}, {10, 10, 1, 1}, {0, 10, 0, 1}};
    compositor.drawPolygon(&picture.view, broken, 3, 0xFFFFFFFFu, CompositeMode::COPY);
    // From -1 to TARGET_H inclusive, to take in both guard rows; y + 1 turns that into a row of
    // the larger buffer.
    for (int y = -1; y <= TARGET_H; ++y) {
        for (int x = 0; x < TARGET_W; ++x) {
            const uint32_t p = target[static_cast<size_t>((y + 1) * TARGET_W + x)];
            if (y >= 100 && y < TARGET_H) {
                EXPECT_EQ(p, 0xFF112233u) << x << "," << y;
            } else {
                EXPECT_EQ(p, BACKDROP) << x << "," << y;
            }
        }
    }
}

} // namespace
