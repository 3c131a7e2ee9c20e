// The map carousel: the miniature of each map, the four frame pieces of a card (normal and
// lit), the glow, the progress tag, the lock, each map's mascot, the arrows and page dots.
#include "tools/resgen/art/ui/Icons.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>
#include <string>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;

constexpr double kPi = 3.14159265358979323846;
// Sizes both tables below and bounds the registration loop, so map indexes run from 0 to 3.
// Raising it without adding rows leaves a mascot with a null frame name, which cannot be turned
// into the string paintBorrowed takes.
constexpr int kMaps = 4;
constexpr double kBackgroundW = 1136, kBackgroundH = 640;

// Per-map colours of the stand-in miniature, and each map's mascot frame and size.
const Color kMapTones[kMaps] = {rgb(0xc98a4a), rgb(0x6aa04a), rgb(0x5aa0d0), rgb(0x9a5ac0)};
// The frame is a registry name looked up when the picture is drawn. The size is the native box
// that the frame's painter is given and clipped to, so it has to match what that painter expects.
struct Mascot {
    const char* frame;
    double w, h;
};
const Mascot kMascots[kMaps] = {{"kangaroo_0_0.png", 84, 96},
                                {"pig_0_0.png", 88, 64},
                                {"seal_0_0.png", 96, 64},
                                {"cat_0_0.png", 76, 68}};

// A beam of wood with a gold edge, used by all four pieces.
void beam(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    // Taking the shorter side lets one function serve lying and upright beams. The 44-high bottom
    // beam gets a corner radius of 15.4 and a rim of about 7; the rim does not go below 4.
    double r = std::min(w, h) * 0.35;
    softShadow(cr, x + 2, y + 3, w - 4, h - 2, r, 4, 0.35);
    woodBoard(cr, x, y, w, h, r, seed);
    goldRim(cr, x, y, w, h, r, std::max(4.0, std::min(w, h) * 0.16));
}

void miniature(cairo_t* cr, double w, double h, int map) {
    std::string background = "imgs/map_bg_" + std::to_string(map) + ".png";
    // Show the map's own background, cropped to fill the card.
    double scale = std::max(w / kBackgroundW, h / kBackgroundH);
    // Scaling by the larger ratio covers the card and lets one direction overflow. A 300 x 200
    // card has ratios 0.264 and 0.3125, so the background becomes 355 x 200 and loses 27.5 on the
    // left and on the right.
    double bw = kBackgroundW * scale, bh = kBackgroundH * scale;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The lookup happens at drawing time, so it does not matter which source file registers first.
    // A missing background returns false and rock in the map's tone stands in.
    if (!paintBorrowed(cr, background, kBackgroundW, kBackgroundH, (w - bw) / 2, (h - bh) / 2, bw,
                       bh)) {
        rockTexture(cr, 0, 0, w, h, 300 + map, lighten(kMapTones[map], 0.1),
                    darken(kMapTones[map], 0.5));
    }
    // The nuggets go over either background, at 0.15 to 0.83 of the width, with radii alternating
    // between 9 and 13. Seeds step by 10 per map, so no two maps share a nugget shape.
    for (int i = 0; i < 5; ++i)
        nugget(cr, w * (0.15 + 0.17 * i), h * (0.62 + 0.2 * hash01(310 + map, i)), 9 + 4 * (i % 2),
               8, 320 + i + map * 10);
    cairo_restore(cr);
}

// The top piece: a beam over the picture area (whose top edge is 57 above this piece's
// bottom), with a treasure crest over its right part where the stars gather.
void frameTop(cairo_t* cr, double w, double h) {
    double areaTop = h - 57;
    // The beam runs from 34 above the picture's edge to 18 below it, so it overlaps the picture
    // and hides the seam.
    beam(cr, 4, areaTop - 34, w - 8, 52, 401);
    // Crest: a gold-rimmed plaque on the right side, crowned with gems, where the stars gather.
    double cx = w * 0.82, top = areaTop - 96;
    // Nine nuggets span 110 to either side of the crest's centre, and the sine lifts the middle
    // one by 20. They come before the plaque, which reaches 90 to either side, so the end ones
    // stick out from behind it.
    for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        nugget(cr, cx - 110 + t * 220, areaTop - 30 - std::sin(t * kPi) * 20, 16, 12, 403 + i);
    }
    roundedRectPath(cr, cx - 90, top, 180, 64, 26);
    fillLinear(cr, 0, top, 0, top + 64, rgb(0x7a3a8a), rgb(0x3a1850));
    // The fill helpers keep the path, which is what lets an outline follow a fill directly. With
    // no outline here, it is dropped so that it cannot join the rim's path.
    cairo_new_path(cr);
    goldRim(cr, cx - 90, top, 180, 64, 26, 7);
    gem(cr, cx, top + 32, 44, 38, rgb(0x5cff7a));
    gem(cr, cx - 52, top + 34, 28, 24, rgb(0xff4f7a));
    gem(cr, cx + 52, top + 34, 28, 24, rgb(0x35d0ff));
    // A smaller stud at the left end.
    gem(cr, 54, h - 72, 28, 24, rgb(0xb070ff));
    for (double rx : {w * 0.2, w * 0.35, w * 0.5, w * 0.62})
        rivet(cr, rx, areaTop - 8, 5);
}

// The two sides mirror each other: the beam stands 8 from the edge that faces the card, and the
// tufts sit 10 from the outer edge. Separate seeds keep the wood and nuggets from being mirror
// copies.
void frameSide(cairo_t* cr, double w, double h, bool left) {
    double bw = 42, x = left ? w - bw - 8 : 8;
    beam(cr, x, 0, bw, h, left ? 411 : 412);
    // The pitch is fixed, so taller pieces get more rivets: a height of 300 gives them at 40, 130
    // and 220.
    for (double ry = 40; ry < h - 20; ry += 90)
        rivet(cr, x + bw / 2, ry, 5);
    // Gold and rock tufts at the outer side.
    double ox = left ? 10 : w - 10;
    for (int i = 0; i < 3; ++i) {
        double y = h * (0.2 + 0.3 * i);
        nugget(cr, ox, y, 13, 10, 413 + i + (left ? 0 : 10));
    }
}

void frameBelow(cairo_t* cr, double w, double h) {
    // The picture area's bottom edge is 18 below this piece's top.
    beam(cr, 4, 2, w - 8, 44, 421);
    // Adding a half centres the rocks in 14 equal slots, leaving the same gap at both ends. The
    // nuggets below use 8 slots and an offset of 0.3, so they do not line up with the rocks they
    // lie on.
    for (int i = 0; i < 14; ++i) {
        double t = (i + 0.5) / 14;
        double size = 18 + 12 * hash01(422, i);
        rock(cr, 20 + t * (w - 40), h * 0.56 + 8 * hash01(423, i), size * 1.3, size, 424 + i,
             rgb(0x6b5544));
    }
    for (int i = 0; i < 8; ++i) {
        double t = (i + 0.3) / 8;
        nugget(cr, 30 + t * (w - 60), h * 0.64 + 14 * hash01(425, i), 12, 9, 426 + i);
    }
    for (double rx : {w * 0.15, w * 0.4, w * 0.6, w * 0.85})
        rivet(cr, rx, 24, 5);
}

void frameLight(cairo_t* cr, double w, double h) {
    // Light falling from the top edge into the card.
    cairo_move_to(cr, w * 0.3, 0);
    cairo_line_to(cr, w * 0.7, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.7, 0.55);
    // Alpha reaches zero at the bottom, so the light has no visible lower edge.
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the source, so the one from creation is released
    // here.
    cairo_pattern_destroy(fade);
    ellipsePath(cr, w / 2, 0, w * 0.4, h * 0.35);
    fillRadial(cr, w / 2, 0, w * 0.4, Color{1, 1, 0.9, 0.5}, Color{1, 0.9, 0.6, 0});
    cairo_new_path(cr);
}

void levelTag(cairo_t* cr, double w, double h) {
    double r = h * 0.4;
    softShadow(cr, 4, 5, w - 8, h - 8, r, 3, 0.35);
    roundedRectPath(cr, 3, 3, w - 6, h - 6, r);
    fillLinear(cr, 0, 3, 0, h - 3, rgb(0x7a3a8a), rgb(0x3a1850));
    cairo_new_path(cr);
    goldRim(cr, 3, 3, w - 6, h - 6, r, 5);
    gloss(cr, 8, 7, w - 16, h - 16, r - 5, 0.3);
}

void mapLock(cairo_t* cr, double w, double h) {
    // Chains crossing behind a big padlock.
    for (double d : {-1.0, 1.0}) {
        // Six links run from t = -1 to 1 in steps of 0.4, and the sign of d flips the slope to
        // form the cross. Stroking 6 wide in ink and then 3.5 in steel leaves a 1.25 border on
        // both sides.
        for (int i = 0; i < 6; ++i) {
            double t = (i - 2.5) / 2.5;
            double cx = w / 2 + t * w * 0.42, cy = h * 0.55 + d * t * h * 0.3;
            ellipsePath(cr, cx, cy, 11, 7);
            outline(cr, palette::kInk, 6);
            ellipsePath(cr, cx, cy, 11, 7);
            outline(cr, rgb(0xb8bec8), 3.5);
        }
    }
    padlock(cr, w / 2, h * 0.52, w * 0.72, h * 0.8);
}

void mapHero(cairo_t* cr, double w, double h, int map) {
    const Mascot& m = kMascots[map];
    ellipsePath(cr, w / 2, h * 0.93, w * 0.4, h * 0.05);
    fillSolid(cr, Color{0, 0, 0, 0.3});
    cairo_new_path(cr);
    // An alignment of 1 stands the mascot on the bottom of its box, at 4 + 0.92 h. For a height of
    // 100 that is 96, inside the shadow, which spans 88 to 98.
    if (!paintBorrowed(cr, m.frame, m.w, m.h, 4, 4, w - 8, h * 0.92, 1.0)) {
        minerHead(cr, w / 2, h * 0.55, w * 0.9, 0);
    }
}

// The direction is captured by value because the returned painter is kept in the registry and runs
// after this call has ended. The arrow is moved 3 towards its tip to look centred.
Painter arrowButton(bool right) {
    return [right](cairo_t* cr, double w, double h) {
        double bw = w - 10, bh = h - 14;
        candyButton(cr, 5, 7, bw, bh, bw * 0.4, palette::kGreen);
        arrowPath(cr, w / 2 + (right ? 3 : -3), h * 0.48, bw * 0.62, right);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillSolid(cr, rgb(0xffffff));
        outline(cr, palette::kInk, 4);
    };
}

// Static initialisation runs this lambda for its side effects. Everything in this file has
// internal linkage, so a linker may drop the object if it is pulled from a static library.
const bool registered = [] {
    for (int map = 0; map < kMaps; ++map) {
        std::string i = std::to_string(map);
        registerPicture("map_miniature_" + i + ".png",
                        [map](cairo_t* cr, double w, double h) { miniature(cr, w, h, map); });
        registerPicture("map_hero_" + i + ".png",
                        [map](cairo_t* cr, double w, double h) { mapHero(cr, w, h, map); });
    }
    // Builds a fresh painter per call, so the normal and lit pieces share one drawing and differ
    // just in the register function that wraps it.
    auto side = [](bool left) {
        return [left](cairo_t* cr, double w, double h) { frameSide(cr, w, h, left); };
    };
    registerPicture("frame_top_nor.png", frameTop);
    registerLit("frame_top_dow.png", frameTop);
    registerPicture("frame_below_nor.png", frameBelow);
    registerLit("frame_below_dow.png", frameBelow);
    registerPicture("frame_left_nor.png", side(true));
    registerLit("frame_left_dow.png", side(true));
    registerPicture("frame_right_nor.png", side(false));
    registerLit("frame_right_dow.png", side(false));
    registerPicture("frame_light.png", frameLight);
    registerPicture("level_tag_bg.png", levelTag);
    registerPicture("map_lock.png", mapLock);
    registerPicture("map_btn_front_nor.png", arrowButton(false));
    registerPressed("map_btn_front_down.png", arrowButton(false));
    registerPicture("map_btn_next_nor.png", arrowButton(true));
    registerPressed("map_btn_next_down.png", arrowButton(true));
    registerPicture("point_nor.png",
                    [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, false); });
    registerPicture("point_down.png",
                    [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, true); });
    return true;
}();

} // namespace
