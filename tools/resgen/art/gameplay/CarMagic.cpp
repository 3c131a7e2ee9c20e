// Machine 4, the magic altar: a purple and gold pedestal with a magic circle turning behind
// it, a glowing orb in front and three small gems floating beside it.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Gems.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kPurple = rgb(0x7a3ac8);
const Color kGold = rgb(0xf2c23a);
const Color kRim = rgb(0x2a0a4a);
// Frames are numbered 0..8. Dividing by 9 keeps the phase below 1, because phase 1 would repeat
// frame 0 and make the loop stutter.
constexpr int kFrames = 9;

void paintBody(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 134, 93);
    // Feet.
    for (double x : {18.0, 116.0}) {
        ellipsePath(cr, x, 86, 10, 6);
        fillLinear(cr, 0, 80, 0, 92, lighten(kGold, 0.3), darken(kGold, 0.35));
        outline(cr, rgb(0x5a3a00), 1.4);
    }
    // Pedestal: a flared base, a waist and a wide top.
    std::vector<Point> shape = {{6, 12},   {128, 12}, {118, 30}, {112, 58},
                                {128, 82}, {6, 82},   {22, 58},  {16, 30}};
    // The outline is mirrored about x = 67, half the design width: 22 pairs with 112, 16 with 118.
    // Move points in pairs to keep the pedestal symmetric.
    smoothPath(cr, shape, true, 0.3);
    fillLinear3(cr, 0, 10, 0, 82, lighten(kPurple, 0.35), kPurple, darken(kPurple, 0.45));
    outline(cr, kRim, 2);
    // Gold trims and runes.
    roundedRectPath(cr, 2, 2, 130, 12, 5);
    fillLinear(cr, 0, 2, 0, 14, lighten(kGold, 0.4), darken(kGold, 0.25));
    outline(cr, rgb(0x5a3a00), 1.6);
    roundedRectPath(cr, 8, 74, 118, 9, 4);
    fillLinear(cr, 0, 74, 0, 83, lighten(kGold, 0.3), darken(kGold, 0.3));
    outline(cr, rgb(0x5a3a00), 1.4);
    for (int i = 0; i < 5; ++i) {
        double x = 22 + i * 22.5;
        starPath(cr, x, 8, 3, 1.3, 4, 0);
        fillSolid(cr, rgb(0xfff4c0));
        cairo_new_path(cr);
    }
    // Orb socket, framed in gold; the orb itself is a separate part.
    ellipsePath(cr, 67, 40, 22, 22);
    fillRadial(cr, 67, 40, 22, rgb(0x2a0a4a), rgb(0x4a1a7a));
    outline(cr, rgb(0x5a3a00), 3.5);
    ellipsePath(cr, 67, 40, 22, 22);
    // The thinner gold stroke lies on the 3.5 wide dark one, leaving a dark edge of 0.75 on both
    // sides.
    outline(cr, kGold, 2);
    for (double x : {24.0, 110.0}) {
        starPath(cr, x, 46, 6, 2.5, 4, 0);
        fillSolid(cr, withAlpha(rgb(0xe0b0ff), 0.8));
        cairo_new_path(cr);
    }
    highlight(cr, 36, 20, 14, 2, 0, 0.35);
}

void paintMatrix(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 180, 60);
    double t = std::clamp(trailingNumber(name, 0), 0, kFrames - 1) / double(kFrames);
    // A magic circle on the ground, seen at a slant; its runes turn a ninth per frame.
    cairo_save(cr);
    cairo_translate(cr, 90, 30);
    // Flattens the circle drawn below into an ellipse: radius 88 becomes about 28 units of half
    // height, which fits the 60 unit picture.
    cairo_scale(cr, 1, 0.32);
    ellipsePath(cr, 0, 0, 88, 88);
    fillRadial(cr, 0, 0, 88, withAlpha(rgb(0xc070ff), 0.15), withAlpha(rgb(0x8a2aff), 0.5));
    cairo_new_path(cr);
    for (double r : {86.0, 70.0, 40.0}) {
        ellipsePath(cr, 0, 0, r, r);
        outline(cr, withAlpha(rgb(0xf0d0ff), 0.95), r > 80 ? 5 : 3.5);
    }
    // One loop turns the star by 60 degrees, its own symmetry step, so the last frame leads back
    // into the first without a jump. Frame 3 stands at 20 degrees.
    double turn = t * 2 * kPi / 6;
    starPath(cr, 0, 0, 70, 70 * 0.5, 6, turn);
    outline(cr, withAlpha(rgb(0xffe6ff), 0.9), 3);
    for (int i = 0; i < 12; ++i) {
        // The dots run the other way at one and a half times the speed. That is 90 degrees per
        // loop, three of their 30 degree gaps, so they also close seamlessly.
        double a = -turn * 1.5 + i * kPi / 6;
        ellipsePath(cr, std::cos(a) * 78, std::sin(a) * 78, 4, 4);
    }
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintLight(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 70, 70);
    int frame = std::clamp(trailingNumber(name, 0), 0, kFrames - 1);
    double t = frame / double(kFrames);
    double pulse = 0.5 + 0.5 * std::sin(2 * kPi * t);
    // Rays turn, the orb breathes.
    cairo_save(cr);
    cairo_translate(cr, 35, 35);
    // A quarter turn per loop is two steps of the eight-pointed star, so the rays loop cleanly.
    // The save and restore around them keep the rotation off the orb.
    cairo_rotate(cr, t * kPi / 2);
    starPath(cr, 0, 0, 32 + 2 * pulse, 9, 8, 0);
    fillRadial(cr, 0, 0, 34, withAlpha(rgb(0xffffff), 0.8), withAlpha(rgb(0xd080ff), 0));
    cairo_new_path(cr);
    cairo_restore(cr);
    double r = 15 + 2 * pulse;
    ellipsePath(cr, 35, 35, r, r);
    // The gradient's centre sits up and left of the orb's, which makes it look round and lit from
    // that side, while pulse shifts the rim from violet to pink.
    fillRadial(cr, 31, 30, r * 1.2, rgb(0xffffff), mix(rgb(0xa040ff), rgb(0xff60e0), pulse));
    outline(cr, withAlpha(rgb(0xffe0ff), 0.9), 1.5);
    highlight(cr, 30, 29, 5, 2.5, -0.6, 0.8);
    // The sparkle circles once per loop at radius 20, outside the orb, which grows to 17 at most.
    sparkle(cr, 35 + 20 * std::cos(2 * kPi * t), 35 + 20 * std::sin(2 * kPi * t), 5, 0.95);
}

void paintBijou(cairo_t* cr, double w, double h, const std::string& name) {
    constexpr int kGemOfIcon[] = {151, 152, 153};
    // The clamp keeps the index inside the table: a name ending in 2 gives gem 153, and so does a
    // higher number. There is no fitDesign here because drawGem takes the picture size itself.
    drawGem(cr, kGemOfIcon[std::clamp(trailingNumber(name, 0), 0, 2)], w, h);
}

RESGEN_ART("car4_body.png", paintBody);
RESGEN_ART("car4_magic_matrix_*.png", paintMatrix);
RESGEN_ART("car4_magic_light_*.png", paintLight);
RESGEN_ART("car4_bijou_*.png", paintBijou);

} // namespace
} // namespace resgen::gameplay
