// Machine 3, the robot crawler: a domed red body with a face screen, four lamps along its top,
// two wheels and two pincer arms behind its sides. The closed-eye lid fades over the face.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kShell = rgb(0xe2483a);
const Color kScreen = rgb(0x1a2a4a);
const Color kGlow = rgb(0x5af0ff);
const Color kRim = rgb(0x3a0c08);

// The face screen, centred where the lid lands (0.5, 0.495 of the body).
constexpr double kFaceX = 66, kFaceY = 42.4;

void paintBody(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 132, 84);
    // Dome.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 70);
    cairo_line_to(cr, 4, 36);
    cairo_curve_to(cr, 8, 4, 124, 4, 128, 36);
    cairo_line_to(cr, 128, 70);
    cairo_curve_to(cr, 128, 76, 124, 78, 118, 78);
    cairo_line_to(cr, 14, 78);
    cairo_curve_to(cr, 8, 78, 4, 76, 4, 70);
    cairo_close_path(cr);
    fillLinear3(cr, 0, 6, 0, 78, lighten(kShell, 0.4), kShell, darken(kShell, 0.4));
    outline(cr, kRim, 2);
    // Standing plate on top.
    roundedRectPath(cr, 44, 2, 48, 9, 4);
    fillLinear(cr, 0, 2, 0, 11, rgb(0xf0f2f4), rgb(0x8a9098));
    outline(cr, kRim, 1.4);
    // Face screen with open eyes.
    roundedRectPath(cr, kFaceX - 24, kFaceY - 13, 48, 26, 8);
    fillSolid(cr, darken(kShell, 0.5));
    cairo_new_path(cr);
    roundedRectPath(cr, kFaceX - 22, kFaceY - 11, 44, 22, 7);
    fillSolid(cr, kScreen);
    outline(cr, kRim, 1.4);
    for (double dx : {-10.0, 10.0}) {
        ellipsePath(cr, kFaceX + dx, kFaceY, 5.5, 6.5);
        fillRadial(cr, kFaceX + dx - 1.5, kFaceY - 2, 7, rgb(0xffffff), kGlow);
        cairo_new_path(cr);
        ellipsePath(cr, kFaceX + dx + 1, kFaceY + 0.5, 2.4, 3);
        fillSolid(cr, rgb(0x0a3a5a));
        cairo_new_path(cr);
    }
    // Grille and bumper.
    roundedRectPath(cr, 16, 58, 100, 12, 4);
    fillLinear(cr, 0, 58, 0, 70, rgb(0x5a5e66), rgb(0x2a2e34));
    outline(cr, kRim, 1.3);
    for (double x = 24; x < 112; x += 8) {
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x, 68);
    }
    outline(cr, rgb(0x8a9098), 1.2);
    bolt(cr, 12, 48, 2);
    bolt(cr, 120, 48, 2);
    highlight(cr, 40, 18, 16, 3, -0.35, 0.5);
}

void paintLid(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 40, 20);
    // Covers the eyes on the screen with a happy closed look.
    roundedRectPath(cr, 0.5, 0.5, 39, 19, 6);
    fillSolid(cr, kScreen);
    cairo_new_path(cr);
    for (double cx : {10.0, 30.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, 13, 5.5, kPi * 1.1, kPi * 1.9);
        outline(cr, kGlow, 2.2);
    }
}

void paintWheel(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 30, 30);
    spokedWheel(cr, 15, 15, 14, 0.4, rgb(0x2a2a2e), rgb(0xc8ccd2), rgb(0xffc030), 3);
}

void paintLight(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 14, 14);
    ellipsePath(cr, 7, 7, 6, 6);
    fillRadial(cr, 5.5, 5.5, 7, rgb(0xffffff), rgb(0xffc020));
    outline(cr, rgb(0x6a3a00), 1.2);
}

void paintPlier(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 44, 36);
    bool closed = trailingNumber(name, 0) == 1;
    // Pivot at (11, 32.4); the arm reaches up and out to a pincer at the top right.
    limb(cr, {{11, 32}, {24, 22}, {32, 14}}, 6, rgb(0xb8c0c8), rgb(0x1e2226), 1.4);
    ellipsePath(cr, 11, 32, 3.5, 3.5);
    fillSolid(cr, rgb(0x5a6068));
    outline(cr, rgb(0x1e2226), 1.1);
    double open = closed ? 0.15 : 0.6;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 32, 14);
        cairo_rotate(cr, -0.8 + side * open);
        limb(cr, {{0, 0}, {9, 0}, {12, -side * 3.0}}, 3.5, kShell, kRim, 1.1);
        cairo_restore(cr);
    }
}

RESGEN_ART("car3_body.png", paintBody);
RESGEN_ART("car3_eye_close.png", paintLid);
RESGEN_ART("car3_wheel.png", paintWheel);
RESGEN_ART("car3_light.png", paintLight);
RESGEN_ART("car3_plier_*.png", paintPlier);

} // namespace
} // namespace resgen::gameplay
