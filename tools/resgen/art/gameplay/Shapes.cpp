/*
 * Builds and paints the vector shapes shared by the gameplay painters, and reads numbers out of
 * picture names. smoothPath and blobPath only add to the current cairo path and leave the painting
 * to the caller; shadedFill does the reverse and paints a path the caller has already traced.
 * Shapes such as limb, facetedGem and spokedWheel do both. No state is kept here between calls:
 * what carries over is in the cairo context, so the order of path, fill and outline calls matters.
 * fitDesign has to come before any drawing in design units.
 */
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace resgen::gameplay {

using namespace paint;

// Draws a Catmull-Rom style curve through the points as cubic Beziers. The direction at a point is
// parallel to the line between its two neighbours; tension 0 gives straight edges and 1 the usual
// curve. Fewer than two points add nothing.
void smoothPath(cairo_t* cr, const std::vector<Point>& points, bool closed, double tension) {
    const size_t n = points.size();
    if (n < 2)
        return;
    // Makes neighbours available past the ends. A closed curve wraps round; the second remainder
    // is there because C++ gives -1 % 7 = -1, which becomes 6. An open curve repeats its end point
    // instead.
    auto at = [&](long i) -> const Point& {
        if (closed)
            return points[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        return points[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    const double k = tension / 6.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    // A closed curve has one more segment, from the last point back to the first.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Point& p0 = at(i - 1);
        const Point& p1 = at(i);
        const Point& p2 = at(i + 1);
        const Point& p3 = at(i + 2);
        // With tension 1, p0 (0, 0), p1 (6, 0) and p2 (12, 6), the first control point is p1 plus
        // a sixth of (12, 6), so (8, 1). The second mirrors this at p2, which is why consecutive
        // segments meet without a corner.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k,
                       p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    if (closed)
        cairo_close_path(cr);
}

std::vector<Point> blobPoints(double cx, double cy, double rx, double ry, int n, double jitter,
                              uint32_t seed) {
    std::vector<Point> pts;
    Sequence rnd(seed);
    const double start = rnd.range(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        // A shift of at most a fifth of a step keeps the points in order round the centre, so the
        // outline does not cross itself. With n = 8 the step is 45 degrees and neighbours stay at
        // least 27 apart.
        double a = start + 2 * kPi * (i + rnd.range(-0.2, 0.2)) / n;
        // Jitter is taken off the full radius: 0.2 with a draw of 0.5 gives 0.9.
        double r = 1.0 - jitter * rnd.next();
        pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
    }
    return pts;
}

void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double jitter,
              uint32_t seed, double tension) {
    smoothPath(cr, blobPoints(cx, cy, rx, ry, n, jitter, seed), true, tension);
}

namespace {

// Replaces the current path. It reads points[0] at once, so the caller must rule out an empty
// list, as limb does.
void polyline(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    // A lone point becomes a tiny segment, which the round caps turn into a dot.
    if (points.size() == 1)
        cairo_line_to(cr, points[0].x + 0.01, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
}

} // namespace

// Strokes the same line twice, first wide in the rim colour and then narrower in the fill, so the
// rim shows at both sides but not across the joints. Width 7 with rim 1.3 means strokes of 9.6 and
// 7.
void limb(cairo_t* cr, const std::vector<Point>& points, double width, Color fill, Color rim,
          double rimWidth) {
    if (points.empty())
        return;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, points);
    setColor(cr, rim);
    cairo_set_line_width(cr, width + 2 * rimWidth);
    cairo_stroke(cr);
    polyline(cr, points);
    setColor(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Centre and radius steer the gradient alone; the shape is whatever path is current. The bright
// spot sits up and to the left of the centre. The path is used up afterwards.
void shadedFill(cairo_t* cr, double cx, double cy, double radius, Color base, Color rim,
                double rimWidth) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4,
                                                     radius * 0.05, cx, cy, radius * 1.25);
    Color light = lighten(base, 0.45), dark = darken(base, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, p);
    // The path is preserved for the rim stroke; when there is no rim, it has to be cleared by hand
    // below.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
    if (rimWidth > 0)
        outline(cr, rim, rimWidth);
    else
        cairo_new_path(cr);
}

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double angle,
               double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // y points down, so a negative angle lifts the right end of the ellipse.
    cairo_rotate(cr, angle);
    ellipsePath(cr, 0, 0, rx, ry);
    setColor(cr, Color{1, 1, 1, alpha});
    cairo_fill(cr);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, double alpha) {
    starPath(cr, cx, cy, radius, radius * 0.22, 4, 0);
    setColor(cr, Color{1, 1, 1, alpha});
    cairo_fill(cr);
    // The disc lies over the star's middle, which is therefore painted twice: alpha 0.5 builds up
    // to 0.75 there.
    ellipsePath(cr, cx, cy, radius * 0.22, radius * 0.22);
    setColor(cr, Color{1, 1, 1, alpha});
    cairo_fill(cr);
}

// Cuts the gem into one facet per outer edge around a flat table, which is the outline shrunk
// towards centre. The points must go round in order, and tableScale should lie between 0 and 1.
void facetedGem(cairo_t* cr, const std::vector<Point>& outer, Point centre, double tableScale,
                Color base, double rimWidth) {
    const size_t n = outer.size();
    if (n < 3)
        return;
    std::vector<Point> table;
    for (const Point& p : outer)
        table.push_back(
            {centre.x + (p.x - centre.x) * tableScale, centre.y + (p.y - centre.y) * tableScale});
    // Light comes from the top left.
    const double lx = -0.6, ly = -0.8;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = outer[i];
        const Point& b = outer[(i + 1) % n];
        double mx = (a.x + b.x) / 2 - centre.x, my = (a.y + b.y) / 2 - centre.y;
        double len = std::hypot(mx, my);
        // Cosine between the facet's direction and the light, from -1 to 1; the light vector
        // already has length 1. A facet facing straight up gets 0.8 and is lightened by 0.51, one
        // facing down gets -0.8 and is darkened by 0.32. An edge centred on the middle has no
        // direction and counts as 0.
        double facing = len > 0 ? (mx * lx + my * ly) / len : 0;
        Color c = facing > 0 ? lighten(base, 0.15 + 0.45 * facing) : darken(base, -0.4 * facing);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, table[(i + 1) % n].x, table[(i + 1) % n].y);
        cairo_line_to(cr, table[i].x, table[i].y);
        cairo_close_path(cr);
        fillSolid(cr, c);
        outline(cr, withAlpha(darken(base, 0.25), 0.5), std::max(0.3, rimWidth * 0.35));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, table[0].x, table[0].y);
    for (size_t i = 1; i < n; ++i)
        cairo_line_to(cr, table[i].x, table[i].y);
    cairo_close_path(cr);
    double minY = table[0].y, maxY = table[0].y;
    for (const Point& p : table) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    fillLinear(cr, 0, minY, 0, maxY, lighten(base, 0.55), base);
    outline(cr, withAlpha(darken(base, 0.25), 0.6), std::max(0.3, rimWidth * 0.35));
    cairo_new_path(cr);
    // The full outline goes last so that its thicker stroke covers the outer ends of the seams.
    cairo_move_to(cr, outer[0].x, outer[0].y);
    for (size_t i = 1; i < n; ++i)
        cairo_line_to(cr, outer[i].x, outer[i].y);
    cairo_close_path(cr);
    outline(cr, darken(base, 0.62), rimWidth);
    // Glints on the table.
    double r = std::max(1.0, (maxY - minY) * 0.22);
    highlight(cr, centre.x - (centre.x - table[0].x) * 0.1 - r * 0.6, minY + r * 0.9, r * 0.9,
              r * 0.35, -0.6, 0.75);
}

void spokedWheel(cairo_t* cr, double cx, double cy, double r, double angle, Color tyre,
                 Color rimColour, Color hub, int spokes) {
    ellipsePath(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, lighten(tyre, 0.3), tyre);
    outline(cr, rgb(0x141210), std::max(1.0, r * 0.14));
    ellipsePath(cr, cx, cy, r * 0.68, r * 0.68);
    fillSolid(cr, darken(rimColour, 0.35));
    outline(cr, darken(rimColour, 0.6), std::max(0.6, r * 0.07));
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < spokes; ++i) {
        // Each line is a whole diameter, so half a turn is shared out: 3 spokes lie at 0, 60 and
        // 120 degrees and show as six arms.
        double a = angle + kPi * i / spokes;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.64, cy + std::sin(a) * r * 0.64);
        cairo_line_to(cr, cx - std::cos(a) * r * 0.64, cy - std::sin(a) * r * 0.64);
    }
    setColor(cr, rimColour);
    // The lower limits on line widths keep small wheels legible: at r = 5 the spokes would be 0.8
    // wide and are drawn at 1.
    cairo_set_line_width(cr, std::max(1.0, r * 0.16));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The hub covers the point where the spokes cross.
    ellipsePath(cr, cx, cy, r * 0.26, r * 0.26);
    fillRadial(cr, cx - r * 0.08, cy - r * 0.08, r * 0.3, lighten(hub, 0.5), hub);
    outline(cr, darken(hub, 0.6), std::max(0.6, r * 0.07));
    // A marker on the tyre makes the turning visible.
    ellipsePath(cr, cx + std::cos(angle) * r * 0.84, cy + std::sin(angle) * r * 0.84, r * 0.09,
                r * 0.09);
    fillSolid(cr, withAlpha(rgb(0xffffff), 0.5));
    cairo_new_path(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, rgb(0xf4f4f0), rgb(0x5c6066));
    outline(cr, rgb(0x202428), std::max(0.5, r * 0.35));
}

std::vector<Point> ringPoints(double cx, double cy, double rx, double ry, int n, double start) {
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        // Angles grow clockwise on screen because y points down; a start of -pi/2 puts the first
        // point at the top.
        double a = start + 2 * kPi * i / n;
        pts.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    return pts;
}

// lookX and lookY run from -1 to 1. At full sideways look the pupil reaches 0.4r + 0.55r = 0.95r,
// still inside the white.
void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY) {
    ellipsePath(cr, cx, cy, r, r * 1.1);
    fillSolid(cr, rgb(0xffffff));
    outline(cr, rgb(0x2a1a10), std::max(0.6, r * 0.22));
    double pr = r * 0.55;
    ellipsePath(cr, cx + lookX * r * 0.4, cy + lookY * r * 0.4, pr, pr * 1.1);
    fillSolid(cr, rgb(0x1c1410));
    cairo_new_path(cr);
    ellipsePath(cr, cx + lookX * r * 0.4 - pr * 0.35, cy + lookY * r * 0.4 - pr * 0.4, pr * 0.35,
                pr * 0.35);
    fillSolid(cr, rgb(0xffffff));
    cairo_new_path(cr);
}

void closedEye(cairo_t* cr, double cx, double cy, double r, double width, bool happy) {
    cairo_new_path(cr);
    // The happy eye takes the top of a circle centred below the eye, an upward arch. The other
    // takes the bottom of one centred above, a lowered lid; arc_negative runs it from left to
    // right.
    if (happy)
        cairo_arc(cr, cx, cy + r * 0.5, r, kPi * 1.15, kPi * 1.85);
    else
        cairo_arc_negative(cr, cx, cy - r * 0.6, r, kPi * 0.85, kPi * 0.15);
    outline(cr, rgb(0x2a1a10), width);
}

// Splits a name such as "normal_0_3.png" into stem "normal", anim 0 and frame 3. The outputs are
// written only on success, so a caller's defaults survive a false return.
bool parseAnimFrame(const std::string& name, std::string& stem, int& anim, int& frame) {
    std::string base = baseName(name);
    const std::string ext = ".png";
    if (base.size() <= ext.size() || base.compare(base.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    base.resize(base.size() - ext.size());
    size_t last = base.rfind('_');
    // With the underscore at index 0, last - 1 would wrap to the largest size_t and the next
    // search would start from the end.
    if (last == std::string::npos || last == 0)
        return false;
    size_t prev = base.rfind('_', last - 1);
    if (prev == std::string::npos)
        return false;
    std::string a = base.substr(prev + 1, last - prev - 1), f = base.substr(last + 1);
    // Rejects an empty string as well as signs, so "normal_0_.png" fails instead of reading as
    // frame 0.
    auto digits = [](const std::string& s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(a) || !digits(f))
        return false;
    // Just the last two fields are cut off, so the stem may contain underscores: "a_b_0_3.png"
    // gives "a_b".
    stem = base.substr(0, prev);
    anim = std::atoi(a.c_str());
    frame = std::atoi(f.c_str());
    return true;
}

// Walks back over the digits before the extension: "imgs/rope_3.png" gives 3. Without digits
// there, the fallback is returned.
int trailingNumber(const std::string& name, int fallback) {
    std::string base = baseName(name);
    size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.resize(dot);
    size_t end = base.size(), start = end;
    while (start > 0 && base[start - 1] >= '0' && base[start - 1] <= '9')
        --start;
    if (start == end)
        return fallback;
    return std::atoi(base.substr(start).c_str());
}

std::string baseName(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The axes scale separately, so a picture of another shape stretches the drawing. The scale
// multiplies the current matrix, so call it once per picture.
void fitDesign(cairo_t* cr, double w, double h, double designW, double designH) {
    cairo_scale(cr, w / designW, h / designH);
}

} // namespace resgen::gameplay
