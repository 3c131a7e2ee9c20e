// Machine 2, the windmill cart: a green cabin on wheels with a spinning pinwheel, a flower
// hub cap and a blinking eye-lamp at the front.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kCabin = rgb(0x4cc06a);
const Color kRoof = rgb(0xf2a23a);
const Color kRim = rgb(0x143a1c);

void paintBody(cairo_t* cr, double w, double h, const std::string&) {
    // Coordinates below belong to a 123 by 71 design. The wheels come first because the cabin and
    // skirt are meant to cover their tops.
    fitDesign(cr, w, h, 123, 71);
    // Wheels.
    for (double x : {30.0, 62.0, 96.0})
        spokedWheel(cr, x, 61, 9, x * 0.07, rgb(0x3a2a20), rgb(0xf0d070), rgb(0xe04a2a), 3);
    // Mast of the pinwheel at (23, 23).
    limb(cr, {{23, 23}, {23, 52}}, 5, rgb(0xa0663a), rgb(0x3a200c), 1.2);
    // Cabin.
    std::vector<Point> cabin = {{8, 24},   {50, 8},   {100, 6}, {118, 18},
                                {120, 52}, {112, 58}, {14, 58}, {6, 50}};
    smoothPath(cr, cabin, true, 0.4);
    fillLinear3(cr, 0, 6, 0, 58, lighten(kCabin, 0.35), kCabin, darken(kCabin, 0.35));
    outline(cr, kRim, 1.8);
    // Roof deck where the miner stands.
    roundedRectPath(cr, 44, 0, 62, 10, 4);
    fillLinear(cr, 0, 0, 0, 10, lighten(kRoof, 0.3), darken(kRoof, 0.2));
    outline(cr, rgb(0x5a2a00), 1.5);
    // Windows and door.
    roundedRectPath(cr, 30, 22, 22, 16, 4);
    roundedRectPath(cr, 60, 22, 22, 16, 4);
    // Both windows are in one path and share a vertical gradient, so they get identical shading
    // from a single fill.
    fillLinear(cr, 0, 22, 0, 38, rgb(0xe6fbff), rgb(0x8acde8));
    outline(cr, kRim, 1.3);
    // Each glint starts four units in from its window's left edge (34 in the window at 30, 64 in
    // the one at 60), so it has to move along with the window.
    cairo_move_to(cr, 34, 34);
    cairo_line_to(cr, 40, 26);
    cairo_move_to(cr, 64, 34);
    cairo_line_to(cr, 70, 26);
    outline(cr, withAlpha(rgb(0xffffff), 0.8), 1.2);
    roundedRectPath(cr, 90, 26, 16, 28, 3);
    fillLinear(cr, 0, 26, 0, 54, rgb(0xc88a4a), rgb(0x8a5020));
    outline(cr, kRim, 1.3);
    ellipsePath(cr, 102, 41, 1.5, 1.5);
    fillSolid(cr, rgb(0xffe070));
    // The door knob has no outline, so its path is dropped here. Otherwise it would be filled and
    // stroked again with the eye socket.
    cairo_new_path(cr);
    // Eye socket for the lamp at (112, 13).
    ellipsePath(cr, 112, 13, 11, 9);
    // The socket's radii of 11 and 9 are two units larger than those of the eyeball in paintEye,
    // which leaves a dark ring around the eye when both are shown at the same scale.
    fillSolid(cr, darken(kCabin, 0.45));
    outline(cr, kRim, 1.4);
    // Skirt and pulley.
    roundedRectPath(cr, 8, 48, 112, 7, 3);
    fillSolid(cr, darken(kCabin, 0.3));
    outline(cr, kRim, 1.2);
    // The pulley housing is painted over the skirt, and both end at y = 55 (42 + 13 and 48 + 7).
    roundedRectPath(cr, 67, 42, 14, 13, 3);
    fillSolid(cr, rgb(0x2a3a2a));
    outline(cr, kRim, 1.1);
    highlight(cr, 62, 12, 26, 1.6, -0.04, 0.5);
}

void paintWindWheel(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 44, 44);
    const uint32_t blades[] = {0xff4a4a, 0xffd23a, 0x4aa8ff, 0x8ae04a, 0xff8ad8, 0xffa030};
    for (int i = 0; i < 6; ++i) {
        // Six blades at 60 degree steps close the circle. Each turn is wrapped in save and
        // restore, so the angles do not add up from blade to blade.
        double a = i * kPi / 3;
        cairo_save(cr);
        cairo_translate(cr, 22, 22);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, -4, 18, -8, 21, -2);
        cairo_curve_to(cr, 18, 2, 8, 3, 0, 0);
        // The gradient is set while the blade is rotated, so the light edge turns with the blade
        // instead of staying at the top of the picture.
        fillLinear(cr, 0, -8, 0, 3, lighten(rgb(blades[i]), 0.35), rgb(blades[i]));
        outline(cr, rgb(0x2a1a10), 1.2);
        cairo_restore(cr);
    }
}

void paintFlower(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 16, 16);
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the others follow at 72 degrees. A petal reaches
        // 4.4 + 3.2 = 7.6 units from the centre, just inside the half width of 8.
        double a = -kPi / 2 + i * 2 * kPi / 5;
        ellipsePath(cr, 8 + std::cos(a) * 4.4, 8 + std::sin(a) * 4.4, 3.2, 3.2);
    }
    fillSolid(cr, rgb(0xffffff));
    outline(cr, rgb(0x6a4a5a), 1);
    ellipsePath(cr, 8, 8, 3, 3);
    fillRadial(cr, 7, 7, 3.5, rgb(0xfff0a0), rgb(0xf0a020));
    outline(cr, rgb(0x6a4a10), 0.9);
}

void paintEye(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 20, 16);
    // Only a trailing number of 1 gives the closed eye; other numbers paint it open.
    bool closed = trailingNumber(name, 0) == 1;
    // Both states start from this same ellipse, so the lid covers exactly the area of the open
    // eye.
    ellipsePath(cr, 10, 8, 9, 7);
    if (closed) {
        fillLinear(cr, 0, 1, 0, 15, lighten(kCabin, 0.2), darken(kCabin, 0.2));
        outline(cr, kRim, 1.3);
        cairo_new_path(cr);
        // With y growing downwards, the arc from 36 to 144 degrees is the lower part of the
        // circle, so the lid line sags to y = 11.
        cairo_arc(cr, 10, 5, 6, kPi * 0.2, kPi * 0.8);
        outline(cr, kRim, 1.4);
        return;
    }
    fillSolid(cr, rgb(0xffffff));
    outline(cr, kRim, 1.3);
    // Iris and pupil sit right of the eyeball's centre at x = 10, which makes the eye look to the
    // right.
    ellipsePath(cr, 12, 8.5, 4.2, 4.6);
    fillRadial(cr, 11, 7.5, 5, rgb(0x6ad0ff), rgb(0x1a5aa0));
    cairo_new_path(cr);
    ellipsePath(cr, 12.3, 8.7, 2, 2.2);
    fillSolid(cr, rgb(0x0a1420));
    cairo_new_path(cr);
    ellipsePath(cr, 10.8, 7, 1.2, 1.2);
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
}

RESGEN_ART("car2_body.png", paintBody);
RESGEN_ART("car2_windWheel.png", paintWindWheel);
RESGEN_ART("car2_flower.png", paintFlower);
RESGEN_ART("car2_eye_*.png", paintEye);

} // namespace
} // namespace resgen::gameplay
