// Machine 5, the spider walker: a chrome dome whose core pulses through six frames, blue
// lights, and jointed legs (links, upper and lower legs) that step in turn.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kChrome = rgb(0x9ab8d8);
const Color kRim = rgb(0x0a1e3a);
const Color kCore = rgb(0x3af0ff);

void paintBody(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 99, 83);
    int frame = std::clamp(trailingNumber(name, 0), 0, 5);
    double pulse = 0.5 + 0.5 * std::cos(2 * kPi * frame / 6.0);
    // Dome with a flat standing deck on top.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 56);
    cairo_curve_to(cr, 2, 22, 20, 4, 49.5, 4);
    cairo_curve_to(cr, 79, 4, 97, 22, 93, 56);
    cairo_curve_to(cr, 90, 70, 72, 76, 49.5, 76);
    cairo_curve_to(cr, 27, 76, 9, 70, 6, 56);
    cairo_close_path(cr);
    fillLinear3(cr, 0, 4, 0, 76, lighten(kChrome, 0.5), kChrome, darken(kChrome, 0.5));
    outline(cr, kRim, 2);
    roundedRectPath(cr, 30, 1, 40, 8, 4);
    fillLinear(cr, 0, 1, 0, 9, rgb(0xf0f6ff), rgb(0x6a88a8));
    outline(cr, kRim, 1.3);
    // Belt of panels.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 46);
    cairo_curve_to(cr, 30, 52, 69, 52, 91, 46);
    outline(cr, withAlpha(kRim, 0.6), 1.2);
    // Core: a ring whose glow and size pulse, with a segment that turns.
    double r = 12 + 1.5 * pulse;
    ellipsePath(cr, 49.5, 38, r + 4, r + 4);
    fillSolid(cr, rgb(0x1a2a44));
    outline(cr, kRim, 1.4);
    ellipsePath(cr, 49.5, 38, r, r);
    fillRadial(cr, 47, 35, r * 1.3, rgb(0xffffff), mix(rgb(0x1a8ad0), kCore, pulse));
    cairo_new_path(cr);
    double a = 2 * kPi * frame / 6.0;
    cairo_arc(cr, 49.5, 38, r + 2, a, a + kPi * 0.6);
    outline(cr, withAlpha(rgb(0xffffff), 0.9), 1.6);
    highlight(cr, 34, 16, 12, 3, -0.35, 0.55);
    // Rope port.
    roundedRectPath(cr, 43, 64, 13, 10, 3);
    fillSolid(cr, rgb(0x1a2a44));
    outline(cr, kRim, 1.1);
}

void paintShine(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 14, 14);
    bool bright = trailingNumber(name, 0) == 0;
    ellipsePath(cr, 7, 7, 5.5, 5.5);
    fillRadial(cr, 6, 6, 6, rgb(0xffffff), bright ? rgb(0x3aa8ff) : rgb(0x1a4a8a));
    outline(cr, kRim, 1.1);
    if (bright)
        sparkle(cr, 7, 7, 6.8, 0.9);
}

void paintLink(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 44, 14);
    // Anchored at its bottom right on the body; the leg hangs from (18, 4).
    roundedRectPath(cr, 2, 2, 42, 10, 5);
    fillLinear(cr, 0, 2, 0, 12, lighten(kChrome, 0.4), darken(kChrome, 0.4));
    outline(cr, kRim, 1.3);
    bolt(cr, 18, 6, 2.4);
    bolt(cr, 38, 7, 2.2);
}

void paintUpperLeg(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 30, 40);
    // Pivot at (25.5, 4); the leg bends out and down to a foot at the bottom left.
    limb(cr, {{25.5, 4}, {10, 18}, {7, 37}}, 6, kChrome, kRim, 1.4);
    limb(cr, {{23, 6}, {11, 17}}, 1.5, withAlpha(rgb(0xffffff), 0.7), withAlpha(kRim, 0), 0);
    ellipsePath(cr, 10, 18, 3.5, 3.5);
    fillSolid(cr, rgb(0x3a5a8a));
    outline(cr, kRim, 1.1);
    ellipsePath(cr, 7, 36.5, 4.5, 3);
    fillSolid(cr, rgb(0x2a3a5a));
    outline(cr, kRim, 1.1);
}

void paintLowerLeg(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 22, 40);
    limb(cr, {{14, 6}, {8, 24}, {9, 36}}, 5.5, darken(kChrome, 0.15), kRim, 1.3);
    ellipsePath(cr, 8, 24, 3, 3);
    fillSolid(cr, rgb(0x3a5a8a));
    outline(cr, kRim, 1);
    roundedRectPath(cr, 3, 34, 12, 5, 2.5);
    fillSolid(cr, rgb(0x2a3a5a));
    outline(cr, kRim, 1);
}

RESGEN_ART("car5_body_*.png", paintBody);
RESGEN_ART("car5_blue_shine_*.png", paintShine);
RESGEN_ART("car5_link.png", paintLink);
RESGEN_ART("car5_leg_0.png", paintUpperLeg);
RESGEN_ART("car5_leg_1.png", paintLowerLeg);

} // namespace
} // namespace resgen::gameplay
