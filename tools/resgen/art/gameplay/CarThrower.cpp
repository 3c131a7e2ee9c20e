// Machine 1, the steel rail car with a throwing arm: the body (used in front of and behind
// the arm), the arm and its gear, a star charm hanging from the tail and a blinking headlight.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kSteel = rgb(0x3a8ee0);
const Color kTrim = rgb(0xe8eef4);
const Color kRim = rgb(0x0e2440);

void paintBody(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 170, 49);
    // Running gear.
    for (double x : {34.0, 70.0, 106.0, 142.0})
        spokedWheel(cr, x, 41, 7.5, x * 0.05, rgb(0x2a2e34), rgb(0xb0b8c0), rgb(0xffc030), 3);
    // Hull: a long car with a raised cockpit where the miner stands, nose to the right.
    std::vector<Point> hull = {{4, 20},   {14, 12},  {58, 10},  {66, 1},   {124, 1}, {132, 10},
                               {152, 12}, {166, 22}, {166, 32}, {158, 40}, {10, 40}, {4, 34}};
    smoothPath(cr, hull, true, 0.35);
    fillLinear3(cr, 0, 0, 0, 40, lighten(kSteel, 0.4), kSteel, darken(kSteel, 0.4));
    outline(cr, kRim, 1.8);
    // Trim stripe and rivets.
    roundedRectPath(cr, 8, 26, 154, 5, 2.5);
    fillSolid(cr, kTrim);
    outline(cr, kRim, 1);
    for (double x = 14; x < 160; x += 12)
        bolt(cr, x, 35.5, 1.3);
    // Cockpit rim behind the miner and two portholes.
    roundedRectPath(cr, 64, 1, 62, 6, 3);
    fillLinear(cr, 0, 1, 0, 7, rgb(0xfff2a0), rgb(0xd8a020));
    outline(cr, kRim, 1.2);
    for (double x : {30.0, 44.0}) {
        ellipsePath(cr, x, 18, 5, 4.5);
        fillRadial(cr, x - 1.5, 16.5, 6, rgb(0xe0f6ff), rgb(0x5ab0e8));
        outline(cr, kRim, 1.2);
    }
    // Rope pulley under the car.
    roundedRectPath(cr, 70, 31, 13, 10, 2);
    fillSolid(cr, darken(kSteel, 0.55));
    outline(cr, kRim, 1);
    highlight(cr, 95, 12, 24, 1.6, 0, 0.5);
}

void paintThrower(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 60, 24);
    // The arm pivots at (12, 21.6) and reaches to the right, ending in a scoop.
    limb(cr, {{12, 21}, {46, 14}}, 5.5, rgb(0xc8d0d8), kRim, 1.4);
    limb(cr, {{14, 19.5}, {44, 13}}, 1.4, withAlpha(rgb(0xffffff), 0.7), withAlpha(kRim, 0), 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 16);
    cairo_curve_to(cr, 42, 4, 58, 2, 58, 10);
    cairo_curve_to(cr, 58, 18, 48, 20, 42, 16);
    fillLinear(cr, 0, 2, 0, 20, rgb(0xffd85a), rgb(0xd08a10));
    outline(cr, kRim, 1.4);
    ellipsePath(cr, 51, 9.5, 4, 2.2);
    fillSolid(cr, withAlpha(rgb(0x6a3a00), 0.6));
    cairo_new_path(cr);
}

void paintGear(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 20, 20);
    starPath(cr, 10, 10, 9.3, 7.2, 8, 0);
    fillRadial(cr, 8, 8, 10, rgb(0xfff0a0), rgb(0xc88a10));
    outline(cr, kRim, 1.2);
    ellipsePath(cr, 10, 10, 2.8, 2.8);
    fillSolid(cr, rgb(0x4a3a20));
    cairo_new_path(cr);
}

void paintStar(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 24, 28);
    // Hangs from the top centre.
    cairo_move_to(cr, 12, 0);
    cairo_line_to(cr, 12, 8);
    outline(cr, kRim, 1.4);
    star(cr, 12, 17, 10.5, true);
}

void paintLight(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 22, 22);
    const double glow[] = {0.35, 0.65, 1.0, 0.65};
    double g = glow[std::clamp(trailingNumber(name, 0), 0, 3)];
    ellipsePath(cr, 11, 11, 10.8, 10.8);
    fillRadial(cr, 11, 11, 10.8, withAlpha(rgb(0xfffbd0), 0.9 * g), withAlpha(rgb(0xffd040), 0));
    cairo_new_path(cr);
    ellipsePath(cr, 11, 11, 5.5, 5.5);
    fillRadial(cr, 10, 10, 6, rgb(0xffffff), mix(rgb(0xd0a030), rgb(0xffe060), g));
    outline(cr, kRim, 1.3);
}

RESGEN_ART("car1_body.png", paintBody);
RESGEN_ART("car1_thrower.png", paintThrower);
RESGEN_ART("car1_gear.png", paintGear);
RESGEN_ART("car1_star.png", paintStar);
RESGEN_ART("car1_light_*.png", paintLight);

} // namespace
} // namespace resgen::gameplay
