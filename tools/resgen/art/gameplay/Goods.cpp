// Painters of the common catchable goods: gold nuggets of every map, stones, the lucky bag,
// the explosive and the two barriers.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

// Space left free on each side for the rim, which rimFor limits to 2.4 units.
constexpr double kMargin = 2.5;
constexpr int kFirstGold = 101;
// Ten numbers belong to one map, counted from 101: 101 to 110 are map 0, 111 to 120 map 1, and so
// on.
constexpr int kGoldMapStride = 10;

// Gold of each map has its own tint: outback red gold, farm yellow, polar pale, night rose.
constexpr uint32_t kGoldBase[] = {0xf0a820, 0xf6c21c, 0xf2cf52, 0xf2b232};

// The rim is 3.5 % of the shorter side. The limits take over below about 34 units, where it stays
// at 1.2, and above about 69, where it stays at 2.4.
double rimFor(double w, double h) {
    return std::clamp(std::min(w, h) * 0.035, 1.2, 2.4);
}

// One rounded part of a nugget. It carries its seed because paintGold builds the same blob twice,
// and both passes have to give the same outline.
struct Lump {
    double x, y, rx, ry;
    uint32_t seed;
};

void paintGold(cairo_t* cr, double w, double h, const std::string& name) {
    int index = trailingNumber(name, kFirstGold);
    // Integer division finds the map: 123 gives 22 / 10 = 2. The clamp keeps numbers outside the
    // four maps within the colour table.
    int map = std::clamp((index - kFirstGold) / kGoldMapStride, 0, 3);
    // The seed depends only on the goods number, so a nugget looks the same on each run yet
    // differs from its neighbours. Adding, removing or reordering the random draws below reshapes
    // the existing nuggets.
    uint32_t seed = hash(static_cast<uint32_t>(index), 7);
    Color base = rgb(kGoldBase[map]);
    Color rim = rgb(0x6b3400);
    double cx = w / 2, cy = h / 2, rx = w / 2 - kMargin, ry = h / 2 - kMargin;
    // The nugget is a cluster of rounded lumps: one core and a ring of smaller ones that
    // reach the picture's margins.
    Sequence rnd(seed);
    std::vector<Lump> lumps;
    // Wider nuggets get more lumps: 5 below a width of 40, 6 from 40, 7 from 80.
    const int ring = 5 + static_cast<int>(w / 40);
    double start = rnd.range(0, 2 * kPi);
    for (int i = 0; i < ring; ++i) {
        // The jitter is at most 0.15 of a slot either way, so lumps look irregular but keep their
        // order around the ring.
        double a = start + 2 * kPi * (i + rnd.range(-0.15, 0.15)) / ring;
        double s = rnd.range(0.34, 0.46);
        double lrx = rx * s, lry = ry * s * rnd.range(0.9, 1.1);
        // Moving the centre out by rx minus the lump's own radius puts its far side on the
        // nugget's edge. With rx = 30 and a lump radius of 12, the centre lies 18 out and the edge
        // at 30.
        lumps.push_back({cx + std::cos(a) * (rx - lrx), cy + std::sin(a) * (ry - lry), lrx, lry,
                         seed + 11 + static_cast<uint32_t>(i)});
    }
    // Lower lumps are nearer the viewer: draw the top ones first.
    std::sort(lumps.begin(), lumps.end(), [](const Lump& p, const Lump& q) { return p.y < q.y; });
    // The core goes in after the sort, halfway through the list, so the upper ring lumps lie
    // behind it and the lower ones in front. With 6 ring lumps it lands at position 3.
    lumps.insert(lumps.begin() + static_cast<long>(lumps.size() / 2),
                 Lump{cx - rx * 0.05, cy - ry * 0.05, rx * 0.68, ry * 0.66, seed + 3});
    const double rimW = rimFor(w, h);
    // All rims are stroked first, at double width. The fills of the second pass then cover the
    // inner halves and the lines between lumps, which leaves one dark contour around the whole
    // cluster.
    for (const Lump& l : lumps) {
        blobPath(cr, l.x, l.y, l.rx, l.ry, 7, 0.12, l.seed);
        outline(cr, rim, rimW * 2);
    }
    for (const Lump& l : lumps) {
        blobPath(cr, l.x, l.y, l.rx, l.ry, 7, 0.12, l.seed);
        // Built by hand because it needs four colour stops. The inner circle has radius 0 and sits
        // up and to the left, which places the pale hot spot there.
        cairo_pattern_t* p = cairo_pattern_create_radial(l.x - l.rx * 0.4, l.y - l.ry * 0.45, 0,
                                                         l.x, l.y, std::max(l.rx, l.ry) * 1.1);
        Color c0 = rgb(0xfff4b0), c1 = lighten(base, 0.2), c2 = base, c3 = darken(base, 0.38);
        cairo_pattern_add_color_stop_rgb(p, 0, c0.r, c0.g, c0.b);
        cairo_pattern_add_color_stop_rgb(p, 0.3, c1.r, c1.g, c1.b);
        cairo_pattern_add_color_stop_rgb(p, 0.7, c2.r, c2.g, c2.b);
        cairo_pattern_add_color_stop_rgb(p, 1, c3.r, c3.g, c3.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        // Cairo keeps its own reference to the current source, so the pattern can be released
        // here. The path was preserved by the fill and is still there for the outline.
        cairo_pattern_destroy(p);
        outline(cr, withAlpha(darken(base, 0.5), 0.55), rimW * 0.5);
        highlight(cr, l.x - l.rx * 0.38, l.y - l.ry * 0.42, l.rx * 0.28, l.ry * 0.13, -0.5, 0.55);
    }
    // These last two lights belong to the nugget as a whole, so they come after all lumps and are
    // not covered by any.
    highlight(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.22, ry * 0.1, -0.45, 0.85);
    sparkle(cr, cx + rx * 0.45, cy - ry * 0.5, std::min(w, h) * 0.17, 0.95);
}

void paintStone(cairo_t* cr, double w, double h, const std::string& name) {
    int index = trailingNumber(name, 3);
    // As with gold, the number alone fixes the shape, so the stones sharing this painter differ
    // from each other but stay the same between runs.
    uint32_t seed = hash(static_cast<uint32_t>(index), 31);
    Color base = rgb(0x9b958e), rim = rgb(0x37322e);
    double cx = w / 2, cy = h / 2 + 0.5, rx = w / 2 - kMargin, ry = h / 2 - kMargin;
    // The points are kept because the outline is needed again: for the lit face and for the final
    // rim.
    std::vector<Point> outer = blobPoints(cx, cy, rx, ry, 8, 0.2, seed);
    smoothPath(cr, outer, true, 0.55);
    fillLinear3(cr, cx - rx, cy - ry, cx + rx * 0.6, cy + ry, rgb(0xd9d5cf), base, rgb(0x5d5750));
    cairo_save(cr);
    // Clipping to the stone keeps the face, speckles and cracks inside it. It also uses up the
    // path, which is why the outline is built again after the restore.
    cairo_clip(cr);
    // A lit upper face and a shadowed lower face give the stone its planes.
    std::vector<Point> face;
    // Each outline point is pulled towards the centre, to 62 % across and 55 % down, then shifted
    // left and up. The lit face therefore echoes the stone's own shape.
    for (const Point& pt : outer)
        face.push_back({cx + (pt.x - cx) * 0.62 - rx * 0.12, cy + (pt.y - cy) * 0.55 - ry * 0.2});
    smoothPath(cr, face, true, 0.5);
    fillSolid(cr, withAlpha(rgb(0xeeeae4), 0.35));
    cairo_new_path(cr);
    // Speckle counts follow the picture's area, so small and large stones look equally grainy: 60
    // by 60 gives 40 dark and 22 light ones.
    speckle(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, static_cast<int>(w * h / 90), seed + 5,
            withAlpha(rgb(0x4a4540), 0.35), 0.5, 1.3);
    speckle(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, static_cast<int>(w * h / 160), seed + 6,
            withAlpha(rgb(0xffffff), 0.3), 0.4, 1.0);
    // Cracks.
    Sequence rnd(seed + 2);
    // Each crack runs to the right in three steps of 10 to 22 % of the radius, wandering slightly
    // up or down.
    for (int i = 0; i < 2; ++i) {
        double sx = cx + rnd.range(-0.5, 0.3) * rx, sy = cy + rnd.range(-0.1, 0.5) * ry;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        for (int k = 0; k < 3; ++k) {
            sx += rx * rnd.range(0.1, 0.22);
            sy += ry * rnd.range(-0.15, 0.15);
            cairo_line_to(cr, sx, sy);
        }
        outline(cr, withAlpha(rim, 0.6), std::max(0.8, w * 0.012));
    }
    // The clip has to go before the rim is stroked, or the outer half of the rim would be cut off.
    cairo_restore(cr);
    smoothPath(cr, outer, true, 0.55);
    outline(cr, rim, rimFor(w, h));
    highlight(cr, cx - rx * 0.4, cy - ry * 0.5, rx * 0.2, ry * 0.08, -0.4, 0.55);
}

// A question mark built from an arc and a dot, so no font is needed.
void questionMark(cairo_t* cr, double cx, double cy, double size, Color fill, Color rim) {
    // The arc starts at the left (189 degrees), passes over the top and ends at the lower right
    // (63 degrees), from where the line leads to the stem. It is a lambda because stroking clears
    // the path and the mark is stroked twice.
    auto path = [&]() {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - size * 0.22, size * 0.24, kPi * 1.05, kPi * 2.35);
        cairo_line_to(cr, cx, cy + size * 0.12);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    setColor(cr, rim);
    // The wide stroke in the rim colour shows as a border around the narrower one on top: (0.24 -
    // 0.13) / 2 = 0.055 of the size. The dot's radii differ by the same 0.055, so both parts get
    // an equal border.
    cairo_set_line_width(cr, size * 0.24);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy + size * 0.36, size * 0.12, size * 0.12);
    cairo_fill(cr);
    path();
    setColor(cr, fill);
    cairo_set_line_width(cr, size * 0.13);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy + size * 0.36, size * 0.065, size * 0.065);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintLuckyBag(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 56, 62);
    Color sack = rgb(0xc98a4b), rim = rgb(0x5a3212);
    // Body.
    std::vector<Point> body = {{28, 18}, {40, 22}, {50, 34}, {52, 48}, {44, 58},
                               {28, 60}, {12, 58}, {4, 48},  {6, 34},  {16, 22}};
    smoothPath(cr, body, true, 1);
    fillLinear3(cr, 8, 18, 50, 60, rgb(0xe8b87a), sack, rgb(0x8a5527));
    outline(cr, rim, 2);
    // Burlap weave.
    cairo_save(cr);
    // The sack's outline is built a second time, now as a clip, so the weave lines may overrun its
    // edge freely.
    smoothPath(cr, body, true, 1);
    cairo_clip(cr);
    // One loop draws both thread directions: slightly sloping lines every 4 units down and slanted
    // ones every 4.5 units across.
    for (int i = 0; i < 14; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 16 + i * 4);
        cairo_line_to(cr, 56, 18 + i * 4);
        outline(cr, withAlpha(rgb(0x6e421a), 0.18), 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, i * 4.5, 16);
        cairo_line_to(cr, i * 4.5 - 2, 62);
        outline(cr, withAlpha(rgb(0x6e421a), 0.12), 0.7);
    }
    cairo_restore(cr);
    // Neck frill above the tie.
    std::vector<Point> frill = {{18, 16}, {14, 8}, {20, 4}, {25, 8}, {28, 3},
                                {32, 8},  {37, 4}, {42, 8}, {38, 16}};
    // The frill ends at y = 16 and the body begins at 18. The rope tie, painted afterwards from 14
    // to 20, hides the joint.
    smoothPath(cr, frill, true, 0.8);
    fillLinear(cr, 0, 3, 0, 16, rgb(0xe9bb80), rgb(0xa8703a));
    outline(cr, rim, 1.8);
    // Rope tie.
    roundedRectPath(cr, 15, 14, 26, 6, 3);
    fillLinear(cr, 0, 14, 0, 20, rgb(0xff5a4a), rgb(0xb01c1c));
    outline(cr, rgb(0x5a0e0e), 1.4);
    limb(cr, {{36, 19}, {41, 26}, {39, 30}}, 2.2, rgb(0xe23a2e), rgb(0x5a0e0e), 0.9);
    // The mark of a random prize.
    questionMark(cr, 28, 40, 24, rgb(0xffd83a), rgb(0x6a3a00));
    highlight(cr, 15, 32, 4, 7, 0.4, 0.35);
}

void paintExplosive(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 52, 56);
    Color red = rgb(0xe0302a), rim = rgb(0x4a0a08);
    const double sticks[] = {8, 20, 32};
    for (int i = 0; i < 3; ++i) {
        double x = sticks[i] + (i == 1 ? 0 : 0), top = i == 1 ? 17 : 21;
        // The height is 53 minus the top, so all sticks stand on the same line while the middle
        // one rises four units higher.
        roundedRectPath(cr, x, top, 12, 53 - top, 3);
        fillLinear3(cr, x, 0, x + 12, 0, darken(red, 0.25), lighten(red, 0.35), darken(red, 0.4));
        outline(cr, rim, 1.6);
        ellipsePath(cr, x + 6, top + 1.5, 5.2, 1.8);
        fillSolid(cr, rgb(0xf0d8b0));
        outline(cr, rim, 1);
    }
    // Band with buckle.
    roundedRectPath(cr, 5, 34, 42, 8, 2);
    fillLinear(cr, 0, 34, 0, 42, rgb(0x4a4440), rgb(0x1e1a18));
    outline(cr, rgb(0x0e0a08), 1.4);
    roundedRectPath(cr, 22, 32.5, 8, 11, 1.5);
    fillLinear(cr, 0, 32, 0, 44, rgb(0xfff0a0), rgb(0xc08a10));
    outline(cr, rgb(0x5a3a00), 1.2);
    // Fuse and spark.
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 18);
    cairo_curve_to(cr, 26, 10, 34, 12, 36, 7);
    outline(cr, rgb(0x2a2420), 2.4);
    // The same curve is stroked again, thinner and lighter, so the first stroke remains as a dark
    // edge of 0.65 units on each side of the fuse.
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 18);
    cairo_curve_to(cr, 26, 10, 34, 12, 36, 7);
    outline(cr, rgb(0xb8a890), 1.1);
    starPath(cr, 37, 6, 6.5, 2.4, 8, 0.2);
    fillRadial(cr, 37, 6, 6.5, rgb(0xffffd0), rgb(0xff8a00));
    cairo_new_path(cr);
    sparkle(cr, 37, 6, 3, 1);
    highlight(cr, 11.5, 32, 1.3, 6, 0, 0.45);
    highlight(cr, 35.5, 32, 1.3, 6, 0, 0.45);
    highlight(cr, 23.5, 28, 1.3, 5, 0, 0.45);
}

// Fills a rectangle with yellow and lays dark stripes over it. A stripe moves sideways by h over
// the height h, so it leans at 45 degrees. pitch is the width of one stripe and must be above
// zero, or the loop would not end.
void hazardStripes(cairo_t* cr, double x, double y, double w, double h, double pitch) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, rgb(0xffc81e));
    cairo_paint(cr);
    setColor(cr, rgb(0x241e18));
    // Starting h to the left lets the first stripe's top reach the left edge. For x = 9, h = 13
    // and pitch 7 it begins at -4 at the bottom and 9 at the top; the clip removes the rest.
    for (double s = x - h; s < x + w + h; s += pitch * 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + pitch, y + h);
        cairo_line_to(cr, s + pitch + h, y);
        cairo_line_to(cr, s + h, y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void rivet(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, rgb(0xf0f0f0), rgb(0x606468));
    // The outline shrinks with the rivet but not below 0.6, so small ones keep a visible edge.
    outline(cr, rgb(0x202428), std::max(0.6, r * 0.35));
}

void paintBarrierSlab(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 110, 56);
    Color rim = rgb(0x1a1c20);
    roundedRectPath(cr, 3, 5, 104, 47, 7);
    fillLinear3(cr, 0, 5, 0, 52, rgb(0xb8c0c8), rgb(0x7a828c), rgb(0x444a52));
    outline(cr, rim, 2.2);
    hazardStripes(cr, 9, 22, 92, 13, 7);
    // hazardStripes leaves no outline of its own, so the band's rectangle is repeated to give it a
    // border.
    roundedRectPath(cr, 9, 22, 92, 13, 1);
    outline(cr, rim, 1.4);
    // The rows at 12 and 44 lie above and below the striped band, which spans 22 to 35.
    const double rivets[][2] = {{10, 12}, {100, 12}, {10, 44}, {100, 44}, {55, 12}, {55, 44}};
    for (const auto& r : rivets)
        rivet(cr, r[0], r[1], 2.8);
    // Scratches and a dent on the plate.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 10);
    cairo_line_to(cr, 38, 14);
    cairo_move_to(cr, 70, 42);
    cairo_line_to(cr, 86, 46);
    outline(cr, withAlpha(rgb(0xffffff), 0.35), 0.8);
    // The sheen is painted last, so it also lightens the upper row of rivets.
    roundedRectPath(cr, 6, 7, 98, 8, 4);
    fillSolid(cr, withAlpha(rgb(0xffffff), 0.18));
    cairo_new_path(cr);
}

void paintBarrierPost(cairo_t* cr, double w, double h, const std::string&) {
    fitDesign(cr, w, h, 72, 90);
    Color rim = rgb(0x1a1c20);
    // Base plate.
    roundedRectPath(cr, 4, 72, 64, 15, 4);
    fillLinear(cr, 0, 72, 0, 87, rgb(0x8a929c), rgb(0x3e444c));
    outline(cr, rim, 2);
    rivet(cr, 11, 79.5, 2.6);
    rivet(cr, 61, 79.5, 2.6);
    // Column.
    roundedRectPath(cr, 14, 12, 44, 64, 5);
    // The column is lit along its middle and dark at both sides, which makes it look round. It
    // runs from 12 to 76, so it overlaps the base plate at 72, and the cap later covers its top.
    fillLinear3(cr, 14, 0, 58, 0, rgb(0x585e66), rgb(0xc4ccd4), rgb(0x40464e));
    outline(cr, rim, 2.2);
    hazardStripes(cr, 15, 28, 42, 12, 6);
    hazardStripes(cr, 15, 52, 42, 12, 6);
    // Both striped bands are outlined in one stroke; the rectangles must match the two calls
    // above.
    cairo_new_path(cr);
    cairo_rectangle(cr, 15, 28, 42, 12);
    cairo_rectangle(cr, 15, 52, 42, 12);
    outline(cr, rim, 1.2);
    // Cap.
    roundedRectPath(cr, 9, 3, 54, 12, 5);
    fillLinear(cr, 0, 3, 0, 15, rgb(0xd8dee4), rgb(0x5a6068));
    outline(cr, rim, 2);
    rivet(cr, 18, 9, 2.3);
    rivet(cr, 54, 9, 2.3);
    highlight(cr, 24, 46, 2, 14, 0, 0.3);
}

// The four gold patterns differ in the tens digit, and paintGold works out the map from the full
// number.
RESGEN_ART("goods_10*.png", paintGold);
RESGEN_ART("goods_11*.png", paintGold);
RESGEN_ART("goods_12*.png", paintGold);
RESGEN_ART("goods_13*.png", paintGold);
RESGEN_ART("goods_1.png", paintLuckyBag);
RESGEN_ART("goods_2.png", paintExplosive);
// Four stones share one painter; the number in the name gives each its own shape.
RESGEN_ART("goods_3.png", paintStone);
RESGEN_ART("goods_4.png", paintStone);
RESGEN_ART("goods_5.png", paintStone);
RESGEN_ART("goods_6.png", paintStone);
RESGEN_ART("goods_7.png", paintBarrierSlab);
RESGEN_ART("goods_8.png", paintBarrierPost);

} // namespace
} // namespace resgen::gameplay
