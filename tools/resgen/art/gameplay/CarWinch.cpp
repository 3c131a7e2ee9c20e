// Machine 0, the wooden winch cart: body, swinging chain behind it and a hanging lantern.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

const Color kWood = rgb(0xb9803f);
const Color kWoodDark = rgb(0x7a4a1e);
const Color kRim = rgb(0x3a200c);
const Color kIron = rgb(0x6a7078);

// Paints one board: a gradient from light at the top to dark at the bottom, a rim, then two grain
// strokes. The strokes sit at fractions of w and h, so the grain stretches with the board when its
// size changes.
void plank(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 2);
    fillLinear(cr, 0, y, 0, y + h, lighten(kWood, 0.2), darken(kWood, 0.15));
    outline(cr, kRim, 1.3);
    cairo_move_to(cr, x + w * 0.12, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.35, y + h * 0.5);
    cairo_move_to(cr, x + w * 0.6, y + h * 0.6);
    cairo_line_to(cr, x + w * 0.85, y + h * 0.55);
    outline(cr, withAlpha(kWoodDark, 0.6), 0.7);
}

void paintBody(cairo_t* cr, double w, double h, const std::string&) {
    // From here on, coordinates are units of a 130 by 70 design, not pixels. Parts are painted
    // back to front, so reordering the blocks changes what covers what.
    fitDesign(cr, w, h, 130, 70);
    // Lamp post at the right end, holding the lantern's hook at the top right corner.
    roundedRectPath(cr, 114, 1, 7, 12, 2);
    // The gradient runs sideways over exactly the post's width, 114 to 121, which makes the flat
    // rectangle look round.
    fillLinear(cr, 114, 0, 121, 0, lighten(kWood, 0.15), darken(kWood, 0.25));
    outline(cr, kRim, 1.2);
    limb(cr, {{117, 3}, {124, 3}, {124, 6}}, 2.2, kIron, kRim, 0.8);
    // Wheels.
    spokedWheel(cr, 24, 59, 10.5, 0.3, rgb(0x3a3430), rgb(0xa0a6ae), rgb(0xd0a040), 3);
    // The second wheel gets a different angle, 0.9 against 0.3, so the two do not look like
    // copies. Both are painted before the box, which hides their upper parts down to y = 58.
    spokedWheel(cr, 106, 59, 10.5, 0.9, rgb(0x3a3430), rgb(0xa0a6ae), rgb(0xd0a040), 3);
    // Box of planks with iron corner bands.
    roundedRectPath(cr, 9, 12, 112, 46, 4);
    // This dark backing stays visible as a one-unit edge at the left, right and top, because the
    // planks start at (10, 13) inside a box that starts at (9, 12).
    fillSolid(cr, kWoodDark);
    outline(cr, kRim, 1.6);
    // The three planks stack without gaps: 13 + 15 = 28, 28 + 15 = 43, and 43 + 15 = 58, the
    // bottom of the box.
    plank(cr, 10, 13, 110, 15);
    plank(cr, 10, 28, 110, 15);
    plank(cr, 10, 43, 110, 15);
    // Both bands sit three units in from the box's sides: 12 to 20 on the left and 110 to 118 on
    // the right, in a box spanning 9 to 121.
    for (double x : {12.0, 110.0}) {
        roundedRectPath(cr, x, 12, 8, 46, 1.5);
        fillLinear(cr, x, 0, x + 8, 0, lighten(kIron, 0.3), darken(kIron, 0.3));
        outline(cr, kRim, 1.1);
        bolt(cr, x + 4, 19, 1.6);
        bolt(cr, x + 4, 51, 1.6);
    }
    // Deck the miner stands on.
    roundedRectPath(cr, 3, 4, 124, 10, 3);
    fillLinear(cr, 0, 4, 0, 14, lighten(kWood, 0.35), darken(kWood, 0.1));
    outline(cr, kRim, 1.6);
    // Seams fall at x = 18, 40, 62, 84 and 106. They are collected in one path and stroked
    // together after the loop.
    for (double x = 18; x < 125; x += 22) {
        cairo_move_to(cr, x, 5);
        cairo_line_to(cr, x, 13);
    }
    outline(cr, withAlpha(kRim, 0.5), 0.8);
    // Winch gear and the pulley the rope runs over.
    starPath(cr, 35, 35, 12, 9.5, 10, 0);
    fillRadial(cr, 33, 33, 13, rgb(0xe8eaec), kIron);
    outline(cr, kRim, 1.3);
    ellipsePath(cr, 35, 35, 4, 4);
    fillSolid(cr, rgb(0xd8a040));
    outline(cr, kRim, 1);
    roundedRectPath(cr, 50, 33, 17, 25, 3);
    fillSolid(cr, darken(kWoodDark, 0.35));
    outline(cr, kRim, 1.2);
    // The pulley wheel is centred across the dark slot (50 + 17 / 2 = 58.5) and must follow the
    // slot if that moves.
    spokedWheel(cr, 58.5, 46, 7, 0.4, rgb(0x5a5450), rgb(0xc8ccd0), rgb(0xe0b040), 2);
    roundedRectPath(cr, 80, 24, 22, 14, 2);
    fillLinear(cr, 0, 24, 0, 38, rgb(0xd8c8a0), rgb(0xa89870));
    outline(cr, kRim, 1.1);
    cairo_move_to(cr, 84, 29);
    cairo_line_to(cr, 98, 29);
    cairo_move_to(cr, 84, 33);
    cairo_line_to(cr, 94, 33);
    outline(cr, withAlpha(kRim, 0.6), 1);
    highlight(cr, 40, 7, 22, 1.4, 0, 0.45);
}

void paintChain(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 14, 64);
    const double swings[] = {-0.09, -0.03, 0.03, 0.09};
    // The clamp keeps the table lookup in range, so a frame number above 3 repeats the last pose.
    // A negative angle swings the hanging end to the right, a positive one to the left.
    double a = swings[std::clamp(trailingNumber(name, 0), 0, 3)];
    cairo_save(cr);
    // The origin moves to the top centre first, so the rotation turns the chain about its hanging
    // point. Everything after this is drawn around x = 0.
    cairo_translate(cr, 7, 0);
    cairo_rotate(cr, a);
    for (int i = 0; i < 7; ++i) {
        double y = 3 + i * 7.2;
        // Even steps are links seen from the front, odd steps links seen edge-on. The first ring
        // ends at y = 10.6 and the next bar starts at 9.2, so neighbours overlap and the chain has
        // no gaps.
        if (i % 2 == 0) {
            ellipsePath(cr, 0, y + 3, 3.2, 4.6);
            ellipsePath(cr, 0, y + 3, 1.3, 2.8);
            // Both ellipses are in one path, and the even-odd rule leaves the inner one open as
            // the link's hole. The winding rule is restored below so that later shapes fill
            // normally.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            fillLinear(cr, -3, 0, 3, 0, rgb(0xd0d4d8), rgb(0x555a60));
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            outline(cr, rgb(0x202428), 0.9);
        } else {
            roundedRectPath(cr, -1.1, y - 1, 2.2, 8.5, 1.1);
            fillSolid(cr, rgb(0x7a8088));
            outline(cr, rgb(0x202428), 0.8);
        }
    }
    // A small weight at the end.
    roundedRectPath(cr, -5, 53, 10, 9, 2.5);
    fillLinear(cr, -5, 0, 5, 0, rgb(0xc8ccd2), rgb(0x4a5056));
    outline(cr, rgb(0x202428), 1.1);
    cairo_restore(cr);
}

void paintLamp(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, 26, 34);
    // One clamped frame number picks both the swing and the brightness, so the two tables must
    // keep the same length.
    int frame = std::clamp(trailingNumber(name, 0), 0, 3);
    const double swings[] = {-0.07, -0.02, 0.03, 0.08};
    const double glow[] = {0.55, 0.8, 1.0, 0.7};
    cairo_save(cr);
    cairo_translate(cr, 13, 0);
    cairo_rotate(cr, swings[frame]);
    // Hanger and cap.
    ellipsePath(cr, 0, 3, 2.6, 2.6);
    outline(cr, rgb(0x2a2420), 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 10);
    cairo_line_to(cr, 6, 10);
    cairo_line_to(cr, 3, 5.5);
    cairo_line_to(cr, -3, 5.5);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0x4a4440));
    outline(cr, rgb(0x1a1614), 1.1);
    // Glow.
    ellipsePath(cr, 0, 20, 12, 12);
    // The halo fades to zero alpha at its radius and so has no visible edge. It is painted before
    // the glass, which then stays crisp on top.
    fillRadial(cr, 0, 20, 12, withAlpha(rgb(0xffe080), 0.55 * glow[frame]),
               withAlpha(rgb(0xffb020), 0));
    cairo_new_path(cr);
    // Glass with flame.
    roundedRectPath(cr, -6, 10, 12, 16, 3);
    fillRadial(cr, 0, 19, 9, rgb(0xfff6c0), rgb(0xffb030));
    outline(cr, rgb(0x1a1614), 1.2);
    // The flame grows with the glow: 0.55 gives a height of 5.375 and a tip at y = 16.625, while
    // 1.0 gives 6.5 and a tip at 15.5. Its foot stays at y = 23.
    double fh = 4 + 2.5 * glow[frame];
    cairo_move_to(cr, 0, 22 - fh);
    cairo_curve_to(cr, 3, 19, 2.5, 23, 0, 23);
    cairo_curve_to(cr, -2.5, 23, -3, 19, 0, 22 - fh);
    fillSolid(cr, rgb(0xff6a10));
    cairo_new_path(cr);
    // Bars and base.
    cairo_move_to(cr, -2, 10);
    cairo_line_to(cr, -2, 26);
    cairo_move_to(cr, 2, 10);
    cairo_line_to(cr, 2, 26);
    outline(cr, withAlpha(rgb(0x2a2420), 0.7), 0.8);
    roundedRectPath(cr, -7, 25, 14, 5, 2);
    fillSolid(cr, rgb(0x4a4440));
    outline(cr, rgb(0x1a1614), 1.1);
    cairo_restore(cr);
}

RESGEN_ART("car0_body.png", paintBody);
RESGEN_ART("car0_chain_*.png", paintChain);
RESGEN_ART("car0_lamp_*.png", paintLamp);

} // namespace
} // namespace resgen::gameplay
