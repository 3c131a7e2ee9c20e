// Painters of the map treasures: seven to nine small finds per map, themed like the map
// (outback, farm, polar, moonlit valley). Each is drawn in a 100-wide design space centred in
// its picture; precious finds shine, cheap ones look worn.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

// Painters work in units where the picture is 100 wide. paintTreasure applies the scale before
// calling them, so the coordinates, radii and line widths below are design units, not pixels.
constexpr double kDesignW = 100;
// The rim is centred on the shape's edge, so about 1.5 units fall inside it and 1.5 outside. On a
// picture 200 wide the scale is 2 and the rim comes out 6 pixels thick.
constexpr double kInkW = 3;
const Color kInk = rgb(0x2a1a10);
const Color kGold = rgb(0xf4c030);
const Color kSilver = rgb(0xc8d0d8);

// Fills the current path with a gradient running from (x0, y0) to (x1, y1), light to base to dark.
// Callers pass the top-left and bottom-right corners of the shape, or close to them, which puts
// the light at the top left. The path must survive the fill, because ink usually strokes the same
// path straight afterwards.
void shade(cairo_t* cr, double x0, double y0, double x1, double y1, Color base) {
    fillLinear3(cr, x0, y0, x1, y1, lighten(base, 0.45), base, darken(base, 0.35));
}

// Strokes the current path with the standard rim and uses the path up. Painters rely on this:
// after ink they start the next shape without cairo_new_path, whereas after a bare fill they have
// to clear the path themselves.
void ink(cairo_t* cr) {
    outline(cr, kInk, kInkW);
}

// A line drawing with an ink rim: the path `path` lays down is stroked wide in ink, then laid
// down again and stroked narrower in colour.
void inkedStroke(cairo_t* cr, const std::function<void()>& path, double inkWidth, Color colour,
                 double width) {
    // The first outline consumes the path, hence the second call. The rim that stays visible is
    // half the difference of the widths: 6 and 3 leave 1.5 on each side. Inking the whole drawing
    // before any colour goes down also keeps ink lines from cutting across the places where
    // strokes meet.
    path();
    outline(cr, kInk, inkWidth);
    path();
    outline(cr, colour, width);
}

// ---- map 0: outback ----

void bone(cairo_t* cr) {
    // The bone is painted in two passes. The first puts shaft and four knobs into one path, fills
    // and inks it; the second repaints each part slightly inside, covering the ink lines that
    // crossed the interior where the parts overlap.
    cairo_save(cr);
    cairo_translate(cr, 50, 45);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -30, -7, 60, 14, 6);
    for (double x : {-32.0, 32.0})
        for (double y : {-8.0, 8.0})
            ellipsePath(cr, x, y, 10, 10);
    fillSolid(cr, rgb(0xf4ecd8));
    // Cairo does not keep the path in the saved state, so the rotated silhouette is still current
    // after the restore and ink can stroke it. Only the transform goes back.
    cairo_restore(cr);
    ink(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 45);
    cairo_rotate(cr, -0.5);
    roundedRectPath(cr, -30, -7, 60, 14, 6);
    fillLinear(cr, 0, -7, 0, 7, rgb(0xfffaf0), rgb(0xd8cbb0));
    // Clears the shaft from the path, otherwise the first knob's radial fill would also repaint
    // the shaft.
    cairo_new_path(cr);
    for (double x : {-32.0, 32.0})
        for (double y : {-8.0, 8.0}) {
            // The ink reaches 1.5 inside the knob's radius of 10, so a repaint of radius 8.5 stops
            // where the rim begins. Changing kInkW means changing this radius too.
            ellipsePath(cr, x, y, 8.5, 8.5);
            fillRadial(cr, x - 2, y - 2, 10, rgb(0xfffaf0), rgb(0xd8cbb0));
            cairo_new_path(cr);
        }
    cairo_restore(cr);
}

// Radii follow r but the line widths are fixed, so a much smaller coin would look heavier. With r
// = 36 the inner ring lies at 27 and the star's points reach 16.2, with its notches at 7.2.
void coinFace(cairo_t* cr, Color metal, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    shade(cr, cx - r, cy - r, cx + r, cy + r, metal);
    ink(cr);
    ellipsePath(cr, cx, cy, r * 0.75, r * 0.75);
    outline(cr, darken(metal, 0.35), 2.5);
    starPath(cr, cx, cy, r * 0.45, r * 0.2, 5, 0);
    fillSolid(cr, darken(metal, 0.2));
    outline(cr, darken(metal, 0.45), 1.5);
    highlight(cr, cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.12, -0.6, 0.7);
}

void oldCoin(cairo_t* cr) {
    coinFace(cr, rgb(0xb8b4a8), 50, 45, 36);
}

void clayPot(cairo_t* cr) {
    std::vector<Point> pot = {{36, 8},  {64, 8},  {62, 16}, {84, 36}, {80, 70},
                              {62, 84}, {38, 84}, {20, 70}, {16, 36}, {38, 16}};
    smoothPath(cr, pot, true, 0.7);
    shade(cr, 16, 8, 84, 84, rgb(0xc8683a));
    ink(cr);
    // The lip goes on after the body is inked, hiding the top edge of the pot at y 8.
    roundedRectPath(cr, 32, 4, 36, 8, 3);
    fillSolid(cr, rgb(0xb05a30));
    ink(cr);
    // Dot painting.
    for (int i = 0; i < 11; ++i) {
        // Eleven dots at equal angles on an 18 by 14 ellipse. They are collected in one path
        // together with the centre dot and filled once after the loop.
        double a = i * 2 * kPi / 11;
        ellipsePath(cr, 50 + std::cos(a) * 18, 50 + std::sin(a) * 14, 2.6, 2.6);
    }
    ellipsePath(cr, 50, 50, 5, 5);
    fillSolid(cr, rgb(0xfff0d0));
    // The fill leaves the inner dots in the path. Without this call the next fill would recolour
    // them along with the outer ring of 18.
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        double a = i * 2 * kPi / 18;
        ellipsePath(cr, 50 + std::cos(a) * 27, 50 + std::sin(a) * 22, 1.6, 1.6);
    }
    fillSolid(cr, rgb(0xffd070));
    cairo_new_path(cr);
}

void opal(cairo_t* cr) {
    ellipsePath(cr, 50, 45, 38, 32);
    cairo_pattern_t* p = cairo_pattern_create_linear(12, 13, 88, 77);
    const uint32_t stops[] = {0xbff6ff, 0xffb0e8, 0xb0ffc0, 0x9ab8ff, 0xfff0a0, 0xbff6ff};
    // The six colours sit at offsets 0, 0.2, 0.4, 0.6, 0.8 and 1. The loop count and the divisor 5
    // both depend on the length of stops and must change with it.
    for (int i = 0; i < 6; ++i) {
        Color c = rgb(stops[i]);
        cairo_pattern_add_color_stop_rgb(p, i / 5.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    // The path is preserved so that the outline below can stroke the same ellipse.
    cairo_fill_preserve(cr);
    // Drops the reference gained on creation. The context holds its own reference while the
    // pattern is its source, so destroying it here is correct and leaving it out would leak.
    cairo_pattern_destroy(p);
    outline(cr, rgb(0x3a4a6a), kInkW);
    speckle(cr, 22, 22, 56, 46, 18, 0x0a1, withAlpha(rgb(0xffffff), 0.7), 1, 3);
    highlight(cr, 36, 28, 12, 5, -0.5, 0.85);
    sparkle(cr, 72, 24, 12, 1);
}

void ring(cairo_t* cr) {
    ellipsePath(cr, 50, 56, 30, 26);
    ellipsePath(cr, 50, 56, 21, 17);
    // With the even-odd rule the area inside both ellipses counts as outside, which leaves the
    // hole of the band open. The rule is put back to winding straight after the fill so that later
    // shapes are not affected, and ink then strokes both edges because both ellipses are still in
    // the path.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, 20, 30, 80, 82, kGold);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ink(cr);
    // Setting and ruby.
    roundedRectPath(cr, 38, 20, 24, 14, 4);
    shade(cr, 38, 20, 62, 34, kGold);
    ink(cr);
    // Starting at -kPi / 8 turns the octagon so that it has flat sides rather than corners at the
    // left, right, top and bottom. The gem is painted after the setting and overlaps its upper
    // edge.
    facetedGem(cr, ringPoints(50, 18, 13, 12, 8, -kPi / 8), {50, 18}, 0.5, rgb(0xe8203a), 2.5);
    sparkle(cr, 70, 12, 11, 1);
}

void ammonite(cairo_t* cr) {
    ellipsePath(cr, 50, 46, 38, 36);
    shade(cr, 12, 10, 88, 82, rgb(0xc8a882));
    ink(cr);
    cairo_new_path(cr);
    // A spiral of about 2.6 turns whose radius grows by 2.1 per radian, some 13 units per turn.
    // The last step is near a = 16.3, giving r of about 36.2, which still fits inside the shell's
    // horizontal radius of 38. The first cairo_line_to on an empty path acts as a move, so no
    // stray line leads into the spiral.
    for (double a = 0; a < 5.2 * kPi; a += 0.1) {
        double r = 2 + a * 2.1;
        cairo_line_to(cr, 50 + std::cos(a) * r, 46 + std::sin(a) * r * 0.95);
    }
    outline(cr, rgb(0x6a4a2a), 2.5);
    // Fourteen short ribs between the inner and outer radii, gathered into one path so that the
    // half-transparent stroke is laid down once.
    for (int i = 0; i < 14; ++i) {
        double a = 2 * kPi * i / 14;
        cairo_move_to(cr, 50 + std::cos(a) * 26, 46 + std::sin(a) * 25);
        cairo_line_to(cr, 50 + std::cos(a) * 35, 46 + std::sin(a) * 33);
    }
    outline(cr, withAlpha(rgb(0x6a4a2a), 0.6), 1.6);
}

void goldenBoomerang(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 70);
    cairo_curve_to(cr, 20, 30, 40, 12, 54, 14);
    cairo_curve_to(cr, 66, 16, 80, 40, 92, 72);
    cairo_curve_to(cr, 86, 80, 80, 78, 76, 72);
    cairo_curve_to(cr, 66, 46, 58, 34, 52, 34);
    cairo_curve_to(cr, 44, 34, 34, 48, 26, 76);
    cairo_curve_to(cr, 20, 80, 12, 78, 10, 70);
    cairo_close_path(cr);
    shade(cr, 10, 12, 92, 80, kGold);
    ink(cr);
    for (double x : {30.0, 52.0, 72.0}) {
        // The middle dot sits higher to follow the bend. The exact comparison with 52 works
        // because x is taken unchanged from the literal list.
        ellipsePath(cr, x, x == 52 ? 24 : 40, 3, 3);
        fillSolid(cr, rgb(0xc0401a));
        cairo_new_path(cr);
    }
    sparkle(cr, 60, 16, 12, 1);
}

// ---- map 1: farm ----

void pocketWatch(cairo_t* cr) {
    // The loop comes first because it reaches down to y 21, while the case starts at y 18 and has
    // to cover its lower end. This path function does not clear the path, so it depends on
    // starting with an empty one.
    inkedStroke(
        cr, [cr] { ellipsePath(cr, 50, 14, 8, 7); }, 6, kGold, 3);
    ellipsePath(cr, 50, 52, 34, 34);
    shade(cr, 16, 18, 84, 86, kGold);
    ink(cr);
    ellipsePath(cr, 50, 52, 26, 26);
    fillSolid(cr, rgb(0xfffaf0));
    outline(cr, darken(kGold, 0.4), 2);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks 30 degrees apart, each running from radius 21 to 24, just inside the dial's
        // edge at 26.
        double a = i * kPi / 6;
        cairo_move_to(cr, 50 + std::cos(a) * 21, 52 + std::sin(a) * 21);
        cairo_line_to(cr, 50 + std::cos(a) * 24, 52 + std::sin(a) * 24);
    }
    outline(cr, kInk, 1.6);
    cairo_move_to(cr, 50, 52);
    cairo_line_to(cr, 50, 36);
    cairo_move_to(cr, 50, 52);
    cairo_line_to(cr, 62, 58);
    outline(cr, kInk, 2.5);
    highlight(cr, 38, 38, 8, 3, -0.6, 0.7);
}

void oldBoot(cairo_t* cr) {
    std::vector<Point> boot = {{30, 8},  {58, 8},  {58, 50}, {84, 58}, {90, 72},
                               {86, 80}, {14, 80}, {14, 66}, {26, 56}};
    // The low tension keeps the outline close to straight segments, so heel and toe stay angular.
    // The sole is painted afterwards over the bottom edge.
    smoothPath(cr, boot, true, 0.3);
    shade(cr, 14, 8, 90, 80, rgb(0x8a5a30));
    ink(cr);
    roundedRectPath(cr, 10, 76, 82, 8, 3);
    fillSolid(cr, rgb(0x3a2a1a));
    ink(cr);
    for (double y : {22.0, 32.0, 42.0}) {
        cairo_move_to(cr, 34, y);
        cairo_line_to(cr, 54, y + 4);
    }
    outline(cr, rgb(0xe8d8b0), 2);
    ellipsePath(cr, 70, 66, 5, 3);
    fillSolid(cr, rgb(0x3a2a1a));
    cairo_new_path(cr);
}

void horseshoe(cairo_t* cr) {
    cairo_new_path(cr);
    // Angles grow clockwise on screen because y points down. The sweep from 0.85 to 2.15 pi passes
    // over the top and covers 234 degrees, leaving the opening at the bottom.
    cairo_arc(cr, 50, 52, 30, kPi * 0.85, kPi * 2.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    outline(cr, kInk, 20);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 52, 30, kPi * 0.85, kPi * 2.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, rgb(0x9aa2aa));
    // The 14 wide metal stroke over the 20 wide ink leaves a rim of 3 along both curved edges.
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // Six nail holes from 0.95 to 2.05 pi, along the centre line of the band and short of both
        // ends.
        double a = kPi * (0.95 + i * 0.22);
        ellipsePath(cr, 50 + std::cos(a) * 30, 52 + std::sin(a) * 30, 2, 2);
    }
    fillSolid(cr, rgb(0x3a3a3a));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 52, 34, kPi * 1.05, kPi * 1.6);
    outline(cr, withAlpha(rgb(0xffffff), 0.5), 2);
}

void cowBell(cairo_t* cr) {
    limb(cr, {{40, 14}, {50, 6}, {60, 14}}, 5, rgb(0x8a5a2a), kInk, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 16);
    cairo_line_to(cr, 66, 16);
    cairo_line_to(cr, 82, 74);
    cairo_line_to(cr, 18, 74);
    cairo_close_path(cr);
    shade(cr, 18, 16, 82, 74, kGold);
    ink(cr);
    ellipsePath(cr, 50, 80, 8, 6);
    shade(cr, 42, 74, 58, 86, rgb(0x8a6a2a));
    ink(cr);
    highlight(cr, 38, 40, 4, 16, 0.2, 0.6);
    sparkle(cr, 70, 22, 10, 1);
}

void milkJug(cairo_t* cr) {
    std::vector<Point> jug = {{34, 10}, {62, 10}, {60, 22}, {74, 40},
                              {74, 80}, {22, 80}, {22, 40}, {36, 22}};
    smoothPath(cr, jug, true, 0.6);
    shade(cr, 22, 10, 74, 80, rgb(0xe8dcc8));
    ink(cr);
    cairo_new_path(cr);
    // The right half of a circle, drawn in ink and again in the body colour, leaving a rim of 2 on
    // each side. The arc is open towards the body, so no line closes it there.
    cairo_arc(cr, 76, 50, 13, -kPi / 2, kPi / 2);
    outline(cr, kInk, 8);
    cairo_new_path(cr);
    cairo_arc(cr, 76, 50, 13, -kPi / 2, kPi / 2);
    outline(cr, rgb(0xe8dcc8), 4);
    roundedRectPath(cr, 22, 50, 52, 10, 2);
    fillSolid(cr, rgb(0x3a78c8));
    cairo_new_path(cr);
}

void anvil(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 22);
    cairo_line_to(cr, 92, 22);
    cairo_line_to(cr, 92, 36);
    cairo_line_to(cr, 70, 40);
    cairo_line_to(cr, 64, 62);
    cairo_line_to(cr, 80, 74);
    cairo_line_to(cr, 80, 84);
    cairo_line_to(cr, 20, 84);
    cairo_line_to(cr, 20, 74);
    cairo_line_to(cr, 36, 62);
    cairo_line_to(cr, 32, 40);
    cairo_curve_to(cr, 18, 40, 8, 34, 6, 22);
    cairo_close_path(cr);
    shade(cr, 6, 22, 92, 84, rgb(0x5a6068));
    ink(cr);
    // Rust spots come from a fixed seed argument and go on before the pale strip, which therefore
    // lies over them along the top face.
    speckle(cr, 20, 26, 60, 50, 24, 0xa4, withAlpha(rgb(0xa05a2a), 0.55), 1.2, 3.5);
    roundedRectPath(cr, 8, 22, 84, 5, 2);
    fillSolid(cr, withAlpha(rgb(0xffffff), 0.35));
    cairo_new_path(cr);
}

void chest(cairo_t* cr) {
    roundedRectPath(cr, 10, 40, 80, 42, 4);
    shade(cr, 10, 40, 90, 82, rgb(0xa8682a));
    ink(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 42);
    cairo_curve_to(cr, 10, 14, 90, 14, 90, 42);
    cairo_close_path(cr);
    shade(cr, 10, 18, 90, 42, rgb(0xb8783a));
    ink(cr);
    // Gold spilling out under the lid.
    for (int i = 0; i < 6; ++i) {
        ellipsePath(cr, 20 + i * 12, 40, 6, 4);
        shade(cr, 14 + i * 12, 36, 26 + i * 12, 44, kGold);
        outline(cr, darken(kGold, 0.5), 1.5);
    }
    // The bands cross both lid and body and come after the coins, partly hiding the first and last
    // one. The lock follows for the same layering reason.
    for (double x : {22.0, 78.0}) {
        cairo_rectangle(cr, x - 4, 20, 8, 62);
        shade(cr, x - 4, 20, x + 4, 82, kGold);
        outline(cr, darken(kGold, 0.55), 2);
    }
    roundedRectPath(cr, 42, 44, 16, 18, 3);
    shade(cr, 42, 44, 58, 62, kGold);
    ink(cr);
    ellipsePath(cr, 50, 52, 2.5, 3.5);
    fillSolid(cr, kInk);
    cairo_new_path(cr);
    sparkle(cr, 70, 30, 12, 1);
    sparkle(cr, 28, 34, 8, 0.9);
}

// ---- map 2: polar ----

void fishBones(cairo_t* cr) {
    auto spine = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 45);
        cairo_line_to(cr, 76, 45);
        // Five pairs of ribs start at x 32, 41, 50, 59 and 68 and lean 4 units towards the tail.
        for (int i = 0; i < 5; ++i) {
            double x = 32 + i * 9;
            cairo_move_to(cr, x, 45);
            cairo_line_to(cr, x + 4, 32);
            cairo_move_to(cr, x, 45);
            cairo_line_to(cr, x + 4, 58);
        }
        cairo_move_to(cr, 76, 45);
        cairo_line_to(cr, 92, 32);
        cairo_move_to(cr, 76, 45);
        cairo_line_to(cr, 92, 58);
    };
    inkedStroke(cr, spine, 7, rgb(0xf4f0e6), 3.5);
    // The head spans x 5 to 31 and is painted last to hide the start of the spine at x 22.
    ellipsePath(cr, 18, 45, 13, 11);
    shade(cr, 5, 34, 31, 56, rgb(0xf4f0e6));
    ink(cr);
    ellipsePath(cr, 15, 42, 3, 3);
    fillSolid(cr, kInk);
    cairo_new_path(cr);
}

void tusk(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 74);
    cairo_curve_to(cr, 20, 30, 60, 8, 92, 18);
    cairo_curve_to(cr, 66, 22, 40, 44, 30, 80);
    cairo_close_path(cr);
    shade(cr, 12, 10, 92, 80, rgb(0xf4ead0));
    ink(cr);
    // Each t places one short crack across the tusk, moving from the root towards the tip. For t =
    // 0.5 the line runs from (43, 44) to (50, 50).
    for (double t : {0.3, 0.5, 0.7}) {
        cairo_move_to(cr, 18 + t * 50, 70 - t * 52);
        cairo_line_to(cr, 26 + t * 48, 74 - t * 48);
    }
    outline(cr, withAlpha(rgb(0xa89a70), 0.8), 1.6);
    // The band covers the root end of the tusk, so it must stay after the body.
    roundedRectPath(cr, 8, 72, 26, 10, 4);
    fillSolid(cr, rgb(0xb8a880));
    ink(cr);
}

void compass(cairo_t* cr) {
    ellipsePath(cr, 50, 46, 38, 38);
    shade(cr, 12, 8, 88, 84, rgb(0xd08a3a));
    ink(cr);
    ellipsePath(cr, 50, 46, 30, 30);
    fillSolid(cr, rgb(0xfff8e8));
    outline(cr, darken(rgb(0xd08a3a), 0.4), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 20);
    cairo_line_to(cr, 57, 46);
    cairo_line_to(cr, 43, 46);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0xe02a2a));
    outline(cr, kInk, 1.5);
    cairo_move_to(cr, 50, 72);
    cairo_line_to(cr, 57, 46);
    cairo_line_to(cr, 43, 46);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0x4a5a6a));
    outline(cr, kInk, 1.5);
    // The pin hides the middle of the seam at y 46 where the two needle halves share their base.
    ellipsePath(cr, 50, 46, 3, 3);
    fillSolid(cr, kGold);
    cairo_new_path(cr);
    highlight(cr, 36, 30, 10, 4, -0.6, 0.6);
}

void pearlClam(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 52);
    cairo_curve_to(cr, 10, 10, 90, 10, 90, 52);
    cairo_close_path(cr);
    shade(cr, 10, 14, 90, 52, rgb(0xe89ab0));
    ink(cr);
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, 50, 52);
        // The ribs fan out from the hinge to five points under the dome. i = 1 to 5 gives heights
        // 34, 28, 22, 28 and 34, so the middle rib is the longest and the tips follow the curve of
        // the shell.
        cairo_line_to(cr, 10 + i * 13.3, 22 + std::abs(i - 3) * 6);
    }
    outline(cr, withAlpha(rgb(0x8a3a5a), 0.6), 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 56);
    cairo_curve_to(cr, 14, 86, 86, 86, 90, 56);
    cairo_close_path(cr);
    shade(cr, 10, 56, 90, 84, rgb(0xd880a0));
    ink(cr);
    // The pearl is painted after both shell halves so that it rests over the gap between them. Its
    // gradient is centred up and to the left of the pearl to match the light elsewhere.
    ellipsePath(cr, 50, 58, 15, 15);
    fillRadial(cr, 45, 53, 18, rgb(0xffffff), rgb(0xc8c8e0));
    outline(cr, rgb(0x6a6a8a), 2);
    sparkle(cr, 44, 52, 8, 1);
}

void tinCan(cairo_t* cr) {
    roundedRectPath(cr, 22, 16, 56, 66, 6);
    // Both gradient ends have the same y, so the colour changes only from left to right, which
    // makes the flat rectangle read as a cylinder.
    fillLinear3(cr, 22, 0, 78, 0, rgb(0x8a9098), rgb(0xe0e6ec), rgb(0x6a7078));
    ink(cr);
    cairo_rectangle(cr, 22, 32, 56, 30);
    fillSolid(cr, rgb(0xc84a3a));
    outline(cr, kInk, 2);
    ellipsePath(cr, 50, 47, 10, 8);
    fillSolid(cr, rgb(0xffe070));
    cairo_new_path(cr);
    ellipsePath(cr, 50, 16, 28, 6);
    fillSolid(cr, rgb(0xb8c0c8));
    ink(cr);
    // A dent.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 66);
    cairo_curve_to(cr, 66, 70, 66, 76, 60, 80);
    outline(cr, withAlpha(kInk, 0.5), 2);
}

void vikingHelmet(cairo_t* cr) {
    // side is -1 for the left horn and 1 for the right, and each x is 50 plus side times a
    // distance, which mirrors the shape. The horns come first so that the dome covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + side * 26, 50);
        cairo_curve_to(cr, 50 + side * 44, 44, 50 + side * 46, 26, 50 + side * 42, 10);
        cairo_curve_to(cr, 50 + side * 36, 28, 50 + side * 30, 36, 50 + side * 20, 38);
        cairo_close_path(cr);
        shade(cr, 4, 10, 96, 50, rgb(0xf4ead0));
        ink(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 66);
    cairo_curve_to(cr, 20, 22, 80, 22, 80, 66);
    cairo_close_path(cr);
    shade(cr, 20, 24, 80, 66, kSilver);
    ink(cr);
    roundedRectPath(cr, 16, 60, 68, 12, 4);
    shade(cr, 16, 60, 84, 72, rgb(0xc08a3a));
    ink(cr);
    // Bolts land at x 24, 36, 48, 60 and 72. The one at 48 disappears under the nose guard painted
    // next.
    for (double x = 24; x < 80; x += 12)
        bolt(cr, x, 66, 2.4);
    roundedRectPath(cr, 46, 30, 8, 44, 3);
    shade(cr, 46, 30, 54, 74, rgb(0xc08a3a));
    ink(cr);
}

void iceBlock(cairo_t* cr) {
    roundedRectPath(cr, 8, 10, 84, 72, 8);
    fillLinear(cr, 8, 10, 92, 82, rgb(0xe8f8ff), rgb(0x8ac8ec));
    outline(cr, rgb(0x3a6a9a), kInkW);
    // The frozen fish.
    cairo_save(cr);
    cairo_translate(cr, 50, 48);
    cairo_rotate(cr, -0.2);
    ellipsePath(cr, -4, 0, 24, 12);
    fillSolid(cr, withAlpha(rgb(0xf0a030), 0.75));
    // Clearing the path between the parts matters more here than with solid colours: body and tail
    // are translucent, and filling the body a second time would make it denser.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 0);
    cairo_line_to(cr, 32, -10);
    cairo_line_to(cr, 32, 10);
    cairo_close_path(cr);
    fillSolid(cr, withAlpha(rgb(0xf0a030), 0.75));
    cairo_new_path(cr);
    ellipsePath(cr, -18, -3, 2.5, 2.5);
    fillSolid(cr, withAlpha(kInk, 0.7));
    // The path outlives cairo_restore, so without this the eye would also be stroked in white with
    // the glints below.
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 16, 22);
    cairo_line_to(cr, 40, 16);
    cairo_move_to(cr, 16, 30);
    cairo_line_to(cr, 26, 27);
    outline(cr, withAlpha(rgb(0xffffff), 0.9), 3);
}

void snowCrystal(cairo_t* cr) {
    // The first pass strokes the complete crystal in dark blue at width 8, the second in pale blue
    // at width 4, leaving a rim of 2. The path is rebuilt because the stroke uses it up.
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            double a = -kPi / 2 + i * kPi / 3;
            double x1 = 50 + std::cos(a) * 38, y1 = 45 + std::sin(a) * 38;
            cairo_move_to(cr, 50, 45);
            cairo_line_to(cr, x1, y1);
            // Side twigs leave each arm at radius 19 and 28.5, one on either side, turned 0.7
            // radians (about 40 degrees) from the arm's direction.
            for (double f : {0.5, 0.75}) {
                double bx = 50 + std::cos(a) * 38 * f, by = 45 + std::sin(a) * 38 * f;
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + std::cos(a + s * 0.7) * 10,
                                  by + std::sin(a + s * 0.7) * 10);
                }
            }
        }
        if (k == 0)
            outline(cr, rgb(0x1a4a8a), 8);
        else
            outline(cr, rgb(0xbfeaff), 4);
    }
    // Starting at -kPi / 2 points the hexagon's corners along the six arms. The gem covers the
    // centre where they cross.
    facetedGem(cr, ringPoints(50, 45, 12, 12, 6, -kPi / 2), {50, 45}, 0.5, rgb(0x6ac8ff), 2);
}

void goldenAnchor(cairo_t* cr) {
    auto path = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 24);
        cairo_line_to(cr, 50, 82);
        cairo_move_to(cr, 32, 34);
        cairo_line_to(cr, 68, 34);
        // Starts the arc as a separate piece. Otherwise cairo would draw a line from the end of
        // the crossbar to the arc's first point.
        cairo_new_sub_path(cr);
        // Going through decreasing angles takes the arc from the left side through the bottom to
        // the right, since y points down. The flukes are placed afterwards near its two ends.
        cairo_arc_negative(cr, 50, 54, 30, kPi * 0.95, kPi * 0.05);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 16, 7, 0, 2 * kPi);
    };
    inkedStroke(cr, path, 14, kGold, 8);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + s * 30, 60);
        cairo_line_to(cr, 50 + s * 38, 50);
        cairo_line_to(cr, 50 + s * 24, 50);
        cairo_close_path(cr);
        fillSolid(cr, kGold);
        outline(cr, kInk, 2.5);
    }
    sparkle(cr, 64, 22, 10, 1);
}

// ---- map 3: moonlit valley ----

void crown(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 76);
    cairo_line_to(cr, 8, 26);
    cairo_line_to(cr, 30, 48);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 92, 26);
    cairo_line_to(cr, 88, 76);
    cairo_close_path(cr);
    shade(cr, 8, 14, 92, 76, kGold);
    ink(cr);
    roundedRectPath(cr, 10, 66, 80, 14, 4);
    shade(cr, 10, 66, 90, 80, darken(kGold, 0.1));
    ink(cr);
    const uint32_t gems[] = {0xe8203a, 0x2f5cff, 0x1fbf5a};
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, 28 + i * 22, 73, 5, 4);
        fillSolid(cr, rgb(gems[i]));
        outline(cr, kInk, 1.5);
    }
    for (double x : {8.0, 50.0, 92.0}) {
        // The pearls sit on the crown's points: (8, 26), (50, 14) and (92, 26). Moving a point of
        // the outline means moving its pearl as well.
        ellipsePath(cr, x, x == 50 ? 14 : 26, 5, 5);
        fillSolid(cr, rgb(0xfff0f0));
        outline(cr, kInk, 1.5);
    }
    sparkle(cr, 66, 30, 11, 1);
}

void skull(cairo_t* cr) {
    std::vector<Point> shape = {{50, 8},  {80, 18}, {88, 42}, {78, 62}, {70, 64}, {68, 82},
                                {32, 82}, {30, 64}, {22, 62}, {12, 42}, {20, 18}};
    smoothPath(cr, shape, true, 0.8);
    shade(cr, 12, 8, 88, 82, rgb(0xf0ead8));
    ink(cr);
    for (double x : {34.0, 66.0}) {
        ellipsePath(cr, x, 44, 11, 10);
        fillSolid(cr, rgb(0x2a1a2a));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, 50, 54);
    cairo_line_to(cr, 45, 64);
    cairo_line_to(cr, 55, 64);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0x2a1a2a));
    cairo_new_path(cr);
    for (double x = 38; x <= 62; x += 6) {
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x, 82);
    }
    outline(cr, kInk, 1.8);
}

void lantern(cairo_t* cr) {
    ellipsePath(cr, 50, 10, 8, 7);
    outline(cr, kInk, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 26);
    cairo_line_to(cr, 72, 26);
    cairo_line_to(cr, 62, 14);
    cairo_line_to(cr, 38, 14);
    cairo_close_path(cr);
    shade(cr, 28, 14, 72, 26, rgb(0x6a5a4a));
    ink(cr);
    roundedRectPath(cr, 32, 26, 36, 44, 4);
    // The light inner colour is centred in the glass so that it seems to glow, and the bars are
    // stroked on top of it.
    fillRadial(cr, 50, 48, 24, rgb(0xfff0b0), rgb(0xc89a40));
    ink(cr);
    for (double x : {44.0, 56.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, 70);
    }
    outline(cr, rgb(0x4a3a2a), 2.5);
    roundedRectPath(cr, 26, 70, 48, 12, 4);
    shade(cr, 26, 70, 74, 82, rgb(0x6a5a4a));
    ink(cr);
    speckle(cr, 28, 14, 44, 68, 16, 0x83, withAlpha(rgb(0xa0502a), 0.7), 1, 3);
}

void potion(cairo_t* cr) {
    roundedRectPath(cr, 40, 4, 20, 14, 3);
    fillSolid(cr, rgb(0xa87a4a));
    ink(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 16);
    cairo_line_to(cr, 58, 16);
    cairo_line_to(cr, 58, 30);
    cairo_curve_to(cr, 90, 40, 90, 86, 50, 86);
    cairo_curve_to(cr, 10, 86, 10, 40, 42, 30);
    cairo_close_path(cr);
    fillRadial(cr, 42, 50, 40, rgb(0xe8f8ff), rgb(0x9ad0e8));
    ink(cr);
    cairo_save(cr);
    // The bottle outline is laid down again because inking used it up, this time as a clip for the
    // liquid. Both copies must stay identical, or the liquid would not match the glass.
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 16);
    cairo_line_to(cr, 58, 16);
    cairo_line_to(cr, 58, 30);
    cairo_curve_to(cr, 90, 40, 90, 86, 50, 86);
    cairo_curve_to(cr, 10, 86, 10, 40, 42, 30);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The liquid is a plain rectangle from y 50 down, and the clip gives it the shape of the
    // bottle.
    cairo_rectangle(cr, 0, 50, 100, 40);
    fillLinear(cr, 0, 50, 0, 86, rgb(0xff6ae0), rgb(0x8a2ac8));
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, 36 + i * 9, 62 + (i % 2) * 8, 3, 3);
    }
    fillSolid(cr, withAlpha(rgb(0xffffff), 0.6));
    cairo_new_path(cr);
    // Removes the clip. The highlight and the sparkle are meant to be drawn without it.
    cairo_restore(cr);
    highlight(cr, 34, 46, 4, 10, 0.3, 0.7);
    sparkle(cr, 70, 36, 11, 1);
}

void scroll(cairo_t* cr) {
    roundedRectPath(cr, 20, 20, 60, 50, 2);
    fillLinear(cr, 0, 20, 0, 70, rgb(0xfff0c8), rgb(0xe0c890));
    ink(cr);
    for (double y : {32.0, 42.0, 52.0}) {
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 72, y);
    }
    outline(cr, withAlpha(rgb(0x8a5a2a), 0.7), 2);
    // The rolled ends, centred at y 18 and 72, are painted over the sheet and hide its top and
    // bottom edges at y 20 and 70.
    for (double y : {18.0, 72.0}) {
        roundedRectPath(cr, 12, y - 7, 76, 14, 7);
        fillLinear(cr, 0, y - 7, 0, y + 7, rgb(0xfff4d8), rgb(0xc8a868));
        ink(cr);
        for (double x : {8.0, 92.0}) {
            ellipsePath(cr, x, y, 5, 7);
            fillSolid(cr, rgb(0x8a4a2a));
            ink(cr);
        }
    }
    limb(cr, {{46, 60}, {50, 66}, {54, 60}}, 4, rgb(0xd02a2a), kInk, 1.2);
}

void urn(cairo_t* cr) {
    std::vector<Point> shape = {{36, 6},  {64, 6},  {60, 18}, {80, 34}, {76, 62}, {62, 76},
                                {66, 84}, {34, 84}, {38, 76}, {24, 62}, {20, 34}, {40, 18}};
    smoothPath(cr, shape, true, 0.6);
    shade(cr, 20, 6, 80, 84, kGold);
    ink(cr);
    for (int s = -1; s <= 1; s += 2) {
        auto handle = [cr, s] {
            cairo_new_path(cr);
            // The left handle takes the left half of its circle and the right handle the right
            // half, so both bulge outwards and stay open towards the body.
            cairo_arc(cr, 50 + s * 32, 30, 8, s < 0 ? kPi * 0.5 : -kPi * 0.5,
                      s < 0 ? kPi * 1.5 : kPi * 0.5);
        };
        inkedStroke(cr, handle, 7, kGold, 3.5);
    }
    roundedRectPath(cr, 24, 40, 52, 10, 3);
    fillSolid(cr, rgb(0x7a3ac8));
    outline(cr, kInk, 2);
    for (double x = 30; x < 74; x += 10) {
        starPath(cr, x, 45, 3.5, 1.5, 4, 0);
        fillSolid(cr, rgb(0xfff0a0));
        cairo_new_path(cr);
    }
    highlight(cr, 34, 28, 4, 12, 0.2, 0.6);
    sparkle(cr, 66, 18, 10, 1);
}

void dragonEgg(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 6);
    cairo_curve_to(cr, 80, 6, 88, 50, 84, 64);
    cairo_curve_to(cr, 80, 82, 64, 86, 50, 86);
    cairo_curve_to(cr, 36, 86, 20, 82, 16, 64);
    cairo_curve_to(cr, 12, 50, 20, 6, 50, 6);
    cairo_close_path(cr);
    shade(cr, 14, 6, 86, 86, rgb(0x3aa86a));
    ink(cr);
    // Scales.
    cairo_save(cr);
    // The egg outline is repeated as a clip because ink consumed the first copy. The two curves
    // have to be changed together.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 6);
    cairo_curve_to(cr, 80, 6, 88, 50, 84, 64);
    cairo_curve_to(cr, 80, 82, 64, 86, 50, 86);
    cairo_curve_to(cr, 36, 86, 20, 82, 16, 64);
    cairo_curve_to(cr, 12, 50, 20, 6, 50, 6);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 5.5, half the column spacing of 11, so the scales interlock. The
            // grid runs past the egg, up to x 96.5 in odd rows, and the clip trims the excess.
            double x = 14 + col * 11 + (row % 2) * 5.5, y = 14 + row * 10;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 6, 0, kPi);
            outline(cr, withAlpha(rgb(0x1a5a3a), 0.6), 1.6);
        }
    cairo_restore(cr);
    // A glowing crack.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 40, 46);
    cairo_line_to(cr, 48, 38);
    cairo_line_to(cr, 58, 48);
    cairo_line_to(cr, 68, 42);
    outline(cr, rgb(0xffb030), 4);
    highlight(cr, 36, 24, 10, 5, -0.5, 0.6);
}

// Maps the number in a picture's name to its painter; registerTreasures also derives the file
// names from these keys. They start at 21, 41, 61 and 81 for the four maps. The table is built on
// the first call, so it is ready even during static initialisation, and callers share it by
// reference.
const std::map<int, std::function<void(cairo_t*)>>& painters() {
    static const std::map<int, std::function<void(cairo_t*)>> table = {
        {21, bone},     {22, oldCoin},     {23, clayPot},         {24, opal},
        {25, ring},     {26, ammonite},    {27, goldenBoomerang}, {41, pocketWatch},
        {42, oldBoot},  {43, horseshoe},   {44, cowBell},         {45, milkJug},
        {46, anvil},    {47, chest},       {61, fishBones},       {62, tusk},
        {63, compass},  {64, pearlClam},   {65, tinCan},          {66, vikingHelmet},
        {67, iceBlock}, {68, snowCrystal}, {69, goldenAnchor},    {81, crown},
        {82, skull},    {83, lantern},     {84, potion},          {85, scroll},
        {86, urn},      {87, dragonEgg},
    };
    return table;
}

void paintTreasure(cairo_t* cr, double w, double h, const std::string& name) {
    // A name without a number falls back to 0, which is not a key, so nothing is drawn. Other
    // unknown numbers also leave the picture untouched.
    auto it = painters().find(trailingNumber(name, 0));
    if (it == painters().end())
        return;
    // Uniform scale from the 100-wide design; the design's 90-high content is centred.
    double s = w / kDesignW;
    cairo_scale(cr, s, s);
    // The shift comes after the scale and is therefore in design units. For a 50 by 60 picture s
    // is 0.5 and the height is 120 units, so the content moves down by 15. A picture flatter than
    // 90 units gives a negative shift and crops top and bottom equally. w must be above zero.
    cairo_translate(cr, 0, (h / s - 90) / 2);
    it->second(cr);
}

// One registration per treasure: a wildcard would also catch goods 2, 4, 6 and 8.
bool registerTreasures() {
    // Every name gets the same function, which looks up the painter again from the name when it
    // draws. A new treasure therefore needs only a new table entry.
    for (const auto& entry : painters())
        registerArt("goods_" + std::to_string(entry.first) + ".png", paintTreasure);
    return true;
}

// Initialising this constant runs the registration while the program's static objects are set up,
// without an explicit call. The value itself carries no information, as registerTreasures can only
// return true.
const bool kTreasuresRegistered = registerTreasures();

} // namespace
} // namespace resgen::gameplay
