/*
 * Draws the interface's small symbols as cairo vector shapes. Nearly all of them are placed by a
 * centre and a size s, with measures given as fractions of s, so one drawing serves a button, a
 * strip icon or a banner; pageDot takes the picture's width and height instead. propIcon chooses
 * among the file's private prop drawings and the public clockFace. Shapes are painted from back to
 * front, each built as a path, filled and then outlined, and later ones hide the unwanted parts of
 * earlier ones. The only state shared between the functions is the cairo context with its current
 * path and line settings.
 */
#include "tools/resgen/art/ui/Icons.h"

#include "tools/resgen/art/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace resgen::ui {
namespace {

using namespace paint;
constexpr double kPi = 3.14159265358979323846;

// The order matters: the fill keeps the path so that the outline can stroke it, and the outline
// uses it up. Callers begin their next shape straight after this without clearing the path.
void inkFill(cairo_t* cr, Color c, double width) {
    fillSolid(cr, c);
    outline(cr, palette::kInk, width);
}

void potion(cairo_t* cr, double cx, double cy, double s) {
    // A round flask of red strength tonic with a lightning bolt on its label.
    double r = s * 0.3, by = cy + s * 0.1;
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so the arc runs from the upper right round the bottom to
    // the upper left and leaves a 72 degree gap at the top. The two lines form the neck, and
    // closing the path joins it to the arc's start.
    cairo_arc(cr, cx, by, r, -kPi * 0.3, kPi * 1.3);
    cairo_line_to(cr, cx - s * 0.09, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.09, cy - s * 0.3);
    cairo_close_path(cr);
    fillRadial(cr, cx - r * 0.3, by - r * 0.3, r * 1.5, rgb(0xff8a7a), rgb(0xb01020));
    outline(cr, palette::kInk, s * 0.05);
    // The stopper reaches from 0.44 s to 0.30 s above the centre, ending exactly where the neck
    // does.
    roundedRectPath(cr, cx - s * 0.12, cy - s * 0.44, s * 0.24, s * 0.14, s * 0.03);
    inkFill(cr, rgb(0xb07a40), s * 0.04);
    // Six points relative to the flask's centre, by, and not to cy, so the bolt moves with the
    // flask.
    const double bolt[] = {cx + s * 0.05, by - r * 0.75, cx - s * 0.12, by + s * 0.02,
                           cx - s * 0.01, by + s * 0.02, cx - s * 0.06, by + r * 0.75,
                           cx + s * 0.13, by - s * 0.05, cx + s * 0.02, by - s * 0.05};
    polygonPath(cr, bolt, 6);
    inkFill(cr, rgb(0xffe040), s * 0.03);
    ellipsePath(cr, cx - r * 0.45, by - r * 0.45, r * 0.2, r * 0.12);
    fillSolid(cr, Color{1, 1, 1, 0.7});
    cairo_new_path(cr);
}

void clover(cairo_t* cr, double cx, double cy, double s) {
    // The stem is stroked first so that the leaves cover its upper end.
    cairo_move_to(cr, cx, cy + s * 0.05);
    cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.25, cx + s * 0.12, cy + s * 0.35, cx + s * 0.2,
                   cy + s * 0.45);
    outline(cr, rgb(0x2a6a1a), s * 0.07);
    for (int i = 0; i < 4; ++i) {
        // The leaves lie on the diagonals, at 45, 135, 225 and 315 degrees, around a point 0.05 s
        // above the centre.
        double a = kPi / 4 + i * kPi / 2;
        double lx = cx + std::cos(a) * s * 0.17, ly = cy - s * 0.05 + std::sin(a) * s * 0.17;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // The quarter turn makes the leaf's own upward direction point away from the middle. Its
        // tip at 0.16 s then reaches back almost all of the 0.17 s to the clover's centre, so the
        // four tips meet there.
        cairo_rotate(cr, a + kPi / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, s * 0.16);
        cairo_curve_to(cr, -s * 0.3, -s * 0.02, -s * 0.12, -s * 0.2, 0, -s * 0.06);
        cairo_curve_to(cr, s * 0.12, -s * 0.2, s * 0.3, -s * 0.02, 0, s * 0.16);
        cairo_close_path(cr);
        // Restoring before the fill keeps the turned path but brings back icon coordinates for the
        // gradient, so all four leaves are lit from the upper left instead of turning their light
        // with them.
        cairo_restore(cr);
        fillRadial(cr, lx - s * 0.05, ly - s * 0.05, s * 0.3, rgb(0x9af06a), rgb(0x2a9a2a));
        outline(cr, palette::kInk, s * 0.04);
    }
}

void boostDiamond(cairo_t* cr, double cx, double cy, double s) {
    // The gem sits slightly left of and below the centre to make room for the arrow at the upper
    // right, which overlaps it.
    gem(cr, cx - s * 0.05, cy + s * 0.02, s * 0.72, s * 0.6, rgb(0x3ad0ff));
    // Green "more" arrow.
    const double up[] = {cx + s * 0.28, cy - s * 0.45, cx + s * 0.47, cy - s * 0.2,  cx + s * 0.35,
                         cy - s * 0.2,  cx + s * 0.35, cy + s * 0.05, cx + s * 0.21, cy + s * 0.05,
                         cx + s * 0.21, cy - s * 0.2,  cx + s * 0.09, cy - s * 0.2};
    polygonPath(cr, up, 7);
    // The gradient ends match the arrow's top and bottom, 0.45 s above and 0.05 s below the
    // centre; move them together with the points.
    fillLinear(cr, 0, cy - s * 0.45, 0, cy + s * 0.05, rgb(0xa0ff80), rgb(0x20a020));
    outline(cr, palette::kInk, s * 0.04);
}

void bomb(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.32, by = cy + s * 0.08;
    // Cap and fuse come before the body, so the round body covers the cap's lower corner and looks
    // solid in front of it.
    roundedRectPath(cr, cx + r * 0.35, by - r * 1.2, r * 0.55, r * 0.45, r * 0.08);
    inkFill(cr, rgb(0x6a6e78), s * 0.035);
    // The fuse starts at the middle of the cap's top edge and ends just under the spark's centre.
    // Both are given in units of r from by, so they follow the body.
    cairo_move_to(cr, cx + r * 0.62, by - r * 1.2);
    cairo_curve_to(cr, cx + r * 0.7, by - r * 1.6, cx + r * 1.1, by - r * 1.5, cx + r * 1.05,
                   by - r * 1.8);
    outline(cr, rgb(0x8a6a3a), s * 0.04);
    ellipsePath(cr, cx, by, r, r);
    fillRadial(cr, cx - r * 0.35, by - r * 0.35, r * 1.4, rgb(0x6a7080), rgb(0x14161c));
    outline(cr, palette::kInk, s * 0.045);
    ellipsePath(cr, cx - r * 0.4, by - r * 0.4, r * 0.22, r * 0.14);
    fillSolid(cr, Color{1, 1, 1, 0.6});
    cairo_new_path(cr);
    // The spark goes beyond half of s: its top is about 0.64 s above cy (0.08 - 0.592 - 0.13).
    // Callers must allow for that when they choose s.
    starPath(cr, cx + r * 1.05, by - r * 1.85, s * 0.13, s * 0.05, 6, 0);
    fillRadial(cr, cx + r * 1.05, by - r * 1.85, s * 0.13, rgb(0xffffa0), rgb(0xff6a00));
    cairo_new_path(cr);
}

} // namespace

void clockFace(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.38;
    // The bells are painted first, so the clock's body covers their lower parts.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * r * 0.62, cy - r * 0.92, r * 0.25, r * 0.25);
        inkFill(cr, rgb(0xff5a3a), s * 0.035);
    }
    ellipsePath(cr, cx, cy + s * 0.03, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, rgb(0xffe880), rgb(0xe09000));
    outline(cr, palette::kInk, s * 0.05);
    ellipsePath(cr, cx, cy + s * 0.03, r * 0.78, r * 0.78);
    fillSolid(cr, rgb(0xfffdf0));
    outline(cr, withAlpha(palette::kInk, 0.6), s * 0.02);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        // Every third mark, at 12, 3, 6 and 9 o'clock, starts further in and so looks longer. The
        // marks end at 0.74 r, just inside the dial's 0.78 r. All twelve are gathered in one path
        // and stroked once after the loop.
        double inner = (i % 3 == 0) ? 0.6 : 0.68;
        cairo_move_to(cr, cx + std::cos(a) * r * inner, cy + s * 0.03 + std::sin(a) * r * inner);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.74, cy + s * 0.03 + std::sin(a) * r * 0.74);
    }
    outline(cr, palette::kInk, s * 0.025);
    // One hand points straight up, the other right and slightly down. The red hub is drawn
    // afterwards to hide the joint.
    cairo_move_to(cr, cx, cy + s * 0.03);
    cairo_line_to(cr, cx, cy + s * 0.03 - r * 0.55);
    cairo_move_to(cr, cx, cy + s * 0.03);
    cairo_line_to(cr, cx + r * 0.4, cy + s * 0.03 + r * 0.1);
    outline(cr, palette::kInk, s * 0.05);
    ellipsePath(cr, cx, cy + s * 0.03, s * 0.035, s * 0.035);
    fillSolid(cr, rgb(0xe02a2a));
    cairo_new_path(cr);
}

void propIcon(cairo_t* cr, PropIcon icon, double cx, double cy, double s) {
    // There is no default case, so an icon added to the enum draws nothing until it gets a case
    // here.
    switch (icon) {
    case PropIcon::Power:
        potion(cr, cx, cy, s);
        break;
    case PropIcon::Time:
        clockFace(cr, cx, cy, s);
        break;
    case PropIcon::Luck:
        clover(cr, cx, cy, s);
        break;
    case PropIcon::Money:
        boostDiamond(cr, cx, cy, s);
        break;
    case PropIcon::Bomb:
        bomb(cr, cx, cy, s);
        break;
    }
}

void musicNote(cairo_t* cr, double cx, double cy, double s) {
    // Heads, beam and stems overlap in one path. The path is built twice because cairo_stroke
    // clears it: the ink goes down first, then the white fill hides its inner half and the seams,
    // leaving 0.045 s of ink around the note.
    auto shape = [&]() {
        cairo_new_path(cr);
        ellipsePath(cr, cx - s * 0.2, cy + s * 0.22, s * 0.15, s * 0.11);
        ellipsePath(cr, cx + s * 0.2, cy + s * 0.14, s * 0.15, s * 0.11);
        const double beam[] = {cx - s * 0.08, cy - s * 0.3,  cx + s * 0.32, cy - s * 0.38,
                               cx + s * 0.32, cy - s * 0.26, cx - s * 0.08, cy - s * 0.18};
        polygonPath(cr, beam, 4);
        // The left stem ends level with its note head, as -0.30 s + 0.52 s = 0.22 s; the right one
        // likewise ends at 0.14 s. A new stem length must keep these sums.
        cairo_rectangle(cr, cx - s * 0.08, cy - s * 0.3, s * 0.07, s * 0.52);
        cairo_rectangle(cr, cx + s * 0.32 - s * 0.07, cy - s * 0.38, s * 0.07, s * 0.52);
    };
    shape();
    cairo_set_line_width(cr, s * 0.09);
    // The round join softens the outline's corners. It is set without a save, so it remains on the
    // caller's context.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::kInk);
    cairo_stroke(cr);
    shape();
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
}

// The symbol is text, so its shape comes from the font bannerText uses; infoMark keeps the same
// proportions so that the two look alike.
void questionMark(cairo_t* cr, double cx, double cy, double s) {
    bannerText(cr, "?", cx, cy, s * 0.8, rgb(0xffffff), palette::kInk, s * 0.05);
}

void infoMark(cairo_t* cr, double cx, double cy, double s) {
    bannerText(cr, "i", cx, cy, s * 0.8, rgb(0xffffff), palette::kInk, s * 0.05);
}

void moreDots(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i < 2 the row, giving upper left, upper right, lower left,
        // lower right. Tiles are 0.24 s wide with centres 0.3 s apart, and the outlines take up
        // most of the 0.06 s between them.
        double ox = (i % 2 == 0 ? -1 : 1) * s * 0.15, oy = (i < 2 ? -1 : 1) * s * 0.15;
        roundedRectPath(cr, cx + ox - s * 0.12, cy + oy - s * 0.12, s * 0.24, s * 0.24, s * 0.06);
        inkFill(cr, rgb(0xffffff), s * 0.045);
    }
}

void thumbStar(cairo_t* cr, double cx, double cy, double s) {
    // Draws a plain five-pointed star, lowered by 0.02 s.
    starPath(cr, cx, cy + s * 0.02, s * 0.4, s * 0.19, 5, 0);
    fillRadial(cr, cx - s * 0.1, cy - s * 0.1, s * 0.5, rgb(0xffffff), rgb(0xffe070));
    outline(cr, palette::kInk, s * 0.05);
}

void targetMark(cairo_t* cr, double cx, double cy, double s) {
    const Color rings[] = {rgb(0xe8332a), rgb(0xffffff), rgb(0xe8332a), rgb(0xffffff)};
    for (int i = 0; i < 4; ++i) {
        // Discs are painted from the largest down, each covering the middle of the one before, so
        // they appear as rings. The radii are 0.42, 0.319, 0.218 and 0.118 s; in the other order
        // the big disc would hide the rest.
        double r = s * 0.42 * (1 - i * 0.24);
        ellipsePath(cr, cx, cy, r, r);
        fillSolid(cr, rings[i]);
        outline(cr, palette::kInk, i == 0 ? s * 0.05 : s * 0.02);
    }
    ellipsePath(cr, cx, cy, s * 0.07, s * 0.07);
    fillSolid(cr, rgb(0xe8332a));
    cairo_new_path(cr);
    // The arrow's shaft is stroked wide in ink and again at half the width in brown, which leaves
    // a 0.02 s edge. It starts near the bullseye and runs to the upper right, where the blue
    // fletching covers its end.
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.42);
    outline(cr, palette::kInk, s * 0.08);
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.42);
    outline(cr, rgb(0x8a5a2a), s * 0.04);
    const double fletch[] = {cx + s * 0.36, cy - s * 0.46, cx + s * 0.48,
                             cy - s * 0.48, cx + s * 0.46, cy - s * 0.36};
    polygonPath(cr, fletch, 3);
    inkFill(cr, rgb(0x3ab0ff), s * 0.025);
}

void pauseBars(cairo_t* cr, double cx, double cy, double s) {
    for (double side : {-1.0, 1.0}) {
        // The bars' inner edges are 0.1 s apart. The outlines take half of that, so a much thicker
        // one would close the gap.
        roundedRectPath(cr, cx + side * s * 0.13 - s * 0.08, cy - s * 0.22, s * 0.16, s * 0.44,
                        s * 0.05);
        inkFill(cr, rgb(0xffffff), s * 0.05);
    }
}

void homeHouse(cairo_t* cr, double cx, double cy, double s) {
    // The points run clockwise from the roof's peak. The eaves reach 0.34 s to the side and the
    // walls 0.24 s, so the roof overhangs by 0.1 s.
    const double house[] = {cx,
                            cy - s * 0.34,
                            cx + s * 0.34,
                            cy - s * 0.02,
                            cx + s * 0.24,
                            cy - s * 0.02,
                            cx + s * 0.24,
                            cy + s * 0.3,
                            cx - s * 0.24,
                            cy + s * 0.3,
                            cx - s * 0.24,
                            cy - s * 0.02,
                            cx - s * 0.34,
                            cy - s * 0.02};
    polygonPath(cr, house, 7);
    inkFill(cr, rgb(0xffffff), s * 0.05);
    // The door ends at 0.08 s + 0.22 s = 0.3 s, level with the bottom of the walls.
    roundedRectPath(cr, cx - s * 0.07, cy + s * 0.08, s * 0.14, s * 0.22, s * 0.03);
    inkFill(cr, rgb(0xd07a30), s * 0.03);
}

void restartArrow(cairo_t* cr, double cx, double cy, double s) {
    auto arc = [&]() {
        cairo_new_path(cr);
        // The arc covers 306 degrees and leaves a 54 degree opening centred at the top. Clearing
        // the path first matters, since cairo_arc would otherwise draw a line from the current
        // point to its start.
        cairo_arc(cr, cx, cy, s * 0.26, -kPi * 0.35, kPi * 1.35);
    };
    arc();
    outline(cr, palette::kInk, s * 0.18);
    arc();
    outline(cr, rgb(0xffffff), s * 0.1);
    // The arrowhead sits on the arc's starting point, worked out from the same angle and radius.
    // Changing either in the arc needs the same change here.
    double ax = cx + std::cos(-kPi * 0.35) * s * 0.26, ay = cy + std::sin(-kPi * 0.35) * s * 0.26;
    const double head[] = {ax - s * 0.16, ay - s * 0.06, ax + s * 0.12,
                           ay - s * 0.14, ax + s * 0.04, ay + s * 0.16};
    polygonPath(cr, head, 3);
    inkFill(cr, rgb(0xffffff), s * 0.04);
}

void playArrow(cairo_t* cr, double cx, double cy, double s) {
    // The triangle reaches further right (0.3 s) than left (0.18 s), which puts its centre of mass
    // close to cx, so it looks centred in a round button.
    const double tri[] = {cx - s * 0.18, cy - s * 0.3, cx + s * 0.3, cy,
                          cx - s * 0.18, cy + s * 0.3};
    polygonPath(cr, tri, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    inkFill(cr, rgb(0xffffff), s * 0.06);
}

// Mood 0 gives round eyes and a smile; any other value gives slanted brows and no smile. Face
// measures are fractions of the head radius r and start from fy, which lies below cy to leave room
// for the helmet. The helmet comes last because it has to cover the forehead.
void minerHead(cairo_t* cr, double cx, double cy, double s, int mood) {
    double r = s * 0.34, fy = cy + s * 0.08;
    // Face.
    ellipsePath(cr, cx, fy, r, r * 0.95);
    fillRadial(cr, cx - r * 0.3, fy - r * 0.3, r * 1.5, rgb(0xffd9b0), rgb(0xe8a070));
    outline(cr, palette::kInk, s * 0.03);
    // Ears.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * r * 0.98, fy + r * 0.05, r * 0.16, r * 0.2);
        fillSolid(cr, rgb(0xf0b080));
        outline(cr, palette::kInk, s * 0.025);
    }
    // Eyes.
    for (double side : {-1.0, 1.0}) {
        double ex = cx + side * r * 0.36, ey = fy - r * 0.05;
        if (mood == 0) {
            ellipsePath(cr, ex, ey, r * 0.1, r * 0.14);
            fillSolid(cr, palette::kInk);
            cairo_new_path(cr);
            ellipsePath(cr, ex - r * 0.03, ey - r * 0.05, r * 0.035, r * 0.035);
            fillSolid(cr, rgb(0xffffff));
            cairo_new_path(cr);
        } else {
            // The side factor mirrors the slant so that both brows drop towards the nose. For side
            // -1 the line goes from 0.14 r above ey at the outer end to 0.10 r below it at the
            // inner end; for side 1 it runs the other way.
            cairo_move_to(cr, ex - r * 0.14, ey - r * 0.12 * side * -1 - r * 0.02);
            cairo_line_to(cr, ex + r * 0.14, ey + r * 0.12 * side * -1 - r * 0.02);
            outline(cr, palette::kInk, s * 0.03);
            ellipsePath(cr, ex, ey + r * 0.06, r * 0.08, r * 0.1);
            fillSolid(cr, palette::kInk);
            cairo_new_path(cr);
        }
    }
    // Nose and moustache.
    ellipsePath(cr, cx, fy + r * 0.15, r * 0.17, r * 0.14);
    fillSolid(cr, rgb(0xf09a70));
    outline(cr, palette::kInk, s * 0.025);
    // The moustache is one closed shape: from the middle out to the left tip along the top, back
    // underneath, then the mirror image on the right.
    cairo_move_to(cr, cx, fy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.2, fy + r * 0.22, cx - r * 0.5, fy + r * 0.28, cx - r * 0.6,
                   fy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.4, fy + r * 0.5, cx - r * 0.15, fy + r * 0.45, cx, fy + r * 0.38);
    cairo_curve_to(cr, cx + r * 0.15, fy + r * 0.45, cx + r * 0.4, fy + r * 0.5, cx + r * 0.6,
                   fy + r * 0.45);
    cairo_curve_to(cr, cx + r * 0.5, fy + r * 0.28, cx + r * 0.2, fy + r * 0.22, cx, fy + r * 0.3);
    cairo_close_path(cr);
    inkFill(cr, rgb(0x6a3a1a), s * 0.02);
    if (mood == 0) {
        cairo_new_path(cr);
        // With y growing downwards these angles cover the lower part of the circle, so the arc
        // curves up at its ends into a smile under the moustache.
        cairo_arc(cr, cx, fy + r * 0.5, r * 0.22, kPi * 0.15, kPi * 0.85);
        outline(cr, palette::kInk, s * 0.03);
    }
    // Helmet with its lamp.
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half circle on screen. Closing it draws the flat lower edge at
    // fy - 0.25 r, which the brim drawn next covers.
    cairo_arc(cr, cx, fy - r * 0.25, r * 1.02, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillLinear(cr, 0, fy - r * 1.3, 0, fy - r * 0.25, rgb(0xffe060), rgb(0xe89a00));
    outline(cr, palette::kInk, s * 0.035);
    roundedRectPath(cr, cx - r * 1.2, fy - r * 0.35, r * 2.4, r * 0.2, r * 0.1);
    inkFill(cr, rgb(0xd08000), s * 0.03);
    ellipsePath(cr, cx, fy - r * 0.85, r * 0.26, r * 0.24);
    fillRadial(cr, cx - r * 0.08, fy - r * 0.9, r * 0.3, rgb(0xffffff), rgb(0x9ad8ff));
    outline(cr, palette::kInk, s * 0.03);
    // The path is cleared so that the glint's arc is not joined to anything left from before.
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.35, fy - r * 0.8, r * 0.45, kPi * 1.1, kPi * 1.4);
    outline(cr, Color{1, 1, 1, 0.6}, s * 0.03);
}

void moneyBag(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.26);
    // The two curves mirror each other about cx, meeting at the bottom, and the opening at the top
    // is 0.2 s wide.
    cairo_curve_to(cr, cx - s * 0.5, cy - s * 0.05, cx - s * 0.45, cy + s * 0.42, cx,
                   cy + s * 0.42);
    cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.42, cx + s * 0.5, cy - s * 0.05, cx + s * 0.1,
                   cy - s * 0.26);
    cairo_close_path(cr);
    fillRadial(cr, cx - s * 0.1, cy, s * 0.5, rgb(0xe8b870), rgb(0x9a6028));
    outline(cr, palette::kInk, s * 0.04);
    // The flared mouth shares its lower two points with the top of the sack, so the two parts meet
    // without a gap. It is painted second to cover the sack's upper outline.
    const double top[] = {cx - s * 0.1, cy - s * 0.26, cx - s * 0.2, cy - s * 0.42,
                          cx + s * 0.2, cy - s * 0.42, cx + s * 0.1, cy - s * 0.26};
    polygonPath(cr, top, 4);
    inkFill(cr, rgb(0xc88a48), s * 0.035);
    bannerText(cr, "$", cx, cy + s * 0.1, s * 0.38, palette::kGold, palette::kInk, s * 0.03);
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
    for (double side : {-1.0, 1.0}) {
        // Each handle is a full ring, stroked in ink and then narrower in gold. The cup painted
        // afterwards hides the inner part, so they look like handles attached to its sides.
        ellipsePath(cr, cx + side * s * 0.28, cy - s * 0.15, s * 0.14, s * 0.14);
        outline(cr, palette::kInk, s * 0.07);
        ellipsePath(cr, cx + side * s * 0.28, cy - s * 0.15, s * 0.14, s * 0.14);
        outline(cr, palette::kGold, s * 0.04);
    }
    cairo_new_path(cr);
    // The outline runs along the rim, down the right side to the stem, across its foot and up the
    // left side as a mirror image. The stem ends at 0.27 s, where the base begins.
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.05, cx + s * 0.1, cy + s * 0.12, cx + s * 0.06,
                   cy + s * 0.15);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.27);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.27);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.15);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.12, cx - s * 0.3, cy + s * 0.05, cx - s * 0.3,
                   cy - s * 0.35);
    cairo_close_path(cr);
    fillLinear(cr, cx - s * 0.3, 0, cx + s * 0.3, 0, rgb(0xfff3a0), rgb(0xd08a00));
    outline(cr, palette::kInk, s * 0.035);
    roundedRectPath(cr, cx - s * 0.2, cy + s * 0.27, s * 0.4, s * 0.14, s * 0.03);
    inkFill(cr, rgb(0x8a4a20), s * 0.03);
    starPath(cr, cx, cy - s * 0.15, s * 0.12, s * 0.055, 5, 0);
    inkFill(cr, rgb(0xfffbe0), s * 0.015);
}

// Both states use the same radius and outline and differ only in colour, so a row of dots does not
// shift when the current page changes. The outline is a fixed 2 units and does not scale with the
// picture.
void pageDot(cairo_t* cr, double w, double h, bool current) {
    double r = std::min(w, h) * 0.4;
    ellipsePath(cr, w / 2, h / 2, r, r);
    if (current)
        fillRadial(cr, w / 2 - r * 0.3, h / 2 - r * 0.3, r * 1.4, rgb(0xfff3a0), rgb(0xe09000));
    else
        fillRadial(cr, w / 2 - r * 0.3, h / 2 - r * 0.3, r * 1.4, rgb(0x9a8a7a), rgb(0x4a3a2a));
    outline(cr, palette::kInk, 2);
}

} // namespace resgen::ui
