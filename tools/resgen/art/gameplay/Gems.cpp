/*
 * Paints faceted jewels as vector shapes, picking both cut and colour from a goods number. The
 * registered frame painters read that number from the picture's name and pass it to the two public
 * drawing functions, which other code can call directly with a number of its own. Diamonds share
 * one hand-placed set of facets and differ only in colour, while each gem gets its own outline and
 * a centre point from which the facets are built. Numbers outside a range are clamped to its
 * nearest end, so a picture is drawn in every case.
 */
#include "tools/resgen/art/gameplay/Gems.h"

#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resgen::gameplay {
namespace {

using namespace paint;

constexpr int kFirstDiamond = 141;
constexpr int kFirstGem = 151;
// The position in each table is the goods number minus the first number of its range, so the order
// matters. For gems the same position also selects the cut in gemOutline: 153 is kind 2, a blue
// oval.
constexpr uint32_t kDiamondColours[] = {0xc8f4ff, 0x4aa6ff, 0xff6fb8, 0xffd23c};
constexpr uint32_t kGemColours[] = {0xe8203a, 0x1fbf5a, 0x2f5cff, 0x9a3cf0,
                                    0xff8a1c, 0x28d6e6, 0xffe13a, 0xff7ad0};
// Half of the rim stroke falls outside the outline. This margin holds that half up to a width of
// about 66, where the rim of 4.5 % reaches 3 units.
constexpr double kMargin = 1.5;

double rimFor(double w) {
    return std::max(1.0, w * 0.045);
}

// Samples the well-known heart curve, whose x spans -16 to 16 and whose lowest y is -17. Adding 2
// and dividing by 15 puts the tip exactly at cy + ry, and the subtraction flips the curve because
// y grows downwards here. With 16 steps, the notch (step 0) and the tip (step 8) are both real
// points.
std::vector<Point> heartPoints(double cx, double cy, double rx, double ry) {
    std::vector<Point> pts;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        double t = 2 * kPi * i / kSteps;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({cx + x / 16 * rx, cy - (y + 2) / 15 * ry});
    }
    return pts;
}

// Outline of gem kind 0-7 inside the box, with the centre its facets meet at.
std::vector<Point> gemOutline(int kind, double x, double y, double w, double h, Point& centre) {
    double cx = x + w / 2, cy = y + h / 2;
    centre = {cx, cy};
    switch (kind) {
    case 0: // round brilliant
        return ringPoints(cx, cy, w / 2, h / 2, 12, -kPi / 2);
    case 1: { // emerald step cut: a rectangle with cut corners
        // The cut is taken from the width for both directions, which keeps the corners at 45
        // degrees. The box must be at least 0.44 times as high as wide, or the side points would
        // cross.
        double c = w * 0.22;
        double l = x + w * 0.08, r = x + w * 0.92;
        return {{l + c, y},     {r - c, y},     {r, y + c},     {r, y + h - c},
                {r - c, y + h}, {l + c, y + h}, {l, y + h - c}, {l, y + c}};
    }
    case 2: // oval
        return ringPoints(cx, cy, w / 2, h * 0.4, 10, -kPi / 2);
    case 3: { // pear
        std::vector<Point> pts;
        // Nine points trace the lower half ellipse from right to left through the bottom; the
        // three after the loop narrow it to the tip.
        for (int i = 0; i <= 8; ++i) {
            double a = kPi * i / 8;
            pts.push_back({cx + std::cos(a) * w * 0.42, y + h * 0.6 + std::sin(a) * h * 0.4});
        }
        pts.push_back({cx - w * 0.3, y + h * 0.3});
        pts.push_back({cx, y});
        pts.push_back({cx + w * 0.3, y + h * 0.3});
        centre = {cx, y + h * 0.58};
        return pts;
    }
    case 4: // princess square, turned
        return {{cx, y}, {x + w, cy}, {cx, y + h}, {x, cy}};
    case 5: // hexagon
        return ringPoints(cx, cy, w / 2, h / 2, 6, 0);
    case 6: { // trillion
        // A triangle standing on its tip carries its bulk high, but the facets meet slightly below
        // the box's middle.
        centre = {cx, y + h * 0.58};
        return {{x, y + h * 0.12}, {x + w, y + h * 0.12}, {cx, y + h}};
    }
    default:
        centre = {cx, cy + h * 0.05};
        return heartPoints(cx, cy, w / 2, h / 2);
    }
}

void paintDiamondFrame(cairo_t* cr, double w, double h, const std::string& name) {
    drawDiamond(cr, trailingNumber(name, kFirstDiamond), w, h);
}

void paintGemFrame(cairo_t* cr, double w, double h, const std::string& name) {
    drawGem(cr, trailingNumber(name, kFirstGem), w, h);
}

} // namespace

void drawDiamond(cairo_t* cr, int index, double w, double h) {
    int kind = std::clamp(index - kFirstDiamond, 0, 3);
    Color base = rgb(kDiamondColours[kind]);
    double x0 = kMargin, y0 = kMargin, dw = w - 2 * kMargin, dh = h - 2 * kMargin;
    double girdle = y0 + dh * 0.36;
    double tl = x0 + dw * 0.27, tr = x0 + dw * 0.73;
    Point bottom{x0 + dw / 2, y0 + dh};
    Point left{x0, girdle}, right{x0 + dw, girdle};
    // Crown: table and its side facets.
    std::vector<std::vector<Point>> facets = {
        {{tl, y0}, {tr, y0}, {x0 + dw * 0.62, girdle}, {x0 + dw * 0.38, girdle}},
        {{tl, y0}, {x0 + dw * 0.38, girdle}, left},
        {{tr, y0}, right, {x0 + dw * 0.62, girdle}},
        {left, {x0 + dw * 0.38, girdle}, bottom},
        {{x0 + dw * 0.38, girdle}, {x0 + dw * 0.62, girdle}, bottom},
        {{x0 + dw * 0.62, girdle}, right, bottom},
    };
    // One entry per facet, in the same order: positive lightens, negative darkens. Left facets are
    // brighter than right ones, as if lit from the left. A new facet needs a new entry here.
    const double shade[] = {0.55, 0.3, -0.1, 0.15, -0.05, -0.35};
    for (size_t i = 0; i < facets.size(); ++i) {
        smoothPath(cr, facets[i], true, 0);
        fillSolid(cr, shade[i] > 0 ? lighten(base, shade[i]) : darken(base, -shade[i]));
        outline(cr, withAlpha(darken(base, 0.35), 0.55), std::max(0.4, w * 0.015));
    }
    // The rim follows only the outer corners and is stroked after the facets, so it covers their
    // ends.
    std::vector<Point> rim = {{tl, y0}, {tr, y0}, right, bottom, left};
    smoothPath(cr, rim, true, 0);
    outline(cr, darken(base, 0.65), rimFor(w));
    highlight(cr, x0 + dw * 0.4, y0 + dh * 0.14, dw * 0.12, dh * 0.05, -0.3, 0.85);
    sparkle(cr, x0 + dw * 0.78, y0 + dh * 0.12, dw * 0.16, 0.95);
}

void drawGem(cairo_t* cr, int index, double w, double h, bool dim) {
    int kind = std::clamp(index - kFirstGem, 0, 7);
    Color base = rgb(kGemColours[kind]);
    // The gem's own colour is only hinted at in the grey, and the sparkle is left out below.
    if (dim)
        base = mix(rgb(0x707070), base, 0.15);
    Point centre;
    std::vector<Point> outer =
        gemOutline(kind, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, centre);
    facetedGem(cr, outer, centre, kind == 6 ? 0.45 : 0.55, base, rimFor(w));
    if (!dim)
        sparkle(cr, w * 0.74, h * 0.2, w * 0.15, 0.95);
}

RESGEN_ART("goods_14*.png", paintDiamondFrame);
RESGEN_ART("goods_15*.png", paintGemFrame);

} // namespace resgen::gameplay
