// Pictures of the common sheet, shared by every screen: the standard buttons, the back button,
// the four corner ornaments, the twinkle stars, the hint box, the panels and dialog, the
// free-gold button; and the particle star texture.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>
#include <vector>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;
constexpr double kPi = 3.14159265358979323846;

// Both states get the same painter, so their artwork can't drift apart. The painter isn't told
// which state it draws; any difference comes from registerPressed.
void buttonPair(const std::string& normal, const std::string& pressed, const Painter& draw) {
    registerPicture(normal, draw);
    registerPressed(pressed, draw);
}

void standardButton(cairo_t* cr, double w, double h) {
    // The margins are even, 5 at the sides and 6 above and below, so the button stays centred in
    // its picture.
    woodButton(cr, 5, 6, w - 10, h - 12, h * 0.3, 17);
}

void panelButton(cairo_t* cr, double w, double h) {
    woodButton(cr, 4, 4, w - 8, h - 8, h * 0.3, 23);
}

void backButton(cairo_t* cr, double w, double h) {
    // The shorter side decides the radius, so the button stays round in an oblong picture: 100 by
    // 80 gives r = 36.
    double r = std::min(w, h) * 0.45;
    roundButton(cr, w / 2, h / 2, r, palette::kOrange);
    // A curled arrow pointing back.
    double cx = w / 2 + r * 0.08, cy = h / 2 + r * 0.05;
    auto arrow = [&]() {
        // Starting afresh keeps anything left by roundButton, or by the earlier call of this
        // lambda, out of the stroke. The arc runs clockwise on screen from the top, down the right
        // side and just past the bottom; a short shaft then leads left from its top.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.42, -kPi * 0.5, kPi * 0.55);
        cairo_move_to(cr, cx - r * 0.05, cy - r * 0.42);
        cairo_line_to(cr, cx - r * 0.38, cy - r * 0.42);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    arrow();
    // The ink is 0.34r wide and the white 0.18r, which leaves a rim of 0.08r on each side, nearly
    // 3 pixels at r = 36. The head below gets the same rim from half of its 0.16r stroke.
    outline(cr, palette::kInk, r * 0.34);
    arrow();
    outline(cr, rgb(0xffffff), r * 0.18);
    // The tip lies at -0.62r and the base at -0.28r, so the shaft, ending at -0.38r, finishes
    // inside the triangle.
    const double head[] = {cx - r * 0.62, cy - r * 0.42, cx - r * 0.28,
                           cy - r * 0.72, cx - r * 0.28, cy - r * 0.12};
    polygonPath(cr, head, 3);
    cairo_set_line_width(cr, r * 0.16);
    setColor(cr, palette::kInk);
    // The path is kept for the white fill, which then covers the inner half of this stroke.
    cairo_stroke_preserve(cr);
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
}

// Corner ornaments: mine timbers along the screen edges with gold caps at their open ends and
// a heap of treasure in the corner. `sparks` are the points where the screens place twinkles
// (picture space, y down), so a gem or nugget sits under each.
struct Point {
    double x, y;
};

// Callers may start or end a timber outside the picture, which cuts off its rounded end so that it
// seems to run on past the edge. `horizontal` sets the direction of the grain and should match the
// longer side.
void timber(cairo_t* cr, double x, double y, double w, double h, bool horizontal, uint32_t seed) {
    double r = std::min(w, h) * 0.3;
    roundedRectPath(cr, x, y, w, h, r);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    cairo_save(cr);
    roundedRectPath(cr, x + 2, y + 2, w - 4, h - 4, r);
    cairo_clip(cr);
    if (horizontal) {
        fillLinear(cr, 0, y, 0, y + h, palette::kWoodLight, palette::kWoodDark);
        // Three grain lines at one, two and three quarters of the thickness, sampled every 16
        // pixels and shifted by about 2 at most. Each takes its own noise seed, or all three would
        // bend alike.
        for (int g = 1; g < 4; ++g) {
            cairo_move_to(cr, x, y + h * g / 4.0);
            for (double gx = x; gx <= x + w; gx += 16)
                cairo_line_to(cr, gx,
                              y + h * g / 4.0 + (valueNoise(seed + g, gx / 50.0, 0) - 0.5) * 4);
        }
    } else {
        fillLinear(cr, x, 0, x + w, 0, palette::kWoodLight, palette::kWoodDark);
        for (int g = 1; g < 4; ++g) {
            cairo_move_to(cr, x + w * g / 4.0, y);
            for (double gy = y; gy <= y + h; gy += 16)
                cairo_line_to(cr, x + w * g / 4.0 + (valueNoise(seed + g, gy / 50.0, 0) - 0.5) * 4,
                              gy);
        }
    }
    setColor(cr, withAlpha(palette::kWoodDark, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Ends the clip as well. Without it, whatever is painted next would be cut to this timber.
    cairo_restore(cr);
}

// (cx, cy) is the centre here, unlike the corner taken by timber(). Callers pass the timber's
// thickness plus 6, so the cap stands out 3 on each side.
void goldCap(cairo_t* cr, double cx, double cy, double w, double h) {
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, std::min(w, h) * 0.25);
    fillLinear(cr, 0, cy - h / 2, 0, cy + h / 2, palette::kGoldLight, palette::kGoldDark);
    outline(cr, palette::kInk, 2);
    rivet(cr, cx, cy, std::min(w, h) * 0.18);
}

void treasureHeap(cairo_t* cr, double cx, double cy, double size, uint32_t seed) {
    for (int i = 0; i < 7; ++i) {
        // The square root spreads the pieces evenly over the disc; without it they would crowd in
        // the middle. Distances are flattened to 60% vertically, so size 40 scatters centres up to
        // 18 sideways and about 11 up or down.
        double a = hash01(seed, i) * 6.283, d = size * 0.45 * std::sqrt(hash01(seed + 1, i));
        double r = size * (0.14 + 0.08 * hash01(seed + 2, i));
        // Pieces 0, 3 and 6 are coins and the other four nuggets. Later pieces lie on top of
        // earlier ones.
        if (i % 3 == 0)
            coin(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6, r);
        else
            nugget(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6, r * 1.2, r, seed + 10 + i);
    }
}

void sparkStuds(cairo_t* cr, const std::vector<Point>& sparks, double size, uint32_t seed) {
    const Color gems[] = {rgb(0x35d0ff), rgb(0xff4f7a), rgb(0x5cff7a), rgb(0xb070ff)};
    // The seed only shifts the starting colour: seed 2 with two points takes the third and fourth
    // colours. The corner painters call this last so that nothing covers the gems.
    for (size_t i = 0; i < sparks.size(); ++i)
        gem(cr, sparks[i].x, sparks[i].y, size, size * 0.85, gems[(seed + i) % 4]);
}

void cornerTopLeft(cairo_t* cr, double w, double h) {
    double t = 26;
    // The timber starts 10 outside the left edge and ends at w - 16, where the cap, spanning w -
    // 21 to w - 7, hides its end.
    timber(cr, -10, 0, w - 6, t, true, 11);
    goldCap(cr, w - 14, t / 2, 14, t + 6);
    timber(cr, 0, -10, t * 0.9, h + 10, false, 12);
    treasureHeap(cr, 22, 22, 40, 13);
    sparkStuds(cr, {{15, 13}}, 20, 1);
}

void cornerTopRight(cairo_t* cr, double w, double h) {
    double t = 28;
    timber(cr, 8, 0, w, t, true, 21);
    goldCap(cr, 12, t / 2, 14, t + 6);
    timber(cr, w - t * 0.9, -10, t * 0.9, h + 10, false, 22);
    treasureHeap(cr, w - 30, 26, 52, 23);
    for (double rx : {w * 0.35, w * 0.6})
        rivet(cr, rx, t / 2, 4);
    // These points are fixed pixels, while the timbers follow w and h. If the picture's size or
    // the twinkle places of the screens change, they have to be edited by hand.
    sparkStuds(cr, {{323, 17}, {76, 13}}, 20, 2);
}

void cornerBottomLeft(cairo_t* cr, double w, double h) {
    double t = 30;
    timber(cr, 0, 8, t, h, false, 31);
    goldCap(cr, t / 2, 12, t + 6, 14);
    timber(cr, -10, h - t, w + 4, t, true, 32);
    goldCap(cr, w - 10, h - t / 2, 14, t + 6);
    // A lantern hung on the post.
    cairo_move_to(cr, t, 60);
    cairo_line_to(cr, t + 16, 60);
    cairo_line_to(cr, t + 16, 72);
    outline(cr, palette::kInk, 3);
    // The glow is laid before the lantern's body and its path dropped, so the body covers its
    // middle and no ink ring is drawn around it.
    ellipsePath(cr, t + 16, 96, 30, 30);
    fillRadial(cr, t + 16, 96, 30, Color{1, 0.85, 0.4, 0.55}, Color{1, 0.7, 0.2, 0});
    cairo_new_path(cr);
    roundedRectPath(cr, t + 6, 72, 20, 34, 6);
    fillLinear(cr, 0, 72, 0, 106, rgb(0xfff2a0), rgb(0xffa020));
    outline(cr, palette::kInk, 2.5);
    treasureHeap(cr, 34, h - 36, 56, 33);
    sparkStuds(cr, {{46, 163}, {73, 164}}, 18, 3);
}

void cornerBottomRight(cairo_t* cr, double w, double h) {
    double t = 32;
    timber(cr, 10, h - t, w, t, true, 41);
    goldCap(cr, 14, h - t / 2, 14, t + 6);
    timber(cr, w - t, -6, t, h + 6, false, 42);
    goldCap(cr, w - t / 2, 4, t + 6, 12);
    treasureHeap(cr, w - 70, h - 40, 70, 43);
    // This second heap has a fixed x, unlike the one above, which keeps its distance from the
    // right edge.
    treasureHeap(cr, 400, h - 36, 50, 44);
    for (double rx : {w * 0.15, w * 0.3, w * 0.75})
        rivet(cr, rx, h - t / 2, 4);
    sparkStuds(cr, {{293, 61}, {509, 53}}, 20, 0);
}

// Twinkle frames: a four-point glint, a five-point star and a round burst.
void twinkle(cairo_t* cr, double w, double h, int kind) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.9, 0.4, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, glow);
    // Paints the whole picture and not a path. The glow has faded to zero at r, the circle that
    // just fits the shorter side, so no hard edge appears.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    if (kind == 0) {
        starPath(cr, cx, cy, r * 0.98, r * 0.16, 4, 0);
        fillRadial(cr, cx, cy, r, rgb(0xffffff), rgb(0xfff2a0));
        cairo_new_path(cr);
        starPath(cr, cx, cy, r * 0.5, r * 0.12, 4, kPi / 4);
        fillSolid(cr, Color{1, 1, 1, 0.85});
        cairo_new_path(cr);
    } else if (kind == 1) {
        starPath(cr, cx, cy, r * 0.9, r * 0.42, 5, 0);
        fillRadial(cr, cx - r * 0.1, cy - r * 0.2, r, rgb(0xfffbe0), rgb(0xffc21a));
        outline(cr, rgb(0xc77a00), 1.2);
    } else {
        for (int i = 0; i < 8; ++i) {
            // Even rays lie on the axes and are long, odd ones on the diagonals and short: 0.95r
            // against 0.6r.
            double a = i * kPi / 4, len = (i % 2 == 0) ? r * 0.95 : r * 0.6;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
        }
        setColor(cr, Color{1, 1, 0.9, 0.9});
        cairo_set_line_width(cr, r * 0.12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, r * 0.3, r * 0.3);
        fillRadial(cr, cx, cy, r * 0.3, rgb(0xffffff), rgb(0x9fe8ff));
        cairo_new_path(cr);
    }
}

void freeGoldButton(cairo_t* cr, double w, double h) {
    // A treasure chest brimming with coins; the caption hangs under its bottom edge.
    double cx = w / 2, bodyTop = h * 0.42, bodyBottom = h * 0.9, bw = w * 0.8;
    softShadow(cr, cx - bw / 2, bodyBottom - 6, bw, 8, 4, 4, 0.3);
    // Coins spilling over the top.
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        coin(cr, cx - bw * 0.34 + t * bw * 0.68, bodyTop - h * 0.02 - std::sin(t * kPi) * h * 0.14,
             w * 0.11);
    }
    coin(cr, cx - w * 0.05, bodyTop - h * 0.2, w * 0.12);
    // Lid, thrown open behind the coins.
    roundedRectPath(cr, cx - bw / 2, h * 0.08, bw, h * 0.22, h * 0.08);
    fillLinear(cr, 0, h * 0.08, 0, h * 0.3, rgb(0xd0883a), rgb(0x8a4a18));
    outline(cr, palette::kInk, 2.5);
    roundedRectPath(cr, cx - bw / 2, bodyTop, bw, bodyBottom - bodyTop, h * 0.06);
    fillLinear(cr, 0, bodyTop, 0, bodyBottom, rgb(0xc4783a), rgb(0x7a3c14));
    outline(cr, palette::kInk, 2.5);
    for (double bx : {cx - bw * 0.3, cx + bw * 0.3}) {
        cairo_rectangle(cr, bx - w * 0.05, bodyTop, w * 0.1, bodyBottom - bodyTop);
        fillLinear(cr, 0, bodyTop, 0, bodyBottom, palette::kGoldLight, palette::kGoldDark);
        outline(cr, palette::kInk, 1.5);
    }
    roundedRectPath(cr, cx - w * 0.1, bodyTop + h * 0.04, w * 0.2, h * 0.2, 3);
    fillLinear(cr, 0, bodyTop, 0, bodyTop + h * 0.24, palette::kGoldLight, palette::kGoldDark);
    outline(cr, palette::kInk, 1.5);
    ellipsePath(cr, cx, bodyTop + h * 0.12, w * 0.03, w * 0.03);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    sparkle(cr, cx + w * 0.3, h * 0.2, w * 0.12);
    sparkle(cr, cx - w * 0.32, h * 0.3, w * 0.08);
}

// Runs during the initialisation of globals, like its counterparts in the other art sources.
// Painters that take only the context and size go through registerPicture; those needing extra
// values are wrapped in lambdas for registerArt.
const bool registered = [] {
    buttonPair("btn_nor.png", "btn_dow.png", standardButton);
    buttonPair("btn_panel_nor.png", "btn_panel_dow.png", panelButton);
    buttonPair("btn_back_normal.png", "btn_back_down.png", backButton);
    buttonPair("btn_free_gold_nor.png", "btn_free_gold_dow.png", freeGoldButton);
    registerPicture("border_left_up.png", cornerTopLeft);
    registerPicture("border_left_down.png", cornerBottomLeft);
    registerPicture("border_right_down.png", cornerBottomRight);
    registerPicture("border_right_up.png", cornerTopRight);
    // `kind` is captured by value, so each of star_0 to star_2 keeps its own number after the loop
    // has ended.
    for (int kind = 0; kind < 3; ++kind)
        resgen::registerArt("star_" + std::to_string(kind) + ".png",
                            [kind](cairo_t* cr, double w, double h, const std::string&) {
                                twinkle(cr, w, h, kind);
                            });
    resgen::registerArt("imgs/star.png", [](cairo_t* cr, double w, double h, const std::string&) {
        twinkle(cr, w, h, 0);
    });
    resgen::registerArt("hint_bg.png", [](cairo_t* cr, double w, double h, const std::string&) {
        // Parchment and rim get the same rectangle and radius so that the gold follows the paper's
        // edge. It leaves 6 below but only 4 above, which gives the shadow some room.
        double r = h * 0.42;
        softShadow(cr, 6, 8, w - 12, h - 14, r, 5, 0.3);
        parchment(cr, 4, 4, w - 8, h - 10, r, 5);
        goldRim(cr, 4, 4, w - 8, h - 10, r, 6);
    });
    resgen::registerArt("info_panel.png", [](cairo_t* cr, double w, double h, const std::string&) {
        darkPanel(cr, 6, 6, w - 12, h - 12, 34, 3);
    });
    resgen::registerArt("dialog_bg.png", [](cairo_t* cr, double w, double h, const std::string&) {
        darkPanel(cr, 6, 6, w - 12, h - 12, 30, 9);
    });
    return true;
}();

} // namespace
