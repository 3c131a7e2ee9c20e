// Painters of the four play-field backgrounds: a surface band at the top, where the stations
// stand (their machines reach into the ground line), and layered underground below, darker
// with depth. Map 0 is the red outback, map 1 farmland, map 2 the polar ice, map 3 a
// moonlit crystal valley. Decorations stay small and dim so they never pass for items.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

// The painters work in this 1136 x 640 space, and fitDesign in paintBackground maps it to the
// requested picture size, so the coordinates below are design units, not pixels.
constexpr double kW = 1136, kH = 640;
// The ground line, just under the stations' hook points (the touch area starts at 0.75 H).
constexpr double kGround = 158;

// The colours of one map. The strata run from the top layer down, and strata[i] belongs to the
// depth tops[i] in paintBackground. The surface painters use far and near for hill lines at the
// back and front.
struct Theme {
    uint32_t skyTop, skyBottom;
    uint32_t strata[4];
    uint32_t lip, lipDark;
    uint32_t far, near;
};

// The index is the map number. paintBackground clamps its number to 0..3 to match these four
// entries, so a new map needs both changed, along with the switch and the branches on map.
constexpr Theme kThemes[] = {
    {0x4aa6e8,
     0xffd89a,
     {0xc8683a, 0xb0522e, 0x944226, 0x74321c},
     0xd87a42,
     0x8a3a1a,
     0xe8a060,
     0xc0602e},
    {0x6cc0f4,
     0xdaf2ff,
     {0x9a6a3a, 0x845a30, 0x6e4a28, 0x583a20},
     0x6cc040,
     0x3a7a1e,
     0xa8dc7a,
     0x7cc44a},
    {0x8ccaf0,
     0xf2faff,
     {0x86aecc, 0x6c96b8, 0x567ea2, 0x42668a},
     0xfafcff,
     0xa8c4dc,
     0xdce8f4,
     0xf4f8ff},
    {0x0e0a2a,
     0x3c2c72,
     {0x5a3e76, 0x4a3264, 0x3a2652, 0x2c1c40},
     0x6a4a8a,
     0x2a1a40,
     0x2a1c4c,
     0x1e1436},
};

// Recentres the noise about 0.5 and doubles it, so the result swings to both sides of zero: noise
// 0.75 with amp 14 gives 7, noise 0.5 gives 0. Since y grows downward, a positive value lowers the
// line. A larger scale stretches the waves out.
double wave(uint32_t seed, double x, double amp, double scale) {
    return amp * (fractalNoise(seed, x / scale, 0.5, 3) - 0.5) * 2;
}

// A filled band under a noisy line at height y, down to the picture's bottom.
void bandFrom(cairo_t* cr, double y, double amp, uint32_t seed, Color c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    // 1136 is 71 steps of 16, so the last noisy point falls exactly on the right edge. An amp of 0
    // gives a straight line.
    for (double x = 0; x <= kW; x += 16)
        cairo_line_to(cr, x, y + wave(seed, x, amp, 140));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    fillSolid(cr, c);
    cairo_new_path(cr);
}

// A silhouette line of hills across the sky band.
void hills(cairo_t* cr, double base, double amp, double scale, uint32_t seed, Color c,
           bool flatTops) {
    // The silhouette closes 10 units below the ground line. The first stratum is painted over that
    // overlap later, so no gap shows between hills and ground.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kGround + 10);
    for (double x = 0; x <= kW; x += 8) {
        double n = fractalNoise(seed, x / scale, 0.3, 3);
        // Rounding the noise to thirds turns slopes into terraces: 0.4 becomes 1/3 and 0.5 becomes
        // 2/3. With an amp of 45 the levels lie 15 units apart, which reads as table mountains.
        if (flatTops)
            n = std::round(n * 3) / 3;
        cairo_line_to(cr, x, base - amp * n);
    }
    cairo_line_to(cr, kW, kGround + 10);
    cairo_close_path(cr);
    fillSolid(cr, c);
    cairo_new_path(cr);
}

// The sky also reaches 10 units under the ground line, so the strata painted next leave no
// uncovered strip.
void sky(cairo_t* cr, const Theme& t) {
    cairo_rectangle(cr, 0, 0, kW, kGround + 10);
    fillLinear(cr, 0, 0, 0, kGround, rgb(t.skyTop), rgb(t.skyBottom));
    cairo_new_path(cr);
}

// The four puffs gather in one path and are filled together. Filling them one by one would make
// the overlaps more opaque, because alpha is below 1.
void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    ellipsePath(cr, x, y, 30 * s, 12 * s);
    ellipsePath(cr, x - 22 * s, y + 3 * s, 18 * s, 9 * s);
    ellipsePath(cr, x + 24 * s, y + 2 * s, 20 * s, 10 * s);
    ellipsePath(cr, x + 4 * s, y - 8 * s, 18 * s, 12 * s);
    fillSolid(cr, withAlpha(rgb(0xffffff), alpha));
    cairo_new_path(cr);
}

void outbackSurface(cairo_t* cr, const Theme& t) {
    ellipsePath(cr, 930, 70, 38, 38);
    // The glow fades over radius 60 but is filled only out to 38, where about 37 percent of its
    // strength is left. The solid disc of radius 26 then covers its middle.
    fillRadial(cr, 930, 70, 60, rgb(0xfffbe0), withAlpha(rgb(0xffe080), 0.0));
    cairo_new_path(cr);
    ellipsePath(cr, 930, 70, 26, 26);
    fillSolid(cr, rgb(0xfff2b0));
    cairo_new_path(cr);
    // The far line goes first and the near one over it; swapping them would put the distant mesas
    // in front.
    hills(cr, 140, 45, 180, 11, rgb(t.far), true);
    hills(cr, 156, 22, 90, 12, rgb(t.near), false);
    // Bushes.
    Sequence rnd(13);
    // The fixed seed of rnd puts the bushes in the same places on each run. A bush centre lies 6 *
    // s above the ground line with a half height of 8 * s, so its foot dips below the line and is
    // hidden by the first stratum.
    for (int i = 0; i < 9; ++i) {
        double x = rnd.range(20, kW - 20), s = rnd.range(0.7, 1.2);
        blobPath(cr, x, kGround - 6 * s, 14 * s, 8 * s, 7, 0.3, 20 + i);
        fillSolid(cr, rgb(0x8a9a3a));
        outline(cr, rgb(0x4a5a1a), 1.5);
    }
}

void farmSurface(cairo_t* cr, const Theme& t) {
    cloud(cr, 180, 60, 1.2, 0.9);
    cloud(cr, 620, 40, 0.9, 0.85);
    cloud(cr, 980, 75, 1.1, 0.9);
    hills(cr, 150, 40, 260, 21, rgb(t.far), false);
    // A barn and a fence on the near hill.
    roundedRectPath(cr, 860, 112, 54, 40, 2);
    fillLinear(cr, 0, 112, 0, 152, rgb(0xd84a3a), rgb(0x9a2a20));
    outline(cr, rgb(0x4a1410), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 854, 114);
    cairo_line_to(cr, 887, 92);
    cairo_line_to(cr, 920, 114);
    cairo_close_path(cr);
    fillSolid(cr, rgb(0x6a3a2a));
    outline(cr, rgb(0x3a1a10), 2);
    roundedRectPath(cr, 878, 128, 18, 24, 1);
    fillSolid(cr, rgb(0xf4e6d0));
    outline(cr, rgb(0x4a1410), 1.5);
    // Painted after the barn and before the fence: this hill hides the foot of the barn, while the
    // fence stands in front of it.
    hills(cr, 160, 18, 120, 22, rgb(t.near), false);
    for (double x = 40; x < 400; x += 34) {
        roundedRectPath(cr, x, 128, 5, 24, 1.5);
        fillSolid(cr, rgb(0xe8d0a8));
        outline(cr, rgb(0x6a4a2a), 1.2);
    }
    cairo_rectangle(cr, 40, 134, 365, 4);
    cairo_rectangle(cr, 40, 144, 365, 4);
    fillSolid(cr, rgb(0xe8d0a8));
    outline(cr, rgb(0x6a4a2a), 1.2);
}

void polarSurface(cairo_t* cr, const Theme& t) {
    // Aurora ribbons.
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (double x = 0; x <= kW; x += 12) {
            // The second ribbon lies 22 units lower and is shifted in phase, so the two do not run
            // parallel. Their centre lines span 22..58 and 44..80.
            double y = 40 + k * 22 + 18 * std::sin(x / 130 + k * 1.7);
            if (x == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        setColor(cr, withAlpha(rgb(k == 0 ? 0x7af0c0 : 0x9ad8ff), 0.35));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    // Snowy peaks.
    Sequence rnd(31);
    for (int i = 0; i < 7; ++i) {
        // Peaks are spaced 170 apart and moved by up to 30 either way, so they look irregular but
        // still spread over the whole width. Their tips lie between y = 58 and y = 98.
        double x = 80 + i * 170 + rnd.range(-30, 30), hgt = rnd.range(60, 100),
               wd = rnd.range(90, 140);
        cairo_new_path(cr);
        cairo_move_to(cr, x - wd, kGround);
        cairo_line_to(cr, x, kGround - hgt);
        cairo_line_to(cr, x + wd, kGround);
        cairo_close_path(cr);
        // The gradient runs sideways, white on the left flank and blue on the right, as if lit
        // from the left.
        fillLinear(cr, x - wd, 0, x + wd, 0, rgb(0xffffff), rgb(0xb8d0e8));
        outline(cr, rgb(0x7a9abc), 1.5);
    }
    // The low snow line comes last to cover the straight feet of the peaks.
    hills(cr, 158, 14, 80, 32, rgb(t.near), false);
}

void nightSurface(cairo_t* cr, const Theme& t) {
    speckle(cr, 0, 0, kW, kGround - 20, 140, 41, withAlpha(rgb(0xffffff), 0.8), 0.6, 1.6);
    for (int i = 0; i < 6; ++i)
        sparkle(cr, 80 + i * 190 + 40 * std::sin(i * 2.1), 30 + 25 * std::cos(i * 1.3), 5, 0.9);
    // Crescent moon.
    cairo_push_group(cr);
    ellipsePath(cr, 200, 62, 30, 30);
    fillSolid(cr, rgb(0xfff4c8));
    // The moon's disc must leave the path here, or the clearing fill below would erase it together
    // with the bite.
    cairo_new_path(cr);
    // CLEAR erases the bite from the temporary group only. Drawn straight onto the picture, it
    // would cut a hole through the sky and stars.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    ellipsePath(cr, 214, 54, 27, 27);
    cairo_fill(cr);
    // Popping the group also brings back the operator saved by the push, so the crescent is
    // painted normally over the sky.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    hills(cr, 148, 60, 160, 42, rgb(t.far), false);
    // A ruined tower with lit windows.
    cairo_rectangle(cr, 760, 70, 36, 90);
    for (double x = 758; x < 800; x += 10)
        cairo_rectangle(cr, x, 62, 6, 10);
    fillSolid(cr, rgb(0x1a1030));
    cairo_new_path(cr);
    for (double y : {86.0, 112.0}) {
        roundedRectPath(cr, 773, y, 8, 12, 4);
        fillSolid(cr, rgb(0xffd060));
        cairo_new_path(cr);
    }
    // Comes after the tower so that the near hills hide its foot.
    hills(cr, 160, 20, 90, 43, rgb(t.near), false);
}

void groundLip(cairo_t* cr, int map, const Theme& t) {
    Color lip = rgb(t.lip), dark = rgb(t.lipDark);
    cairo_new_path(cr);
    // The band is one closed outline: the upper edge runs left to right, the lower edge comes back
    // right to left with its own seed. For noise in 0..1 the edges stay within y = 151..157 and
    // 166..174, so they cannot cross.
    cairo_move_to(cr, 0, kGround + 14);
    for (double x = 0; x <= kW; x += 10)
        cairo_line_to(cr, x, kGround - 4 + wave(51 + map, x, 3, 40));
    cairo_line_to(cr, kW, kGround + 14);
    for (double x = kW; x >= 0; x -= 10)
        cairo_line_to(cr, x, kGround + 12 + wave(52 + map, x, 4, 30));
    cairo_close_path(cr);
    fillLinear(cr, 0, kGround - 6, 0, kGround + 16, lighten(lip, 0.2), lip);
    outline(cr, dark, 2);
    if (map == 1) {
        // Grass blades.
        setColor(cr, rgb(0x4a9a2a));
        cairo_set_line_width(cr, 2);
        for (double x = 4; x < kW; x += 7) {
            // The height is hashed from x, so it varies from blade to blade yet is the same on
            // each run.
            double hgt = 5 + 4 * hash01(61, static_cast<uint32_t>(x));
            cairo_move_to(cr, x, kGround);
            cairo_line_to(cr, x + 2, kGround - hgt);
        }
        cairo_stroke(cr);
    } else if (map == 0) {
        // Tufts of dry grass.
        setColor(cr, rgb(0xb8a040));
        cairo_set_line_width(cr, 1.6);
        for (double x = 20; x < kW; x += 46 + 30 * hash01(63, static_cast<uint32_t>(x))) {
            for (int k = -2; k <= 2; ++k) {
                // Five blades fan out from a narrow foot, the outer ones shorter: k = 0 ends 9
                // above the ground line, k = 2 starts 4 to the right and ends 8 to the right, only
                // 5 above.
                cairo_move_to(cr, x + k * 2, kGround - 2);
                cairo_line_to(cr, x + k * 4, kGround - 9 + std::abs(k) * 2);
            }
        }
        cairo_stroke(cr);
    } else if (map == 3) {
        // Crystals breaking through the rock.
        for (double x = 30; x < kW; x += 70 + 50 * hash01(64, static_cast<uint32_t>(x))) {
            Color glow = hash01(65, static_cast<uint32_t>(x)) < 0.5 ? rgb(0x5af0ff) : rgb(0xff6ae0);
            for (int k = -1; k <= 1; ++k) {
                // A tall middle crystal stands between two shorter ones, whose tips lean outward
                // because they are offset by 8 per k and their feet by 6.
                double hgt = k == 0 ? 14 : 9;
                cairo_new_path(cr);
                cairo_move_to(cr, x + k * 6 - 3, kGround);
                cairo_line_to(cr, x + k * 8, kGround - hgt);
                cairo_line_to(cr, x + k * 6 + 3, kGround);
                cairo_close_path(cr);
                fillLinear(cr, 0, kGround - hgt, 0, kGround, lighten(glow, 0.5), darken(glow, 0.3));
                outline(cr, darken(glow, 0.6), 1);
            }
        }
    } else if (map == 2) {
        // Icicles.
        for (double x = 12; x < kW; x += 26) {
            // Icicles hang from the lip's lower edge and reach over the first stratum, which is
            // already painted by then.
            double len = 8 + 10 * hash01(62, static_cast<uint32_t>(x));
            cairo_new_path(cr);
            cairo_move_to(cr, x - 4, kGround + 12);
            cairo_line_to(cr, x + 4, kGround + 12);
            cairo_line_to(cr, x, kGround + 12 + len);
            cairo_close_path(cr);
            fillSolid(cr, rgb(0xe6f6ff));
            outline(cr, rgb(0x8ab4d4), 1);
        }
    }
}

void decorations(cairo_t* cr, int map) {
    const uint32_t seed = 100 + static_cast<uint32_t>(map) * 17;
    // Pebbles and the map's own decorations draw from this one sequence. Changing the number of
    // pebbles, or of values drawn for each, moves everything placed after them.
    Sequence rnd(seed);
    // Pebbles everywhere, dim.
    for (int i = 0; i < 70; ++i) {
        // Starting 30 below the ground line keeps even the largest pebbles clear of the ground
        // lip.
        double x = rnd.range(0, kW), y = rnd.range(kGround + 30, kH - 6);
        double r = rnd.range(3, 8);
        blobPath(cr, x, y, r * 1.3, r, 6, 0.25, seed + 1000 + i, 0.7);
        fillSolid(cr, withAlpha(rgb(0x000000), 0.18));
        outline(cr, withAlpha(rgb(0x000000), 0.18), 1);
        highlight(cr, x - r * 0.4, y - r * 0.4, r * 0.5, r * 0.25, -0.4, 0.12);
    }
    if (map == 0) {
        // Small fossils.
        for (int i = 0; i < 6; ++i) {
            double x = rnd.range(40, kW - 40), y = rnd.range(kGround + 60, kH - 40);
            cairo_new_path(cr);
            // Two turns of a spiral whose radius grows from 2 to about 18. With the path empty,
            // the first cairo_line_to acts as a move, so no stray line leads in.
            for (double a = 0; a < 4 * kPi; a += 0.3) {
                double r = 2 + a * 1.3;
                cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
            }
            outline(cr, withAlpha(rgb(0xf0c090), 0.25), 1.6);
        }
    } else if (map == 1) {
        // Roots reaching down from the grass.
        for (int i = 0; i < 14; ++i) {
            double x = rnd.range(10, kW - 10), len = rnd.range(30, 80);
            cairo_new_path(cr);
            cairo_move_to(cr, x, kGround + 10);
            cairo_curve_to(cr, x + rnd.range(-15, 15), kGround + len * 0.4, x + rnd.range(-20, 20),
                           kGround + len * 0.7, x + rnd.range(-10, 10), kGround + len);
            outline(cr, withAlpha(rgb(0x3a2410), 0.35), 2);
        }
    } else if (map == 2) {
        // Frozen bubbles and crystals.
        for (int i = 0; i < 24; ++i) {
            double x = rnd.range(10, kW - 10), y = rnd.range(kGround + 30, kH - 10),
                   r = rnd.range(2, 6);
            ellipsePath(cr, x, y, r, r);
            outline(cr, withAlpha(rgb(0xffffff), 0.3), 1.2);
        }
        for (int i = 0; i < 8; ++i) {
            double x = rnd.range(20, kW - 20), y = rnd.range(kGround + 80, kH - 20);
            starPath(cr, x, y, 7, 1.5, 6, 0);
            fillSolid(cr, withAlpha(rgb(0xe8f8ff), 0.25));
            cairo_new_path(cr);
        }
    } else {
        // Faint glowing crystal clusters.
        for (int i = 0; i < 10; ++i) {
            double x = rnd.range(20, kW - 20), y = rnd.range(kGround + 60, kH - 20);
            Color glow = i % 2 == 0 ? rgb(0x5af0ff) : rgb(0xff6ae0);
            ellipsePath(cr, x, y, 16, 10);
            // The glow reaches zero at radius 16, the ellipse's half width, so it has no visible
            // edge left and right.
            fillRadial(cr, x, y, 16, withAlpha(glow, 0.18), withAlpha(glow, 0));
            cairo_new_path(cr);
            for (int k = -1; k <= 1; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, x + k * 4 - 2, y + 4);
                cairo_line_to(cr, x + k * 5, y - 8 + std::abs(k) * 3);
                cairo_line_to(cr, x + k * 4 + 2, y + 4);
                cairo_close_path(cr);
                fillSolid(cr, withAlpha(glow, 0.3));
                cairo_new_path(cr);
            }
        }
    }
}

// Paints from back to front: sky, surface scenery, strata, decorations, shading, ground lip. The
// surface painters rely on this order, since their shapes run below the ground line and are
// trimmed by the first stratum.
void paintBackground(cairo_t* cr, double w, double h, const std::string& name) {
    int map = std::clamp(trailingNumber(name, 0), 0, 3);
    const Theme& t = kThemes[map];
    fitDesign(cr, w, h, kW, kH);
    sky(cr, t);
    switch (map) {
    case 0:
        outbackSurface(cr, t);
        break;
    case 1:
        farmSurface(cr, t);
        break;
    case 2:
        polarSurface(cr, t);
        break;
    default:
        nightSurface(cr, t);
        break;
    }
    // Strata.
    const double tops[] = {kGround, 290, 420, 540};
    // Each band fills down to the bottom, so they must go from top to bottom; in reverse, the
    // first stratum would cover the others. It is also the one with no waves, which gives the
    // surface a straight cut. The seeds differ per map and layer: map 1 uses 74..77.
    for (int i = 0; i < 4; ++i)
        bandFrom(cr, tops[i], i == 0 ? 0 : 14, 70 + map * 4 + i, rgb(t.strata[i]));
    mottle(cr, 0, kGround, kW, kH - kGround, 90 + map, Color{0, 0, 0, 0.16}, Color{1, 1, 1, 0.06},
           22);
    decorations(cr, map);
    // Darker with depth, and a shadow under the ground line.
    cairo_rectangle(cr, 0, kGround, kW, kH - kGround);
    // Applied after the decorations, so they darken with the soil around them. Halfway down, at y
    // = 399, the black has an alpha of 0.16.
    fillLinear(cr, 0, kGround, 0, kH, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.32});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kGround, kW, 40);
    fillLinear(cr, 0, kGround, 0, kGround + 40, Color{0, 0, 0, 0.3}, Color{0, 0, 0, 0});
    cairo_new_path(cr);
    // Last, so the lip keeps its full colour and hides the seam between surface and soil.
    groundLip(cr, map, t);
}

RESGEN_ART("imgs/map_bg_*.png", paintBackground);

} // namespace
} // namespace resgen::gameplay
