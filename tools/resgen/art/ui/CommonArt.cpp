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

void buttonPair(const std::string& normal, const std::string& pressed, const Painter& draw) {
    registerPicture(normal, draw);
    registerPressed(pressed, draw);
}

void standardButton(cairo_t* cr, double w, double h) {
    woodButton(cr, 5, 6, w - 10, h - 12, h * 0.3, 17);
}

void panelButton(cairo_t* cr, double w, double h) {
    woodButton(cr, 4, 4, w - 8, h - 8, h * 0.3, 23);
}

void backButton(cairo_t* cr, double w, double h) {
    double r = std::min(w, h) * 0.45;
    roundButton(cr, w / 2, h / 2, r, palette::kOrange);
    // A curled arrow pointing back.
    double cx = w / 2 + r * 0.08, cy = h / 2 + r * 0.05;
    auto arrow = [&]() {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.42, -kPi * 0.5, kPi * 0.55);
        cairo_move_to(cr, cx - r * 0.05, cy - r * 0.42);
        cairo_line_to(cr, cx - r * 0.38, cy - r * 0.42);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    arrow();
    outline(cr, palette::kInk, r * 0.34);
    arrow();
    outline(cr, rgb(0xffffff), r * 0.18);
    const double head[] = {cx - r * 0.62, cy - r * 0.42, cx - r * 0.28,
                           cy - r * 0.72, cx - r * 0.28, cy - r * 0.12};
    polygonPath(cr, head, 3);
    cairo_set_line_width(cr, r * 0.16);
    setColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
}

// Corner ornaments: a pile of dark rock hugging the screen edges, studded with gold and gems.
// Corners are given in picture space (y down); `sparks` are the points where the screens
// place twinkles, so a nugget or gem sits under each.
struct Point {
    double x, y;
};

void cornerPile(cairo_t* cr, double w, double h, bool right, bool bottom,
                const std::vector<Point>& sparks, uint32_t seed) {
    double ex = right ? w : 0, ey = bottom ? h : 0;
    double dx = right ? -1 : 1, dy = bottom ? -1 : 1;
    // Rocks along the horizontal edge (full width) and the vertical edge (full height), big at
    // the corner and smaller towards the open ends, so the outline tapers.
    auto rocksAlong = [&](bool horizontal, double length, double thickness, int count, uint32_t s) {
        for (int i = count - 1; i >= 0; --i) {
            double t = (i + 0.5) / count;
            double along = t * length;
            double size = thickness * (1.0 - 0.55 * t) * (0.85 + 0.3 * hash01(s, i));
            double px = horizontal ? ex + dx * along : ex + dx * size * 0.35;
            double py = horizontal ? ey + dy * size * 0.35 : ey + dy * along;
            Color base = mix(rgb(0x6b5544), rgb(0x4a3a30), hash01(s, i + 50));
            rock(cr, px, py, size * 0.75, size * 0.6, s + i, base);
        }
    };
    double thick = std::min(w, h);
    bool wide = w >= h;
    rocksAlong(true, w, wide ? h * 1.1 : thick * 0.9, std::max(3, static_cast<int>(w / (h * 0.55))),
               seed);
    rocksAlong(false, h, wide ? thick * 1.1 : w * 1.1,
               std::max(2, static_cast<int>(h / (std::min(w, h) * 0.6))), seed + 100);
    // Gold vein along the inner contour: a few nuggets scattered near the edges.
    int nuggets = static_cast<int>((w + h) / 40);
    for (int i = 0; i < nuggets; ++i) {
        double t = hash01(seed + 7, i);
        double along = t * (w + h);
        double px, py, size = thick * (0.14 + 0.1 * hash01(seed + 8, i)) * (1 - 0.4 * t);
        if (along < w) {
            px = ex + dx * along;
            py = ey + dy * thick * (0.15 + 0.25 * hash01(seed + 9, i));
        } else {
            px = ex + dx * std::min(w, thick) * (0.15 + 0.3 * hash01(seed + 9, i));
            py = ey + dy * (along - w);
        }
        nugget(cr, px, py, size, size * 0.8, seed + 300 + i);
    }
    const Color gems[] = {rgb(0x35d0ff), rgb(0xff4f7a), rgb(0x5cff7a), rgb(0xb070ff)};
    for (size_t i = 0; i < sparks.size(); ++i) {
        double size = std::clamp(thick * 0.42, 14.0, 26.0);
        if (i % 2 == 0)
            gem(cr, sparks[i].x, sparks[i].y, size, size * 0.85, gems[(seed + i) % 4]);
        else
            nugget(cr, sparks[i].x, sparks[i].y, size * 0.6, size * 0.45, seed + 900 + i);
    }
}

// Twinkle frames: a four-point glint, a five-point star and a round burst.
void twinkle(cairo_t* cr, double w, double h, int kind) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.9, 0.4, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, glow);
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

const bool registered = [] {
    buttonPair("btn_nor.png", "btn_dow.png", standardButton);
    buttonPair("btn_panel_nor.png", "btn_panel_dow.png", panelButton);
    buttonPair("btn_back_normal.png", "btn_back_down.png", backButton);
    buttonPair("btn_free_gold_nor.png", "btn_free_gold_dow.png", freeGoldButton);
    resgen::registerArt("border_left_up.png",
                        [](cairo_t* cr, double w, double h, const std::string&) {
                            cornerPile(cr, w, h, false, false, {{15, 13}}, 11);
                        });
    resgen::registerArt("border_left_down.png",
                        [](cairo_t* cr, double w, double h, const std::string&) {
                            cornerPile(cr, w, h, false, true, {{46, 163}, {73, 164}}, 23);
                        });
    resgen::registerArt("border_right_down.png",
                        [](cairo_t* cr, double w, double h, const std::string&) {
                            cornerPile(cr, w, h, true, true, {{293, 61}, {509, 53}}, 37);
                        });
    resgen::registerArt("border_right_up.png",
                        [](cairo_t* cr, double w, double h, const std::string&) {
                            cornerPile(cr, w, h, true, false, {{323, 17}, {76, 13}}, 41);
                        });
    for (int kind = 0; kind < 3; ++kind)
        resgen::registerArt("star_" + std::to_string(kind) + ".png",
                            [kind](cairo_t* cr, double w, double h, const std::string&) {
                                twinkle(cr, w, h, kind);
                            });
    resgen::registerArt("imgs/star.png", [](cairo_t* cr, double w, double h, const std::string&) {
        twinkle(cr, w, h, 0);
    });
    resgen::registerArt("hint_bg.png", [](cairo_t* cr, double w, double h, const std::string&) {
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
