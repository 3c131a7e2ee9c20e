/*
 * Draws four animals as layered vector shapes, each in fixed design units that the caller scales
 * to the picture. drawAnimal hands the pose to one painter, which turns its phase, caught frame
 * and cheer into angles and offsets, mostly through swing and raised. The painters work from back
 * to front, so the order of their blocks decides what covers what. Moving parts are drawn around
 * their own pivot between a cairo_save and a cairo_restore, and nothing is kept between calls.
 */
#include "tools/resgen/art/gameplay/Animals.h"

#include "tools/resgen/art/gameplay/Gems.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>

namespace resgen::gameplay {
namespace {

using namespace paint;

constexpr int kCarriedDiamond = 142;
const Color kInk = rgb(0x2a1a10);

// A diamond held by an animal, centred at (cx, cy).
void heldDiamond(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The gem's box is size wide and 0.9 * size high, so half of each is taken off to put its
    // middle on the pivot. For size 20 that is a shift of -10, -9.
    cairo_translate(cr, -size / 2, -size * 0.45);
    drawDiamond(cr, kCarriedDiamond, size, size * 0.9);
    cairo_restore(cr);
}

// Eyes of a side-on head looking left; caught animals stare wide with tiny pupils.
void sideEye(cairo_t* cr, double cx, double cy, double r, bool caught, int frame) {
    // Odd caught frames show a cross in place of the open eye, so the eyes blink between the two
    // as the frames advance: with three frames, only frame 1 is crossed.
    if (caught && frame % 2 == 1) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy - r);
        cairo_line_to(cr, cx + r, cy + r);
        cairo_move_to(cr, cx + r, cy - r);
        cairo_line_to(cr, cx - r, cy + r);
        outline(cr, kInk, std::max(1.0, r * 0.45));
        return;
    }
    eye(cr, cx, cy, r, caught ? 0 : -0.6, caught ? -0.2 : 0.1);
}

// A wave from -1 to 1 that repeats whenever phase grows by 1. The offset is a fraction of the
// cycle: 0.5 gives the opposite movement, so at phase 0.25 offsets 0 and 0.5 return 1 and -1.
double swing(double phase, double offset) {
    return std::sin(2 * kPi * (phase + offset));
}

// 0 at the start of a one-off cycle, 1 half-way through.
double raised(double phase) {
    // It is back at 0 when phase reaches 1, so a cheer starts and ends at rest; at 0.25 it is 0.5.
    return 0.5 - 0.5 * std::cos(2 * kPi * phase);
}

// Kangaroo, 84 x 96: hops through its cycle, tail for balance.
void kangaroo(cairo_t* cr, const AnimalPose& p) {
    const Color fur = rgb(0xd8985a), belly = rgb(0xf4d6a8), rim = rgb(0x5a2e10);
    // Half a sine wave: for phases from 0 to 1 it rises from 0 to 1 at mid-cycle and falls back
    // without going negative, which makes one hop per cycle.
    double hop = p.caught ? 0 : std::sin(kPi * p.phase);
    // A cheer of zero or more means the animal is cheering, and a negative one that it is not. The
    // same test is used throughout the painters.
    double lift = p.cheer >= 0 ? 10 * raised(p.cheer) : 11 * hop;
    // Caught legs thrash around the half-way position: frames 0, 1 and 2 give 0.5, about 0.85 and
    // about 0.15.
    double legOut = p.caught ? 0.5 + 0.4 * swing(p.caughtFrame / 3.0, 0) : hop;
    cairo_save(cr);
    // Scaled about the feet so that the ears stay inside the picture at the top of a hop.
    cairo_translate(cr, 42, 95);
    cairo_scale(cr, 0.87, 0.87);
    // The lift is applied inside the scale, so a full hop of 11 moves the picture by 9.57. The
    // ears reach up to about y = 3 at rest; at the top of a hop they would be at -8 unscaled, but
    // end near 5.4.
    cairo_translate(cr, -42, -95 - lift);
    // Tail.
    double tailA =
        p.caught ? 0.4 * swing(p.caughtFrame / 3.0, 0.25) : -0.25 * hop + 0.12 * swing(p.phase, 0);
    // The tail comes before the body so that the body hides its root. Its pivot is the point (54,
    // 72), and the curve is given relative to it.
    cairo_save(cr);
    cairo_translate(cr, 54, 72);
    cairo_rotate(cr, tailA);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -6);
    cairo_curve_to(cr, 10, 0, 22, 10, 28, 18);
    cairo_curve_to(cr, 18, 16, 6, 10, -4, 6);
    cairo_close_path(cr);
    fillLinear(cr, 0, -6, 0, 18, fur, darken(fur, 0.25));
    outline(cr, rim, 1.4);
    cairo_restore(cr);
    // Far leg and foot.
    auto leg = [&](double dx, Color c) {
        // Only the shin and foot turn by this angle, since the rotation comes after the thigh is
        // drawn. The y axis points down, so a negative angle swings the toes, at the left end of
        // the foot, downwards as the leg stretches.
        double a = -0.9 * legOut;
        cairo_save(cr);
        cairo_translate(cr, 46 + dx, 70);
        ellipsePath(cr, 0, 0, 12, 15);
        fillLinear(cr, 0, -15, 0, 15, lighten(c, 0.1), darken(c, 0.2));
        outline(cr, rim, 1.4);
        cairo_translate(cr, -2, 12);
        cairo_rotate(cr, a);
        roundedRectPath(cr, -22, 5, 28, 7, 3.5);
        fillSolid(cr, darken(c, 0.1));
        outline(cr, rim, 1.3);
        limb(cr, {{0, 0}, {-4, 8}}, 6, darken(c, 0.1), rim, 1.2);
        cairo_restore(cr);
    };
    // The darker far leg goes under the body, and the near one is drawn after it.
    leg(4, darken(fur, 0.2));
    // Body.
    cairo_save(cr);
    cairo_translate(cr, 40, 56);
    // A negative angle leans the top of the body to the left, the way the animal faces: 0.15
    // radians on the ground, 0.25 at the top of a hop.
    cairo_rotate(cr, -0.15 - 0.1 * hop);
    ellipsePath(cr, 0, 0, 15, 23);
    fillLinear3(cr, 0, -23, 0, 23, lighten(fur, 0.2), fur, darken(fur, 0.2));
    outline(cr, rim, 1.6);
    ellipsePath(cr, -5, 4, 8, 15);
    fillSolid(cr, belly);
    cairo_new_path(cr);
    cairo_new_path(cr);
    cairo_arc(cr, -5, 8, 7, kPi * 0.15, kPi * 0.85);
    outline(cr, withAlpha(rim, 0.5), 1);
    cairo_restore(cr);
    leg(-4, fur);
    // Head and ears.
    double headY = 26 + (p.caught ? 2 : 0);
    for (double ex : {34.0, 39.0}) {
        cairo_save(cr);
        cairo_translate(cr, ex, headY - 6);
        // When caught, the ear's x also serves as its offset: 34 and 39 give 3.4 and 3.9, half a
        // cycle apart, so the ears flap in opposite directions.
        cairo_rotate(cr, p.caught ? 0.5 * swing(p.caughtFrame / 3.0, ex / 10)
                                  : 0.15 + 0.12 * swing(p.phase, 0));
        ellipsePath(cr, 0, -8, 3.6, 9);
        fillSolid(cr, ex < 36 ? fur : darken(fur, 0.15));
        outline(cr, rim, 1.3);
        ellipsePath(cr, 0, -8, 1.6, 6);
        fillSolid(cr, rgb(0xf0a8a0));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // Every y is relative to headY, as are the eye, nose and mouth below, so the whole head sinks
    // together by 2 when caught.
    std::vector<Point> headShape = {{44, headY - 2}, {40, headY - 9}, {30, headY - 9},
                                    {20, headY - 4}, {13, headY + 1}, {14, headY + 6},
                                    {24, headY + 8}, {38, headY + 8}};
    smoothPath(cr, headShape, true, 0.9);
    fillLinear(cr, 0, headY - 9, 0, headY + 8, lighten(fur, 0.2), darken(fur, 0.1));
    outline(cr, rim, 1.5);
    ellipsePath(cr, 14.5, headY + 1.5, 2.4, 2);
    fillSolid(cr, kInk);
    cairo_new_path(cr);
    sideEye(cr, 28, headY - 2, 3.2, p.caught, p.caughtFrame);
    if (p.caught) {
        ellipsePath(cr, 19, headY + 6, 2.4, 2);
        fillSolid(cr, rgb(0x6a1410));
        cairo_new_path(cr);
    } else {
        cairo_new_path(cr);
        // With y pointing down, angles between 0 and pi lie on the lower half of the circle,
        // giving a smile. The new path before it keeps cairo from joining the arc to an earlier
        // point.
        cairo_arc(cr, 20, headY + 3, 3, kPi * 0.2, kPi * 0.8);
        outline(cr, kInk, 1);
    }
    // Arms, holding a diamond or pushing.
    Point shoulder{34, 46};
    // This is the only painter here that reads pushing, and it takes precedence over caught.
    // Caught paws drop by 4 each frame: 34, 38, 42. The cheer and then the diamond below may
    // replace the result; the diamond comes last so that the paw stays on the gem.
    Point paw = p.pushing ? Point{18, 52}
                          : (p.caught ? Point{22, 34 + 4.0 * p.caughtFrame} : Point{25, 56});
    if (p.cheer >= 0)
        paw = {24, 30 - 6 * std::sin(2 * kPi * p.cheer)};
    if (p.diamond) {
        heldDiamond(cr, 21, 50, 18, -0.1);
        paw = {22, 52};
    }
    limb(cr, {shoulder, {paw.x + 4, paw.y - 2}, paw}, 4.5, fur, rim, 1.2);
    cairo_restore(cr);
}

// Pig, 88 x 64: trots on four stubby legs, curly tail.
void pig(cairo_t* cr, const AnimalPose& p) {
    const Color skin = rgb(0xf6a8b6), rim = rgb(0x7a2a3a);
    // The absolute value gives two bobs per cycle, at phases 0.25 and 0.75, one for each swing of
    // the legs.
    double bob = p.caught ? 0 : 1.2 * std::abs(swing(p.phase, 0));
    double kick = p.caught ? swing(p.caughtFrame / 3.0, 0) : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, -bob);
    auto legAt = [&](double x, double offset, bool far) {
        // Walking legs follow their own offsets, while caught ones ignore them: near and far legs
        // kick in opposite directions.
        double a = p.caught ? 0.5 * kick * (far ? -1 : 1) : 0.45 * swing(p.phase, offset);
        cairo_save(cr);
        cairo_translate(cr, x, 44);
        cairo_rotate(cr, a);
        Color c = far ? darken(skin, 0.15) : skin;
        roundedRectPath(cr, -4.5, 0, 9, 15, 4);
        fillSolid(cr, c);
        outline(cr, rim, 1.3);
        roundedRectPath(cr, -4.5, 11, 9, 5, 2);
        fillSolid(cr, rgb(0x8a4a4a));
        outline(cr, rim, 1.1);
        cairo_restore(cr);
    };
    // Offsets pair the legs diagonally for a trot: far front with near hind at 0.5, far hind with
    // near front at 0. Far legs are drawn here and near ones after the body.
    legAt(34, 0.5, true);
    legAt(64, 0.0, true);
    // Tail.
    cairo_new_path(cr);
    // The same curve is stroked twice, 3.2 wide in the rim colour and then 1.6 in skin, which
    // leaves a 0.8 border on each side. A change to one copy must be made in the other.
    cairo_move_to(cr, 78, 30);
    cairo_curve_to(cr, 88, 24, 84, 16, 80, 20);
    cairo_curve_to(cr, 77, 23, 82, 27, 85, 22);
    outline(cr, rim, 3.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 78, 30);
    cairo_curve_to(cr, 88, 24, 84, 16, 80, 20);
    cairo_curve_to(cr, 77, 23, 82, 27, 85, 22);
    outline(cr, skin, 1.6);
    // Body.
    ellipsePath(cr, 50, 33, 30, 17);
    fillLinear3(cr, 0, 16, 0, 50, lighten(skin, 0.3), skin, darken(skin, 0.2));
    outline(cr, rim, 1.6);
    highlight(cr, 48, 22, 14, 3, 0, 0.4);
    legAt(28, 0.0, false);
    legAt(58, 0.5, false);
    // Head.
    double headDip = p.cheer >= 0 ? 4 * raised(p.cheer) : 0;
    // Everything up to the matching restore dips with the head, by at most 4 in the middle of a
    // cheer.
    cairo_save(cr);
    cairo_translate(cr, 0, headDip);
    ellipsePath(cr, 22, 28, 14, 13);
    fillLinear(cr, 0, 15, 0, 41, lighten(skin, 0.25), darken(skin, 0.1));
    outline(cr, rim, 1.5);
    for (double ex : {20.0, 30.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 5, 18);
        // Only the tip of the ear moves when caught; the base stays fixed to the head.
        cairo_line_to(cr, ex + (p.caught ? 2 : 4), 8 + (p.caught ? 2 * kick : 0));
        cairo_line_to(cr, ex + 4, 19);
        cairo_close_path(cr);
        fillSolid(cr, ex < 25 ? skin : darken(skin, 0.12));
        outline(cr, rim, 1.3);
    }
    ellipsePath(cr, 9, 31, 5.5, 6.5);
    fillLinear(cr, 0, 25, 0, 37, lighten(skin, 0.2), darken(skin, 0.2));
    outline(cr, rim, 1.3);
    ellipsePath(cr, 7.5, 29.5, 1, 1.5);
    ellipsePath(cr, 10.5, 32.5, 1, 1.5);
    fillSolid(cr, rim);
    cairo_new_path(cr);
    sideEye(cr, 19, 25, 2.8, p.caught, p.caughtFrame);
    ellipsePath(cr, 24, 33, 3, 2);
    fillSolid(cr, withAlpha(rgb(0xff6a8a), 0.5));
    cairo_new_path(cr);
    if (p.caught) {
        ellipsePath(cr, 15, 38, 2.5, 2);
        fillSolid(cr, rgb(0x6a1410));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // Drawn after the head's transform is restored, so the gem bobs with the body but does not dip
    // with the head. The back's top is at y = 16, and the gem, centred at 11 and 18 high, overlaps
    // it slightly.
    if (p.diamond)
        heldDiamond(cr, 50, 11, 20, 0.15);
    cairo_restore(cr);
}

// Seal, 96 x 64: galumphs along, the body rippling from head to tail.
void seal(cairo_t* cr, const AnimalPose& p) {
    const Color skin = rgb(0x8a9cb2), belly = rgb(0xd8e2ec), rim = rgb(0x1e2a3a);
    double ph = p.caught ? p.caughtFrame / 2.0 : p.phase;
    double wave = swing(ph, 0);
    double headUp = p.cheer >= 0 ? 4 * std::sin(2 * kPi * p.cheer) : 3 * wave;
    // Spine from nose to tail.
    std::vector<Point> top = {{12, 22 - headUp}, {24, 14 - headUp}, {40, 24 - wave},
                              {60, 32 + wave},   {78, 42 - wave},   {88, 48}};
    // These points run from tail to head, the reverse of the top row, so appending them gives one
    // closed loop that does not cross itself. The wave's sign alternates along the back, which
    // makes the ripple.
    std::vector<Point> bottom = {{86, 54}, {70, 56 + wave},   {48, 57},
                                 {30, 54}, {18, 40 - headUp}, {10, 30 - headUp}};
    std::vector<Point> outlinePts = top;
    outlinePts.insert(outlinePts.end(), bottom.begin(), bottom.end());
    // Tail flippers.
    double tailA = p.caught ? 0.5 * wave : 0.3 * wave;
    cairo_save(cr);
    cairo_translate(cr, 86, 51);
    cairo_rotate(cr, tailA);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 9, -8);
    cairo_line_to(cr, 8, 0);
    cairo_line_to(cr, 9, 8);
    cairo_close_path(cr);
    fillSolid(cr, darken(skin, 0.2));
    outline(cr, rim, 1.3);
    cairo_restore(cr);
    smoothPath(cr, outlinePts, true, 0.9);
    fillLinear3(cr, 0, 12, 0, 58, lighten(skin, 0.3), skin, darken(skin, 0.25));
    outline(cr, rim, 1.6);
    // Belly.
    cairo_save(cr);
    // The body's path is built again to serve as a clip, because the belly ellipse reaches down to
    // y = 70, well below the body. The restore afterwards lifts the clip for the parts that
    // follow.
    smoothPath(cr, outlinePts, true, 0.9);
    cairo_clip(cr);
    ellipsePath(cr, 46, 60, 34, 10);
    fillSolid(cr, withAlpha(belly, 0.8));
    cairo_new_path(cr);
    speckle(cr, 30, 20, 50, 26, 14, 0x5ea1, withAlpha(darken(skin, 0.35), 0.5), 0.8, 1.8);
    cairo_restore(cr);
    highlight(cr, 40, 22, 10, 2.5, 0.2, 0.4);
    // Front flipper pushes back and forth.
    double fa = p.cheer >= 0 ? -1.2 * std::abs(std::sin(3 * kPi * p.cheer)) : 0.5 * swing(ph, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 34, 48);
    // The flipper swings between 0 and 1 radian in a walk. In a cheer it goes from 0.5 to -0.7 and
    // back three times, as the sine's absolute value peaks at 1/6, 1/2 and 5/6.
    cairo_rotate(cr, 0.5 + fa);
    ellipsePath(cr, 0, 8, 4.5, 10);
    fillSolid(cr, darken(skin, 0.15));
    outline(cr, rim, 1.3);
    cairo_restore(cr);
    // Face.
    double hy = -headUp;
    // The face is shifted by the same headUp as the head points of the outline, which keeps it in
    // place on the moving head.
    sideEye(cr, 20, 20 + hy, 3.3, p.caught, p.caughtFrame);
    ellipsePath(cr, 9.5, 24.5 + hy, 2.6, 2);
    fillSolid(cr, kInk);
    cairo_new_path(cr);
    // Each whisker is a separate piece of one path, stroked once after the loop. The ends are 1.5
    // apart at the nose and 3 apart at the tips, so they fan out.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 13, 27 + hy + i * 1.5);
        cairo_line_to(cr, 4 - i, 26 + hy + i * 3);
    }
    outline(cr, withAlpha(kInk, 0.7), 0.7);
    if (p.caught) {
        ellipsePath(cr, 14, 31 + hy, 2.2, 1.8);
        fillSolid(cr, rgb(0x6a1410));
        cairo_new_path(cr);
    }
    // The gem follows the head, but its centre stops at y = 10: a headUp of 3 would give 9. As it
    // is about 15 high, it stays below the picture's top edge.
    if (p.diamond)
        heldDiamond(cr, 12, std::max(10.0, 12 + hy), 17, 0.3 * wave);
}

// Cat, 76 x 68: a walking tabby with its tail up.
void cat(cairo_t* cr, const AnimalPose& p) {
    const Color fur = rgb(0xf0a040), rim = rgb(0x5a2a08), white = rgb(0xfff2dc);
    double bob = p.caught ? 0 : 0.8 * std::abs(swing(p.phase, 0));
    double kick = p.caught ? swing(p.caughtFrame / 2.0, 0) : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, -bob);
    auto legAt = [&](double x, double offset, bool far, bool front) {
        double a = p.caught ? 0.6 * kick * (far ? -1 : 1) : 0.5 * swing(p.phase, offset);
        // Only the near front leg waves. It points down at angle 0 and swings forward from 0.3 to
        // 1.7 radians in mid-cheer, just past horizontal.
        if (front && p.cheer >= 0 && !far)
            a = 1.4 * raised(p.cheer) + 0.3;
        cairo_save(cr);
        cairo_translate(cr, x, 42);
        cairo_rotate(cr, a);
        limb(cr, {{0, 0}, {0, 18}}, 5.5, far ? darken(fur, 0.18) : fur, rim, 1.2);
        ellipsePath(cr, -1, 19, 3.8, 2.6);
        fillSolid(cr, white);
        outline(cr, rim, 1);
        cairo_restore(cr);
    };
    // As with the pig, diagonal legs share an offset, and the far pair is drawn before the body to
    // be covered by it.
    legAt(26, 0.5, true, true);
    legAt(56, 0.0, true, false);
    // Tail.
    double ta = p.caught ? 0.5 * kick : 0.25 * swing(p.phase, 0.1);
    cairo_save(cr);
    cairo_translate(cr, 62, 36);
    cairo_rotate(cr, ta);
    limb(cr, {{0, 0}, {6, -6}, {8, -17}, {5, -25}}, 5.5, fur, rim, 1.2);
    // The white tip repeats the tail's last two points in a narrower stroke, so the tail's own rim
    // still shows; its rim is fully transparent.
    limb(cr, {{8, -17}, {5, -25}}, 4, white, withAlpha(rim, 0), 0);
    cairo_restore(cr);
    // Body with stripes.
    ellipsePath(cr, 42, 36, 22, 11.5);
    fillLinear3(cr, 0, 24, 0, 48, lighten(fur, 0.3), fur, darken(fur, 0.2));
    outline(cr, rim, 1.5);
    cairo_save(cr);
    // The clip trims the stripes, which begin at y = 24 just above the back, and the belly patch,
    // which reaches 52 while the body ends at 47.5.
    ellipsePath(cr, 42, 36, 22, 11.5);
    cairo_clip(cr);
    for (double x : {36.0, 44.0, 52.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 24);
        cairo_curve_to(cr, x + 3, 28, x - 1, 32, x + 1, 35);
        outline(cr, withAlpha(darken(fur, 0.4), 0.8), 2.2);
    }
    ellipsePath(cr, 40, 47, 16, 5);
    fillSolid(cr, white);
    cairo_new_path(cr);
    cairo_restore(cr);
    legAt(22, 0.0, false, true);
    legAt(52, 0.5, false, false);
    // Head.
    double hx = 18, hy = 24;
    // The ears come before the head so that the head's ellipse covers their bases.
    for (double ex : {-7.0, 5.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx + ex - 3, hy - 7);
        cairo_line_to(cr, hx + ex + 1, hy - 17 + (p.caught ? 3 * kick : 0));
        cairo_line_to(cr, hx + ex + 6, hy - 6);
        cairo_close_path(cr);
        fillSolid(cr, ex < 0 ? fur : darken(fur, 0.12));
        outline(cr, rim, 1.3);
    }
    ellipsePath(cr, hx, hy, 12, 10.5);
    fillLinear(cr, 0, hy - 10, 0, hy + 10, lighten(fur, 0.25), darken(fur, 0.1));
    outline(cr, rim, 1.5);
    ellipsePath(cr, hx - 4, hy + 5, 6.5, 4);
    fillSolid(cr, white);
    cairo_new_path(cr);
    sideEye(cr, hx - 5, hy - 2, 2.8, p.caught, p.caughtFrame);
    sideEye(cr, hx + 3, hy - 2, 2.5, p.caught, p.caughtFrame);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 9, hy + 2.5);
    cairo_line_to(cr, hx - 7, hy + 2.5);
    cairo_line_to(cr, hx - 8, hy + 4);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0xe06a7a));
    outline(cr, rim, 0.7);
    // The three whiskers start 1 apart and end 2.5 apart, spreading towards the left.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, hx - 10, hy + 5 + i);
        cairo_line_to(cr, hx - 17, hy + 4 + i * 2.5);
    }
    outline(cr, withAlpha(kInk, 0.7), 0.6);
    if (p.caught) {
        ellipsePath(cr, hx - 6, hy + 7, 2, 1.6);
        fillSolid(cr, rgb(0x6a1410));
        cairo_new_path(cr);
    }
    if (p.diamond)
        heldDiamond(cr, hx - 12, hy + 8, 16, -0.2);
    cairo_restore(cr);
}

} // namespace

// These sizes must agree with the coordinates used in the painters: callers scale by them, so
// changing one alone would crop or misplace the animal. A value outside the enum leaves w and h
// untouched.
void animalDesignSize(AnimalFamily family, double& w, double& h) {
    switch (family) {
    case AnimalFamily::Kangaroo:
        w = 84, h = 96;
        return;
    case AnimalFamily::Pig:
        w = 88, h = 64;
        return;
    case AnimalFamily::Seal:
        w = 96, h = 64;
        return;
    case AnimalFamily::Cat:
        w = 76, h = 68;
        return;
    }
}

// Draws in design units from the current origin, so the caller sets the scale first. Each painter
// restores the transforms and clips it sets, and a value outside the enum draws nothing.
void drawAnimal(cairo_t* cr, AnimalFamily family, const AnimalPose& pose) {
    switch (family) {
    case AnimalFamily::Kangaroo:
        kangaroo(cr, pose);
        return;
    case AnimalFamily::Pig:
        pig(cr, pose);
        return;
    case AnimalFamily::Seal:
        seal(cr, pose);
        return;
    case AnimalFamily::Cat:
        cat(cr, pose);
        return;
    }
}

} // namespace resgen::gameplay
