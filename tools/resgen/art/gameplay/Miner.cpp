// Painter of the miner's five moods (blink, normal, laugh, strenous, angery): a stout miner
// with a helmet lamp and a moustache, seen from the front. His feet reach the picture's
// bottom edge, where the machine covers him; every frame moves his arms and face.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

// Coordinates in the drawing functions below are in this 72 by 84 space; paintMiner scales it to
// the picture. The figure is mirrored about x = 36.
constexpr double kDesignW = 72, kDesignH = 84;

enum class Eyes { Open, Closed, Happy, Squeeze, Angry, Down };
enum class Mouth { Smile, Oh, Teeth, Laugh, Shout };

// The defaults form the resting pose, so moodPose sets just the fields in which a mood differs
// from it.
struct Pose {
    double dx = 0, dy = 0; // whole-body offset
    double tilt = 0;       // head tilt, radians
    Point leftHand{24, 64}, rightHand{48, 64};
    Point leftElbow{16, 57}, rightElbow{56, 57};
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double red = 0;    // anger or strain flush, 0..1
    // Zero is a real phase that still draws drops, so "none" has to be negative; steam follows the
    // same rule.
    double sweat = -1; // drop phase 0..1, or none
    double steam = -1; // steam puff size 0..1, or none
    bool fists = false;
};

const Color kSkin = rgb(0xf6c190);
const Color kSkinRim = rgb(0x6a3a1a);
const Color kShirt = rgb(0xd8452e);
const Color kOveralls = rgb(0x3a6fd0);
const Color kHelmet = rgb(0xffc629);
const Color kRim = rgb(0x2a1a10);
const Color kMoustache = rgb(0x6a3a1c);

// A fist swaps the two radii, which makes it wider than tall, and gains a short line for the
// folded fingers.
void hand(cairo_t* cr, Point p, bool fist) {
    ellipsePath(cr, p.x, p.y, fist ? 4.6 : 4.2, fist ? 4.2 : 4.6);
    shadedFill(cr, p.x, p.y, 4.6, kSkin, kSkinRim, 1.2);
    if (fist) {
        cairo_new_path(cr);
        cairo_move_to(cr, p.x - 2.5, p.y - 0.5);
        cairo_line_to(cr, p.x + 2.5, p.y - 0.5);
        outline(cr, withAlpha(kSkinRim, 0.6), 0.7);
    }
}

// The sleeve is one bent limb, and a pale streak runs down the upper arm to the elbow. The streak
// begins a fifth of the way along: from shoulder (21, 50) to elbow (16, 57) that is (20, 51.4),
// clear of the sleeve's round end. The hand comes last so that it covers the cuff.
void arm(cairo_t* cr, Point shoulder, Point elbow, Point handPos, bool fist) {
    limb(cr, {shoulder, elbow, handPos}, 7, kShirt, kRim, 1.3);
    limb(cr,
         {{shoulder.x + (elbow.x - shoulder.x) * 0.2, shoulder.y + (elbow.y - shoulder.y) * 0.2},
          {elbow.x, elbow.y}},
         2, withAlpha(lighten(kShirt, 0.35), 0.6), withAlpha(kShirt, 0), 0);
    hand(cr, handPos, fist);
}

// Paints from back to front, each garment covering the edge of the one before: legs, boots, shirt,
// bib, straps, buttons, pocket.
void body(cairo_t* cr) {
    // Legs and boots, mostly hidden inside the machine.
    roundedRectPath(cr, 24, 66, 10, 14, 3);
    roundedRectPath(cr, 38, 66, 10, 14, 3);
    fillSolid(cr, darken(kOveralls, 0.15));
    outline(cr, kRim, 1.3);
    // The boots span y 78 to 84 and so end exactly on the design's bottom edge; moving them up
    // would leave a gap under the miner.
    roundedRectPath(cr, 21, 78, 14, 6, 3);
    roundedRectPath(cr, 37, 78, 14, 6, 3);
    fillSolid(cr, rgb(0x5a3418));
    outline(cr, kRim, 1.2);
    // Shirt.
    std::vector<Point> torso = {{20, 50}, {36, 44}, {52, 50}, {54, 62},
                                {50, 72}, {22, 72}, {18, 62}};
    smoothPath(cr, torso, true, 0.8);
    fillLinear(cr, 18, 44, 54, 72, lighten(kShirt, 0.15), darken(kShirt, 0.2));
    outline(cr, kRim, 1.4);
    // Overalls bib and straps.
    roundedRectPath(cr, 26, 55, 20, 18, 3);
    fillLinear(cr, 26, 55, 46, 73, lighten(kOveralls, 0.15), darken(kOveralls, 0.15));
    outline(cr, kRim, 1.2);
    // The straps start at y 56, one unit below the bib's top edge, and are painted after it, so no
    // gap shows where they join.
    limb(cr, {{27, 56}, {24, 47}}, 2.6, kOveralls, kRim, 0.8);
    limb(cr, {{45, 56}, {48, 47}}, 2.6, kOveralls, kRim, 0.8);
    ellipsePath(cr, 28.5, 58, 1.3, 1.3);
    ellipsePath(cr, 43.5, 58, 1.3, 1.3);
    fillSolid(cr, rgb(0xffd84a));
    // The fill leaves the buttons in the current path; without this the pocket's outline would go
    // round them too.
    cairo_new_path(cr);
    roundedRectPath(cr, 31, 61, 10, 6, 1.5);
    outline(cr, withAlpha(darken(kOveralls, 0.5), 0.8), 0.8);
}

// Draws both eyes and then the brows. The raised brows after the switch serve every case except
// Angry, which draws its own and returns early.
void eyes(cairo_t* cr, Eyes e) {
    const double lx = 30.5, rx = 41.5, y = 29;
    switch (e) {
    case Eyes::Open:
        eye(cr, lx, y, 3, 0, 0.1);
        eye(cr, rx, y, 3, 0, 0.1);
        break;
    case Eyes::Down:
        // A downward look of 0.8 moves the pupil 0.8 * 3 * 0.4 = 0.96 units below the eye's
        // centre.
        eye(cr, lx, y, 3, 0, 0.8);
        eye(cr, rx, y, 3, 0, 0.8);
        break;
    case Eyes::Closed:
        closedEye(cr, lx, y, 2.6, 1.3, false);
        closedEye(cr, rx, y, 2.6, 1.3, false);
        break;
    case Eyes::Happy:
        closedEye(cr, lx, y + 1, 2.8, 1.4, true);
        closedEye(cr, rx, y + 1, 2.8, 1.4, true);
        break;
    case Eyes::Squeeze:
        // Two chevrons, > on the left and < on the right, with their tips towards the nose.
        cairo_new_path(cr);
        cairo_move_to(cr, lx - 3, y - 2);
        cairo_line_to(cr, lx + 2, y);
        cairo_line_to(cr, lx - 3, y + 2);
        cairo_move_to(cr, rx + 3, y - 2);
        cairo_line_to(cr, rx - 2, y);
        cairo_line_to(cr, rx + 3, y + 2);
        outline(cr, kRim, 1.4);
        break;
    case Eyes::Angry:
        // The opposite signs turn both pupils inwards, and the brows below drop from y - 4.5
        // outside to y - 1.5 at the nose, which makes the frown.
        eye(cr, lx, y + 0.5, 2.6, 0.3, 0);
        eye(cr, rx, y + 0.5, 2.6, -0.3, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, lx - 4, y - 4.5);
        cairo_line_to(cr, lx + 3, y - 1.5);
        cairo_move_to(cr, rx + 4, y - 4.5);
        cairo_line_to(cr, rx - 3, y - 1.5);
        outline(cr, kMoustache, 2.2);
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, lx - 3.5, y - 5);
    cairo_line_to(cr, lx + 2.5, y - 5.5);
    cairo_move_to(cr, rx - 2.5, y - 5.5);
    cairo_line_to(cr, rx + 3.5, y - 5);
    outline(cr, kMoustache, 1.8);
}

// head() paints the moustache after the mouth, so these shapes keep most of their height below y
// 39, where it would otherwise hide them.
void mouth(cairo_t* cr, Mouth m) {
    const double cx = 36, y = 41;
    cairo_new_path(cr);
    switch (m) {
    case Mouth::Smile:
        // With y pointing down, angles from 0.2 to 0.8 pi sweep the lower part of the circle, so
        // the arc curves up at its ends.
        cairo_arc(cr, cx, y - 2, 3.5, kPi * 0.2, kPi * 0.8);
        outline(cr, kRim, 1.2);
        break;
    case Mouth::Oh:
        ellipsePath(cr, cx, y, 2, 2.4);
        fillSolid(cr, rgb(0x6a1a14));
        outline(cr, kRim, 1);
        break;
    case Mouth::Teeth:
        roundedRectPath(cr, cx - 5, y - 2.5, 10, 5, 1.5);
        fillSolid(cr, rgb(0xffffff));
        outline(cr, kRim, 1.1);
        cairo_move_to(cr, cx - 5, y);
        cairo_line_to(cr, cx + 5, y);
        // Three uprights at -2.5, 0 and 2.5 split the 10 unit wide mouth into four equal columns,
        // and the middle line makes two rows of them.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * 2.5, y - 2.5);
            cairo_line_to(cr, cx + i * 2.5, y + 2.5);
        }
        outline(cr, kRim, 0.6);
        break;
    case Mouth::Laugh:
        cairo_move_to(cr, cx - 6, y - 2);
        cairo_curve_to(cr, cx - 5, y + 7, cx + 5, y + 7, cx + 6, y - 2);
        cairo_close_path(cr);
        fillSolid(cr, rgb(0x7a1a18));
        outline(cr, kRim, 1.2);
        // The mouth's curve bottoms out at 0.25 * 39 + 0.75 * 48 = 45.75 and the tongue at 44 +
        // 1.6 = 45.6, so the tongue just stays inside. Deepen one and check the other.
        ellipsePath(cr, cx, y + 3, 3, 1.6);
        fillSolid(cr, rgb(0xff7a7a));
        // smoothPath starts the moustache with a new sub-path and does not clear the old path, so
        // a tongue left here would be filled brown along with it.
        cairo_new_path(cr);
        break;
    case Mouth::Shout:
        cairo_move_to(cr, cx - 5, y - 1);
        cairo_line_to(cr, cx + 5, y - 1);
        cairo_line_to(cr, cx + 3.5, y + 5);
        cairo_line_to(cr, cx - 3.5, y + 5);
        cairo_close_path(cr);
        fillSolid(cr, rgb(0x6a1412));
        outline(cr, kRim, 1.2);
        cairo_rectangle(cr, cx - 4.2, y - 0.6, 8.4, 1.6);
        fillSolid(cr, rgb(0xffffff));
        cairo_new_path(cr);
        break;
    }
}

// Layers run from the ears to the lamp: the face covers the inner halves of the ears, the
// moustache overlaps the mouth, and the helmet hides the top of the face.
void head(cairo_t* cr, const Pose& p) {
    cairo_save(cr);
    // Moves the origin to the neck, turns, and moves back, so the head pivots on the collar and
    // stays joined to the body. A tilt of 0.06 shifts the helmet's top, 34 units above the pivot,
    // about 2 units to the right.
    cairo_translate(cr, 36, 44);
    cairo_rotate(cr, p.tilt);
    cairo_translate(cr, -36, -44);
    // Ears and face.
    ellipsePath(cr, 20.5, 32, 3.2, 4);
    ellipsePath(cr, 51.5, 32, 3.2, 4);
    // The gradient is centred on the face with radius 6, so both ears lie beyond its last stop and
    // take its darkest tone, which sets them behind the face.
    shadedFill(cr, 36, 32, 6, kSkin, kSkinRim, 1.2);
    // Anger at 0.9 gives a weight of 0.495, about half way to red; the cheeks and nose follow the
    // same value.
    Color skin = mix(kSkin, rgb(0xff6a50), p.red * 0.55);
    ellipsePath(cr, 36, 31, 15.5, 15);
    shadedFill(cr, 36, 31, 16, skin, kSkinRim, 1.5);
    ellipsePath(cr, 25.5, 36.5, 3, 2);
    ellipsePath(cr, 46.5, 36.5, 3, 2);
    fillSolid(cr, withAlpha(rgb(0xff7a6a), 0.45 + 0.3 * p.red));
    cairo_new_path(cr);
    eyes(cr, p.eyes);
    mouth(cr, p.mouth);
    // Moustache and nose.
    std::vector<Point> tache = {{36, 36.5}, {41, 35},   {46.5, 38.5}, {42, 40.5},
                                {36, 39},   {30, 40.5}, {25.5, 38.5}, {31, 35}};
    smoothPath(cr, tache, true, 0.9);
    fillSolid(cr, kMoustache);
    outline(cr, darken(kMoustache, 0.5), 1);
    ellipsePath(cr, 36, 34, 3.8, 3.2);
    shadedFill(cr, 36, 34, 4, mix(rgb(0xf0a070), rgb(0xff5040), p.red * 0.4), kSkinRim, 1.1);
    // Helmet with its lamp.
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 22);
    cairo_curve_to(cr, 19, 6, 53, 6, 53, 22);
    cairo_close_path(cr);
    fillLinear(cr, 0, 8, 0, 22, lighten(kHelmet, 0.35), darken(kHelmet, 0.1));
    outline(cr, kRim, 1.5);
    // The brim is painted over the dome to hide its flat lower edge at y 22.
    roundedRectPath(cr, 15, 20, 42, 5, 2.5);
    fillLinear(cr, 0, 20, 0, 25, kHelmet, darken(kHelmet, 0.3));
    outline(cr, kRim, 1.3);
    ellipsePath(cr, 36, 14.5, 5, 4.5);
    fillRadial(cr, 35, 13.5, 5, rgb(0xffffff), rgb(0xffe27a));
    outline(cr, rgb(0x5a4a2a), 1.4);
    highlight(cr, 27, 13, 3.5, 1.4, -0.6, 0.7);
    cairo_restore(cr);
}

// Two drops slide outwards and down while fading to half strength. The right one runs half a cycle
// ahead: at phase 1/6 the left is at t = 0.17, the right at 0.67. fmod keeps both within 0..1, so
// the loop has no jump.
void sweat(cairo_t* cr, double phase) {
    for (int side = -1; side <= 1; side += 2) {
        double t = std::fmod(phase + (side > 0 ? 0.5 : 0), 1.0);
        double x = 36 + side * (19 + 8 * t), y = 22 + 14 * t;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 3.5);
        // Two mirrored curves share the pointed top at y - 3.5 and the round bottom at y + 2.5.
        cairo_curve_to(cr, x + 2.8, y + 0.5, x + 2, y + 2.5, x, y + 2.5);
        cairo_curve_to(cr, x - 2, y + 2.5, x - 2.8, y + 0.5, x, y - 3.5);
        fillSolid(cr, withAlpha(rgb(0x9ad8ff), 1 - 0.5 * t));
        outline(cr, withAlpha(rgb(0x1a5a9a), 1 - 0.5 * t), 0.8);
    }
}

// Each side gets a cloud of three circles, with radii r, 0.8r and 0.6r, that climb away from the
// head. As size grows the cloud swells, rises and thins: at 0.5, r is 3.6 and the fill's alpha
// 0.7.
void steam(cairo_t* cr, double size) {
    for (int side = -1; side <= 1; side += 2) {
        double x = 36 + side * (18 + 5 * size), y = 12 - 3 * size;
        double r = 2.5 + 2.2 * size;
        for (int k = 0; k < 3; ++k)
            ellipsePath(cr, x + side * k * r * 0.6, y - k * r * 0.5, r * (1 - k * 0.2),
                        r * (1 - k * 0.2));
        fillSolid(cr, withAlpha(rgb(0xffffff), 0.9 - 0.4 * size));
        outline(cr, withAlpha(rgb(0x8a8a9a), 0.9 - 0.4 * size), 1);
    }
}

// The offset moves all parts together. Arms follow body and head so that hands held before the
// chest lie over the bib, and sweat and steam go on top.
void drawMiner(cairo_t* cr, const Pose& p) {
    cairo_save(cr);
    cairo_translate(cr, p.dx, p.dy);
    body(cr);
    head(cr, p);
    arm(cr, {21, 50}, p.leftElbow, p.leftHand, p.fists);
    arm(cr, {51, 50}, p.rightElbow, p.rightHand, p.fists);
    if (p.sweat >= 0)
        sweat(cr, p.sweat);
    if (p.steam >= 0)
        steam(cr, p.steam);
    cairo_restore(cr);
}

// Turns a mood and a frame number into a pose. The frame is not range checked; the cycles of six
// repeat by themselves. An unknown mood falls through to the angery pose.
Pose moodPose(const std::string& mood, int frame) {
    Pose p;
    if (mood == "blink") {
        p.eyes = frame == 0 ? Eyes::Open : Eyes::Closed;
    } else if (mood == "normal") {
        // Cranks the winch: the right hand turns a circle, the left pulls a lever.
        double a = 2 * kPi * frame / 6.0;
        // One frame is a sixth of a turn: the hand is at (55, 57) in frame 0, (45, 57) in frame 3,
        // and back at the start in frame 6. The elbow follows with a smaller swing.
        p.rightHand = {50 + 5 * std::cos(a), 57 + 5 * std::sin(a)};
        p.rightElbow = {58, 52 + 2 * std::sin(a)};
        p.leftHand = {22, 56 + 4 * std::sin(a)};
        p.leftElbow = {14, 52};
        p.dy = 0.8 * std::sin(a);
        p.eyes = Eyes::Down;
        p.mouth = Mouth::Oh;
        p.fists = true;
    } else if (mood == "strenous") {
        double a = 2 * kPi * frame / 6.0;
        // pull swings between 0 and 1: 0.5 in frame 0, 0.93 in frames 1 and 2, 0.07 in frames 4
        // and 5. As it rises the hands go up, the body sinks and the face reddens.
        double pull = 0.5 + 0.5 * std::sin(a);
        p.leftHand = {27, 54 - 3 * pull};
        p.rightHand = {45, 54 - 3 * pull};
        p.leftElbow = {13, 50 + 2 * pull};
        p.rightElbow = {59, 50 + 2 * pull};
        // Alternate frames jerk sideways, a tremble faster than the six-frame pull.
        p.dx = (frame % 2 == 0 ? -0.8 : 0.8);
        p.dy = 1.2 * pull;
        p.eyes = Eyes::Squeeze;
        p.mouth = Mouth::Teeth;
        p.red = 0.5 + 0.3 * pull;
        p.sweat = frame / 6.0;
        p.fists = true;
    } else if (mood == "laugh") {
        // Frame 0 is the top of the bounce, and any other frame the bottom.
        bool up = frame == 0;
        p.leftHand = {up ? 10.0 : 13.0, up ? 24.0 : 30.0};
        p.rightHand = {up ? 62.0 : 59.0, up ? 24.0 : 30.0};
        p.leftElbow = {11, 42};
        p.rightElbow = {61, 42};
        p.dy = up ? -1.5 : 0.5;
        p.tilt = up ? -0.06 : 0.06;
        p.eyes = Eyes::Happy;
        p.mouth = Mouth::Laugh;
    } else { // angery
        bool high = frame % 2 == 0;
        p.rightHand = {58, high ? 24.0 : 31.0};
        p.rightElbow = {62, 43};
        p.leftHand = {18, 62};
        p.leftElbow = {11, 55};
        p.dx = (frame % 2 == 0 ? -1.0 : 1.0);
        p.eyes = Eyes::Angry;
        p.mouth = Mouth::Shout;
        p.red = 0.9;
        // Frames 0 to 3 give 0, 0.25, 0.5 and 0.75. Nothing wraps this value, so a longer
        // animation needs a larger divisor.
        p.steam = frame / 4.0;
        p.fists = true;
    }
    return p;
}

void paintMiner(cairo_t* cr, double w, double h, const std::string& name) {
    std::string stem;
    int anim = 0, frame = 0;
    // A failed parse leaves frame at 0, so the fallback is the open-eyed resting pose. anim is
    // read but does not affect the picture.
    if (!parseAnimFrame(name, stem, anim, frame))
        stem = "blink";
    fitDesign(cr, w, h, kDesignW, kDesignH);
    drawMiner(cr, moodPose(stem, frame));
}

// The stems in these patterns are the very strings moodPose compares, spelling included, so rename
// them in both places. angery is the one it does not test for: it arrives there through the final
// else.
RESGEN_ART("normal_0_*.png", paintMiner);
RESGEN_ART("laugh_0_*.png", paintMiner);
RESGEN_ART("strenous_0_*.png", paintMiner);
RESGEN_ART("angery_0_*.png", paintMiner);
RESGEN_ART("blink_0_*.png", paintMiner);

} // namespace
} // namespace resgen::gameplay
