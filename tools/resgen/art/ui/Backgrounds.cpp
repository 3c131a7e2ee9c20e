// Full-screen backgrounds of the menus (main menu, the common cave wall, the level grid's
// treasure map), the age badge of the splash and the localised store caption pictures.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kTitle = "Ravelstone";

// Five puffs and a flat base ellipse gather in one path and are filled by a single gradient, so no
// seams show where they overlap. The puffs sit at -0.76s, -0.38s, 0, 0.38s and 0.76s, and the sine
// lifts the middle one most: 0.25s at i = 2 against about 0.08s at the ends. `seed` changes only
// the puff sizes, so a given seed redraws the same cloud.
void cloud(cairo_t* cr, double cx, double cy, double s, uint32_t seed) {
    for (int i = 0; i < 5; ++i) {
        double ox = (i - 2) * s * 0.38, oy = -std::sin((i + 0.5) / 5 * kPi) * s * 0.25;
        double r = s * (0.28 + 0.12 * hash01(seed, i));
        ellipsePath(cr, cx + ox, cy + oy, r, r * 0.85);
    }
    ellipsePath(cr, cx, cy + s * 0.05, s * 0.9, s * 0.22);
    fillLinear(cr, 0, cy - s * 0.5, 0, cy + s * 0.3, rgb(0xffffff), rgb(0xd8eefa));
    // The fills leave their path on the context, so it is dropped here. Otherwise the next
    // painter's shapes would be added to the cloud.
    cairo_new_path(cr);
}

// Draws one ridge: the noise lifts the crest from `base` by up to about `amp`, and the shape is
// closed 200 below `base`. That deep skirt lets the soil painted later overlap it without a gap.
// `freq` turns pixels into noise steps, so 1/260 gives broader hills than 1/160.
void hills(cairo_t* cr, double w, double base, double amp, double freq, uint32_t seed, Color top,
           Color bottom) {
    cairo_move_to(cr, 0, base + 200);
    for (double x = 0; x <= w; x += 8)
        cairo_line_to(cr, x, base - amp * fractalNoise(seed, x * freq, 0.5, 3));
    cairo_line_to(cr, w, base + 200);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - amp, 0, base + 60, top, bottom);
    cairo_new_path(cr);
}

// Underground strata from `top` down to the bottom edge, with embedded treasure.
void strata(cairo_t* cr, double w, double h, double top, uint32_t seed) {
    const Color layers[] = {rgb(0xb97a43), rgb(0x9b5f33), rgb(0x7d4726), rgb(0x5f331b)};
    // Each layer is filled from its own wavy top to the bottom edge, and the next one covers its
    // lower part, so neighbouring layers can't leave a gap. With top = 400 and h = 800 a band is
    // 100 and the layers start near 400, 500, 600 and 700. Painting them in reverse would leave
    // only the first layer visible.
    double band = (h - top) / 4;
    for (int i = 0; i < 4; ++i) {
        double y0 = top + i * band;
        cairo_move_to(cr, 0, y0);
        for (double x = 0; x <= w; x += 16)
            cairo_line_to(cr, x, y0 + (valueNoise(seed + i, x / 120.0, 0) - 0.5) * 18);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fillSolid(cr, layers[i]);
        cairo_new_path(cr);
    }
    // The seed offsets (+9, +10, +20 to +22, +30 to +32 and so on) give each kind of detail its
    // own random sequence. Reusing one would line up, for example, rocks with nuggets.
    speckle(cr, 0, top, w, h - top, 900, seed + 9, withAlpha(rgb(0x3a1e0c), 0.25), 1, 3);
    speckle(cr, 0, top, w, h - top, 500, seed + 10, withAlpha(rgb(0xf0c890), 0.2), 1, 2.5);
    for (int i = 0; i < 26; ++i) {
        // The offsets keep centres off the wavy surface and the bottom edge: y runs from top + 30
        // to h - 10. Nuggets and gems below start deeper, at top + 40 and top + 60, with the same
        // lower limit.
        double x = hash01(seed + 20, i) * w, y = top + 30 + hash01(seed + 21, i) * (h - top - 40);
        double r = 8 + hash01(seed + 22, i) * 22;
        rock(cr, x, y, r, r * 0.75, seed + 100 + i, rgb(0x8a7a6a));
    }
    for (int i = 0; i < 18; ++i) {
        double x = hash01(seed + 30, i) * w, y = top + 40 + hash01(seed + 31, i) * (h - top - 50);
        double r = 7 + hash01(seed + 32, i) * 14;
        nugget(cr, x, y, r, r * 0.8, seed + 200 + i);
    }
    // Gems come last so that no rock or nugget hides them. Eight gems over four colours with i % 4
    // use each colour twice.
    const Color gems[] = {rgb(0x35d0ff), rgb(0xff4f7a), rgb(0x5cff7a), rgb(0xb070ff)};
    for (int i = 0; i < 8; ++i) {
        double x = hash01(seed + 40, i) * w, y = top + 60 + hash01(seed + 41, i) * (h - top - 70);
        gem(cr, x, y, 22, 19, gems[i % 4]);
    }
}

// Everything scales from `height` except the stroke widths and a few small offsets. The parts go
// from back to front: legs, braces, wheel, hub, rope. `ground` is where the feet stand, and y
// grows downwards.
void headframe(cairo_t* cr, double x, double ground, double height) {
    // A wooden mine tower with its pulley wheel over the shaft.
    double half = height * 0.32;
    // The cap is set without a save, so it stays on the context after this function returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each beam is stroked twice along the same line, first in ink 4 wider, then in wood, which
    // leaves a 2 pixel rim on both sides. The path is laid again for the second stroke. Because a
    // beam is finished before the next starts, later beams visibly cross over earlier ones.
    auto beam = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        outline(cr, palette::kInk, width + 4);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        outline(cr, palette::kWoodLight, width);
    };
    double top = ground - height;
    beam(x - half, ground, x - half * 0.3, top + 20, 12);
    beam(x + half, ground, x + half * 0.3, top + 20, 12);
    // The cross braces narrow with height to follow the leaning legs. For height 180, half is
    // 57.6; at i = 2, t is 0.5, so the brace lies 76.5 above the ground with a half width of about
    // 40.5, just past the centre lines of the legs.
    for (int i = 1; i <= 3; ++i) {
        double t = i / 4.0, y = ground - height * t * 0.85;
        double hw = half - (half * 0.7) * t * 0.85;
        beam(x - hw, y, x + hw, y, 8);
    }
    beam(x - half * 0.8, ground - height * 0.2, x + half * 0.5, ground - height * 0.6, 6);
    ellipsePath(cr, x, top + 14, half * 0.55, half * 0.55);
    outline(cr, palette::kInk, 12);
    ellipsePath(cr, x, top + 14, half * 0.55, half * 0.55);
    outline(cr, rgb(0xb0b4bc), 7);
    // Six spokes 60 degrees apart are gathered into one path and stroked together. The hub is
    // painted afterwards to cover the point where they meet.
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        cairo_move_to(cr, x, top + 14);
        cairo_line_to(cr, x + std::cos(a) * half * 0.55, top + 14 + std::sin(a) * half * 0.55);
    }
    outline(cr, rgb(0x80848c), 3);
    ellipsePath(cr, x, top + 14, 7, 7);
    fillSolid(cr, rgb(0x60646c));
    outline(cr, palette::kInk, 2);
    // The rope down the shaft.
    cairo_move_to(cr, x + half * 0.55, top + 14);
    // The rope leaves the wheel at its rightmost point, x + half * 0.55, and goes 30 below
    // `ground`, so it seems to enter the soil.
    cairo_line_to(cr, x + half * 0.55, ground + 30);
    outline(cr, rgb(0x6a4a2a), 3);
}

// `s` is the scale for the whole cart and `floor` the y of the surface under it. Wheels come first
// because the tub overlaps their tops, the tub reaching down to floor - 0.15s and the wheels up to
// floor - 0.22s.
void mineCart(cairo_t* cr, double cx, double floor, double s) {
    // Wheels, a tapered iron tub and a heap of gold.
    for (double wx : {cx - s * 0.3, cx + s * 0.3}) {
        ellipsePath(cr, wx, floor - s * 0.1, s * 0.12, s * 0.12);
        fillSolid(cr, rgb(0x3a3c44));
        outline(cr, palette::kInk, 3);
    }
    const double tub[] = {cx - s * 0.5, floor - s * 0.55, cx + s * 0.5, floor - s * 0.55,
                          cx + s * 0.4, floor - s * 0.15, cx - s * 0.4, floor - s * 0.15};
    polygonPath(cr, tub, 4);
    fillLinear(cr, 0, floor - s * 0.55, 0, floor - s * 0.15, rgb(0x9aa6b4), rgb(0x4a5462));
    outline(cr, palette::kInk, 3);
    // The sine raises the heap in the middle: the end nuggets are centred at floor - 0.64s, the
    // middle two about 0.11s higher.
    for (int i = 0; i < 6; ++i)
        nugget(cr, cx - s * 0.3 + i * s * 0.12,
               floor - s * 0.64 - std::sin(i / 5.0 * kPi) * s * 0.12, s * 0.12, s * 0.1, 400 + i);
    // The rim band goes on after the gold, so it hides the bottom of the heap and the nuggets look
    // as if they lie inside the tub.
    cairo_rectangle(cr, cx - s * 0.52, floor - s * 0.6, s * 1.04, s * 0.08);
    fillSolid(cr, rgb(0xc4ccd6));
    outline(cr, palette::kInk, 2.5);
    for (double rx : {cx - s * 0.3, cx, cx + s * 0.3})
        rivet(cr, rx, floor - s * 0.35, s * 0.03);
}

// A timbered passage cut through the soil, with rails and a loaded cart.
void tunnel(cairo_t* cr, double x0, double x1, double top, double floor) {
    double r = (floor - top) * 0.35;
    roundedRectPath(cr, x0, top, x1 - x0, floor - top + 12, r);
    fillLinear(cr, 0, top, 0, floor, rgb(0x1e0f06), rgb(0x3a2010));
    outline(cr, rgb(0x2a1408), 6);
    // Posts stand every 130 pixels from x0 + 30, as many as fit before x1 - 10, so a longer tunnel
    // gets more posts and not wider gaps.
    for (double x = x0 + 30; x < x1 - 10; x += 130) {
        cairo_rectangle(cr, x, top + 4, 14, floor - top);
        fillLinear(cr, x, 0, x + 14, 0, palette::kWoodLight, palette::kWoodDark);
        outline(cr, palette::kInk, 2.5);
    }
    cairo_rectangle(cr, x0 + 10, top + 2, x1 - x0 - 20, 14);
    fillLinear(cr, 0, top, 0, top + 14, palette::kWoodLight, palette::kWoodDark);
    outline(cr, palette::kInk, 2.5);
    // Hanging lamps.
    for (double x = x0 + 100; x < x1 - 40; x += 260) {
        ellipsePath(cr, x, top + 34, 30, 30);
        fillRadial(cr, x, top + 34, 30, Color{1, 0.85, 0.4, 0.55}, Color{1, 0.6, 0.2, 0});
        // The glow must not get an outline, so its path is dropped before the bulb is laid.
        // Otherwise the fill and ink of the bulb would also take in the glow's circle.
        cairo_new_path(cr);
        ellipsePath(cr, x, top + 34, 6, 8);
        fillSolid(cr, rgb(0xffe070));
        outline(cr, palette::kInk, 2);
    }
    for (double x = x0 + 10; x < x1 - 10; x += 26)
        cairo_rectangle(cr, x, floor - 2, 12, 7);
    fillSolid(cr, palette::kWoodDark);
    // The sleepers are filled as one path, which has to go before the rails are added, or the rail
    // stroke would trace the sleepers too.
    cairo_new_path(cr);
    for (double ry : {floor - 4.0, floor + 3.0}) {
        cairo_move_to(cr, x0 + 8, ry);
        cairo_line_to(cr, x1 - 8, ry);
    }
    outline(cr, rgb(0xaab0ba), 3);
    // The cart has a fixed scale of 90 and doesn't shrink with the tunnel. Its rim is about 60
    // above the floor, which suits the 100 pixel passage used by the menu; a lower passage needs a
    // smaller value here.
    mineCart(cr, x0 + (x1 - x0) * 0.62, floor - 6, 90);
}

void logo(cairo_t* cr, double cx, double cy, double size) {
    // The game's name along a gentle arc, letter by letter, in gold with a thick outline.
    cairo_save(cr);
    cairo_select_font_face(cr, "WenQuanYi Zen Hei", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // The title is measured and drawn one byte at a time, so it must stay plain ASCII. A
    // multi-byte UTF-8 character would be split into invalid strings.
    std::string title = kTitle;
    double total = 0;
    std::vector<double> widths;
    for (char ch : title) {
        cairo_text_extents_t ext;
        std::string s(1, ch);
        cairo_text_extents(cr, s.c_str(), &ext);
        widths.push_back(ext.x_advance);
        total += ext.x_advance;
    }
    // Letters stand on a circle with its centre `radius` below (cx, cy), so the middle of the word
    // lies at cy and the ends sink. With size 92 the radius is 828; a letter whose middle is 200
    // along the word gets an angle of about 0.24 radians, which puts it 198 to the right and 24
    // lower.
    double radius = size * 9;
    double x = -total / 2;
    auto letters = [&](int pass) {
        double at = x;
        for (size_t i = 0; i < title.size(); ++i) {
            double mid = at + widths[i] / 2;
            double a = mid / radius;
            cairo_save(cr);
            cairo_translate(cr, cx + std::sin(a) * radius, cy + radius - std::cos(a) * radius);
            cairo_rotate(cr, a);
            // Even letters move up by 4% of the size and odd ones down by 3%, about 3.7 and 2.8
            // pixels at size 92.
            double bounce = (i % 2 == 0) ? -size * 0.04 : size * 0.03;
            cairo_move_to(cr, -widths[i] / 2, size * 0.35 + bounce);
            std::string s(1, title[i]);
            cairo_text_path(cr, s.c_str());
            if (pass == 0) {
                cairo_translate(cr, 0, size * 0.08);
                setColor(cr, rgb(0x2a1000));
                cairo_set_line_width(cr, size * 0.26);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            } else if (pass == 1) {
                setColor(cr, rgb(0x6a2c00));
                cairo_set_line_width(cr, size * 0.18);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            } else {
                // The gradient is set in the letter's own rotated space and includes `bounce`, so
                // its bands sit at the same height on each letter, however it is turned or
                // shifted.
                cairo_pattern_t* g =
                    cairo_pattern_create_linear(0, -size * 0.45 + bounce, 0, size * 0.4 + bounce);
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.75);
                cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 0.82, 0.2);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.45, 0.05);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                // The context keeps its own reference to its source pattern, so this gives up only
                // the one obtained from the create call.
                cairo_pattern_destroy(g);
            }
            cairo_restore(cr);
            at += widths[i];
        }
    };
    // Each pass covers the whole word before the next begins. Finishing letter by letter would let
    // the thick outline of one letter run over the gold face of the one before it.
    for (int pass = 0; pass < 3; ++pass)
        letters(pass);
    cairo_restore(cr);
    sparkle(cr, cx + total * 0.47, cy - size * 0.45, size * 0.28);
    sparkle(cr, cx - total * 0.42, cy - size * 0.3, size * 0.2);
}

// Paints from back to front, so the order of calls is the depth order: sky, sun, clouds, hills,
// soil, grass, then tower, tunnel, figure and title. Most positions hang on `ground`, 47% of the
// height, so moving the horizon moves the whole scene with it.
void menuBackground(cairo_t* cr, double w, double h) {
    double ground = h * 0.47;
    cairo_rectangle(cr, 0, 0, w, ground + 20);
    fillLinear(cr, 0, 0, 0, ground, rgb(0x3fb0f0), rgb(0xc4efff));
    cairo_new_path(cr);
    // Sun behind the top right.
    rays(cr, w * 0.74, h * 0.1, 260, 16, Color{1, 0.95, 0.6, 0.35});
    ellipsePath(cr, w * 0.74, h * 0.1, 46, 46);
    // The gradient's centre lies 1% of the width and height up and left of the disc's centre,
    // which gives the sun an off-centre highlight.
    fillRadial(cr, w * 0.73, h * 0.09, 50, rgb(0xfffbe0), rgb(0xffd040));
    cairo_new_path(cr);
    cloud(cr, w * 0.9, h * 0.26, 80, 3);
    cloud(cr, w * 0.08, h * 0.26, 70, 5);
    cloud(cr, w * 0.45, h * 0.3, 55, 8);
    hills(cr, w, ground - 10, 110, 1 / 260.0, 4, rgb(0x8fd36a), rgb(0x5aa040));
    hills(cr, w, ground + 4, 60, 1 / 160.0, 9, rgb(0x6cc04a), rgb(0x3f8a2c));
    // The soil starts 18 below `ground` with a wavy top of about 9 either way. The skirts of the
    // hills reach far below that line, so green and not sky shows wherever the wave dips.
    strata(cr, w, h, ground + 18, 21);
    // Grass lip over the soil.
    cairo_move_to(cr, 0, ground + 10);
    // The lower edge alternates between ground + 28 and ground + 20 every 12 pixels, making blunt
    // teeth. Even the short ones reach past the highest points of the soil, near ground + 9, and
    // so hide the seam.
    for (double x = 0; x <= w; x += 12)
        cairo_line_to(cr, x, ground + 22 + (static_cast<int>(x / 12) % 2 == 0 ? 6 : -2));
    cairo_line_to(cr, w, ground);
    cairo_line_to(cr, 0, ground);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0x4fae34));
    cairo_new_path(cr);
    headframe(cr, w * 0.07, ground + 14, 180);
    // The roof is 105 below `ground`, well under the end of the tower's rope at ground + 44.
    tunnel(cr, 90, w * 0.56, ground + 105, ground + 205);
    // The miner of the level run, large, on the grass by the shaft.
    paintBorrowed(cr, "normal_0_0.png", 72, 84, w * 0.15, ground - 135, 130, 145, 1.0);
    logo(cr, w * 0.4, h * 0.14, 92);
    // A soft dark foot so the bottom buttons read.
    cairo_rectangle(cr, 0, h - 150, w, 150);
    fillLinear(cr, 0, h - 150, 0, h, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.35});
    cairo_new_path(cr);
}

void caveBackground(cairo_t* cr, double w, double h) {
    stoneWall(cr, 0, 0, w, h, 77, rgb(0x7a5a44), 84);
    // Gold veins and crystals caught between the stones.
    const Color gems[] = {rgb(0x35d0ff), rgb(0xff4f7a), rgb(0x5cff7a), rgb(0xb070ff)};
    for (int i = 0; i < 12; ++i) {
        double x = hash01(78, i) * w, y = hash01(79, i) * h;
        gem(cr, x, y, 18, 16, gems[i % 4]);
    }
    for (int i = 0; i < 22; ++i) {
        double x = hash01(80, i) * w, y = hash01(81, i) * h, r = 5 + hash01(82, i) * 7;
        nugget(cr, x, y, r, r * 0.8, 83 + i);
    }
    // Lantern light in the middle, darker edges.
    cairo_rectangle(cr, 0, 0, w, h);
    // Warm light fades to nothing halfway and turns into darkness towards the rim. For w = 1000
    // the circles have radii 60 and 650, so the clear ring is at about 355. It has to be painted
    // last so that it tints stones, gems and nuggets alike.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(w / 2, h * 0.45, 60, w / 2, h * 0.5, w * 0.65);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.8, 0.45, 0.28);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 0.3, 0.15, 0.05, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void treasureMap(cairo_t* cr, double w, double h) {
    parchment(cr, 0, 0, w, h, 0, 91);
    // Faint grid of the map maker.
    for (double x = 40; x < w; x += 80) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 40; y < h; y += 80) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setColor(cr, withAlpha(rgb(0x8a5a2a), 0.12));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A winding dotted trail across the page.
    cairo_move_to(cr, -20, h * 0.8);
    cairo_curve_to(cr, w * 0.2, h * 0.55, w * 0.3, h * 0.95, w * 0.5, h * 0.7);
    cairo_curve_to(cr, w * 0.7, h * 0.45, w * 0.65, h * 0.2, w * 0.85, h * 0.3);
    cairo_curve_to(cr, w * 0.95, h * 0.35, w * 1.0, h * 0.5, w + 20, h * 0.45);
    const double dash[] = {14, 12};
    cairo_set_dash(cr, dash, 2, 0);
    outline(cr, withAlpha(rgb(0xa0401a), 0.45), 6);
    // The dash pattern stays on the context until it is cleared. Without this the outlines of the
    // mountains, cross and compass would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Little landmarks: mountains, palms of rock, an X.
    auto mountain = [&](double x, double y, double s) {
        const double xy[] = {x - s, y, x, y - s * 1.1, x + s, y};
        polygonPath(cr, xy, 3);
        fillSolid(cr, withAlpha(rgb(0x9a7a50), 0.35));
        outline(cr, withAlpha(rgb(0x6a4a2a), 0.5), 3);
    };
    mountain(w * 0.12, h * 0.3, 50);
    mountain(w * 0.18, h * 0.32, 36);
    mountain(w * 0.72, h * 0.82, 44);
    mountain(w * 0.35, h * 0.18, 30);
    cairo_move_to(cr, w * 0.9 - 18, h * 0.22 - 18);
    cairo_line_to(cr, w * 0.9 + 18, h * 0.22 + 18);
    cairo_move_to(cr, w * 0.9 + 18, h * 0.22 - 18);
    cairo_line_to(cr, w * 0.9 - 18, h * 0.22 + 18);
    outline(cr, withAlpha(rgb(0xc02a10), 0.6), 8);
    // Compass rose in a free corner.
    double cx = w * 0.06, cy = h * 0.62;
    starPath(cr, cx, cy, 46, 10, 4, 0);
    fillSolid(cr, withAlpha(rgb(0x8a5a2a), 0.35));
    outline(cr, withAlpha(rgb(0x5a3a1a), 0.5), 2);
    ellipsePath(cr, cx, cy, 30, 30);
    outline(cr, withAlpha(rgb(0x5a3a1a), 0.4), 2);
    // Burnt edges.
    cairo_rectangle(cr, 0, 0, w, h);
    // Scorching grows from nothing at 0.45h to its full strength at 0.62w. On a 1000 by 600 page
    // these radii are 270 and 620, and a corner, 583 from the middle, gets an opacity of about
    // 0.49. The outer radius must remain the larger one, which holds for pages wider than high.
    cairo_pattern_t* edge =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0.35, 0.16, 0.02, 0.55);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
}

void ageBadge(cairo_t* cr, double w, double h) {
    // Coloured field for the age and "CADPA" (drawn by labels), white foot for the caption.
    double r = w * 0.12;
    // The inset of 2 is half the outline's width of 4, so the stroke just fits inside the picture.
    roundedRectPath(cr, 2, 2, w - 4, h - 4, r);
    fillSolid(cr, rgb(0xffffff));
    outline(cr, rgb(0x1f7a3a), 4);
    cairo_save(cr);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, r);
    // Clipping to the card's shape rounds the top corners of the green field, which is laid as a
    // plain rectangle over the upper 76%.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.76);
    fillLinear(cr, 0, 0, 0, h * 0.76, rgb(0x4ccf6a), rgb(0x1f9a45));
    cairo_new_path(cr);
    cairo_restore(cr);
    // The field has covered the inner half of the first outline, so the same edge is stroked again
    // once the clip is gone.
    roundedRectPath(cr, 2, 2, w - 4, h - 4, r);
    outline(cr, rgb(0x1f7a3a), 4);
}

// The sizes passed on depend on the height alone, for example 31 and 4.5 for h = 50, while `w`
// only sets the middle. The two languages share this painter so that their captions match.
void storeCaption(cairo_t* cr, double w, double h, const std::string& words) {
    bannerText(cr, words, w / 2, h / 2, h * 0.62, palette::kGold, rgb(0x4a1a00), h * 0.09);
}

// The lambda runs while the program's globals are initialised, and the bool exists only to trigger
// it. Nothing refers to it by name, so the object file has to be linked in for these pictures to
// be registered. The small wrappers drop the string argument that the painters above don't need.
const bool registered = [] {
    resgen::registerArt("imgs/menu_bg.png", [](cairo_t* cr, double w, double h,
                                               const std::string&) { menuBackground(cr, w, h); });
    resgen::registerArt("imgs/comm_bg.png", [](cairo_t* cr, double w, double h,
                                               const std::string&) { caveBackground(cr, w, h); });
    resgen::registerArt("imgs/level_map_bg.png", [](cairo_t* cr, double w, double h,
                                                    const std::string&) { treasureMap(cr, w, h); });
    resgen::registerArt("res/game_age.png", [](cairo_t* cr, double w, double h,
                                               const std::string&) { ageBadge(cr, w, h); });
    resgen::registerArt("str_store.png", [](cairo_t* cr, double w, double h, const std::string&) {
        storeCaption(cr, w, h, "商店");
    });
    resgen::registerArt("str_store_en.png",
                        [](cairo_t* cr, double w, double h, const std::string&) {
                            storeCaption(cr, w, h, "STORE");
                        });
    return true;
}();

} // namespace
