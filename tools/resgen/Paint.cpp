/*
 * Builds pictures with cairo in layers: path builders add sub-paths, the fill helpers paint the
 * current path but keep it, and outline strokes and clears it. Composite shapes such as coin and
 * gem chain these steps, and call cairo_new_path after a fill with no outline so that the next
 * shape does not include the old one. The noise functions are pure arithmetic on a seed: hash
 * feeds hash01 and valueNoise, and fractalNoise adds octaves of the latter. speckle and mottle
 * turn those numbers into dots and pixels, so equal arguments give the same texture again.
 */
#include "tools/resgen/Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen::paint {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFontFamily = "WenQuanYi Zen Hei";

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

void addStop(cairo_pattern_t* pattern, double offset, Color c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

// Consumes the pattern: the context takes its own reference in cairo_set_source, so the caller's
// is dropped here and must not be used again.
void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

// Each byte is divided by 255: 0xffcc22 gives r = 1.0, g = 0.8 and b of about 0.133.
Color rgb(uint32_t hex, double alpha) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// Blends alpha along with the colour channels. t is not clamped here; lighten and darken clamp
// their amount first.
Color mix(Color from, Color to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Color lighten(Color c, double amount) {
    // White takes the alpha of c, so the mix changes the colour but leaves its opacity alone.
    Color white{1, 1, 1, c.a};
    return mix(c, white, clamp01(amount));
}

Color darken(Color c, double amount) {
    Color black{0, 0, 0, c.a};
    return mix(c, black, clamp01(amount));
}

Color withAlpha(Color c, double alpha) {
    c.a = alpha;
    return c;
}

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 20 x 10
    // rectangle with radius 8 gets 5 and becomes a pill. Cairo joins the successive arcs with the
    // straight sides.
    double r = std::min({radius, w / 2.0, h / 2.0});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Draws a unit circle under a scaled matrix. The matrix is restored before the caller strokes, so
// an outline keeps an even width; the path itself survives the restore. Radii of zero or less add
// nothing, as a zero scale would put the context into an error state.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Vertices alternate between outer and inner radius, pi / points apart: 36 degrees for
        // five points. The -pi/2 puts the first tip at the top when rotation is 0.
        double a = rotation - kPi / 2 + i * kPi / points;
        double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// n counts points, so xy must hold 2 * n values.
void polygonPath(cairo_t* cr, const double* xy, int n) {
    if (n <= 0)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < n; ++i)
        cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void fillSolid(cairo_t* cr, Color c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Color from, Color to) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(pattern, 0, from);
    addStop(pattern, 1, to);
    fillWithPattern(cr, pattern);
}

void fillLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Color from, Color mid,
                 Color to) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(pattern, 0, from);
    addStop(pattern, 0.5, mid);
    addStop(pattern, 1, to);
    fillWithPattern(cr, pattern);
}

// Beyond radius, cairo's default padding continues the outer colour, so the path may reach past
// the gradient.
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Color inner, Color outer) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(pattern, 0, inner);
    addStop(pattern, 1, outer);
    fillWithPattern(cr, pattern);
}

void outline(cairo_t* cr, Color c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    // Each layer has a fifth of the alpha, and smaller layers lie on larger ones, so the shadow
    // fades outwards. With alpha 0.35 a layer is 0.07: the outermost band gets one, while the
    // rectangle itself gets all five, about 0.30 after blending.
    constexpr int kSteps = 5;
    for (int i = kSteps; i >= 1; --i) {
        double grow = spread * i / kSteps;
        roundedRectPath(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
        setColor(cr, Color{0, 0, 0, alpha / kSteps});
        cairo_fill(cr);
    }
}

// The clip keeps the band inside the rounded body. The path is not part of cairo's saved state, so
// it is cleared explicitly before the restore. For a 200 x 100 body the inset is 8, and the band
// runs from 4.8 to 49.8 below the top, just short of where the gradient ends at 50.
void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha) {
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_clip(cr);
    double inset = std::min(w, h) * 0.08;
    roundedRectPath(cr, x + inset, y + inset * 0.6, w - 2 * inset, h * 0.45, radius * 0.8);
    fillLinear(cr, 0, y, 0, y + h * 0.5, Color{1, 1, 1, alpha}, Color{1, 1, 1, alpha * 0.1});
    cairo_new_path(cr);
    cairo_restore(cr);
}

void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color base) {
    // Sets all the vertical steps of the layers, painted back to front. For a 200 x 50 button rim
    // is 3: the lip reaches down to 50, the body to 45.5 and the face from 3 to 43.4, leaving dark
    // bands visible below.
    double rim = std::max(1.5, std::min(w, h) * 0.06);
    // Lower lip gives the button its pressed-able depth.
    roundedRectPath(cr, x, y + rim, w, h - rim, radius);
    fillSolid(cr, darken(base, 0.55));
    cairo_new_path(cr);
    roundedRectPath(cr, x, y, w, h - rim * 1.5, radius);
    fillSolid(cr, darken(base, 0.4));
    cairo_new_path(cr);
    double fx = x + rim, fy = y + rim, fw = w - 2 * rim, fh = h - rim * 3.2;
    roundedRectPath(cr, fx, fy, fw, fh, std::max(0.0, radius - rim));
    fillLinear3(cr, 0, fy, 0, fy + fh, lighten(base, 0.35), base, darken(base, 0.15));
    cairo_new_path(cr);
    gloss(cr, fx, fy, fw, fh, std::max(0.0, radius - rim), 0.5);
}

void framedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Color face,
                 Color border, double rim) {
    roundedRectPath(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, lighten(border, 0.25), darken(border, 0.25));
    cairo_new_path(cr);
    roundedRectPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(0.0, radius - rim));
    fillLinear(cr, 0, y + rim, 0, y + h - rim, lighten(face, 0.12), darken(face, 0.08));
    // fillLinear kept the inner path, so this stroke follows the edge of the face and then clears
    // the path.
    setColor(cr, darken(border, 0.45));
    cairo_set_line_width(cr, std::max(1.0, rim * 0.25));
    cairo_stroke(cr);
}

void star(cairo_t* cr, double cx, double cy, double radius, bool lit) {
    Color base = lit ? rgb(0xffcc22) : rgb(0x6a6458);
    Color rim = lit ? rgb(0x9a5a00) : rgb(0x3a342c);
    starPath(cr, cx, cy, radius, radius * 0.48, 5, 0);
    // The gradient centre sits up and to the left of the star, which makes the light seem to come
    // from there; the small highlight below is shifted the same way.
    fillRadial(cr, cx - radius * 0.15, cy - radius * 0.25, radius * 1.1, lighten(base, 0.55),
               darken(base, 0.1));
    outline(cr, rim, std::max(1.0, radius * 0.12));
    if (lit) {
        starPath(cr, cx - radius * 0.05, cy - radius * 0.08, radius * 0.42, radius * 0.2, 5, 0);
        fillSolid(cr, Color{1, 1, 0.85, 0.55});
        cairo_new_path(cr);
    }
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
    ellipsePath(cr, cx, cy, radius, radius);
    // The farthest edge point is about 1.42 radii from the shifted centre, so a gradient of 1.4
    // radii spreads over nearly the whole coin.
    fillRadial(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 1.4, rgb(0xfff3a0),
               rgb(0xd18a00));
    outline(cr, rgb(0x8a5200), std::max(1.0, radius * 0.12));
    ellipsePath(cr, cx, cy, radius * 0.68, radius * 0.68);
    outline(cr, withAlpha(rgb(0xa86a00), 0.8), std::max(0.8, radius * 0.08));
    ellipsePath(cr, cx - radius * 0.35, cy - radius * 0.38, radius * 0.22, radius * 0.14);
    fillSolid(cr, Color{1, 1, 1, 0.75});
    cairo_new_path(cr);
}

// The six facets share corner points on the top edge, the girdle and the bottom tip, so together
// they tile the silhouette. For w = 100 the top edge spans 28 either side of cx, the inner girdle
// points 18 and the outer ones 50. A change to one shared point must be made in each facet that
// uses it.
void gem(cairo_t* cr, double cx, double cy, double w, double h, Color base) {
    double top = cy - h / 2, bottom = cy + h / 2, left = cx - w / 2, right = cx + w / 2;
    double girdle = top + h * 0.33;
    double crownL = cx - w * 0.28, crownR = cx + w * 0.28;
    const double outlineXY[] = {crownL, top, crownR, top, right, girdle, cx, bottom, left, girdle};
    polygonPath(cr, outlineXY, 5);
    // Solid base under the facets, so the anti-aliased seams between them show the gem's colour
    // and not the background.
    fillSolid(cr, base);
    cairo_new_path(cr);
    // Facets: light crown, two-tone pavilion.
    const double table[] = {crownL, top, crownR, top, cx + w * 0.18, girdle, cx - w * 0.18, girdle};
    polygonPath(cr, table, 4);
    fillSolid(cr, lighten(base, 0.45));
    cairo_new_path(cr);
    const double leftCrown[] = {crownL, top, cx - w * 0.18, girdle, left, girdle};
    polygonPath(cr, leftCrown, 3);
    fillSolid(cr, lighten(base, 0.2));
    cairo_new_path(cr);
    const double rightCrown[] = {crownR, top, right, girdle, cx + w * 0.18, girdle};
    polygonPath(cr, rightCrown, 3);
    fillSolid(cr, darken(base, 0.1));
    cairo_new_path(cr);
    const double leftPav[] = {left, girdle, cx - w * 0.18, girdle, cx, bottom};
    polygonPath(cr, leftPav, 3);
    fillSolid(cr, lighten(base, 0.1));
    cairo_new_path(cr);
    const double midPav[] = {cx - w * 0.18, girdle, cx + w * 0.18, girdle, cx, bottom};
    polygonPath(cr, midPav, 3);
    fillSolid(cr, darken(base, 0.05));
    cairo_new_path(cr);
    const double rightPav[] = {cx + w * 0.18, girdle, right, girdle, cx, bottom};
    polygonPath(cr, rightPav, 3);
    fillSolid(cr, darken(base, 0.3));
    cairo_new_path(cr);
    // The silhouette is stroked after the facets, which would otherwise cover the inner half of
    // the line.
    polygonPath(cr, outlineXY, 5);
    outline(cr, darken(base, 0.6), std::max(1.0, w * 0.04));
    starPath(cr, cx - w * 0.16, top + h * 0.16, w * 0.1, w * 0.03, 4, 0);
    fillSolid(cr, Color{1, 1, 1, 0.9});
    cairo_new_path(cr);
}

void text(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, Color fill,
          Color rim, double rimWidth, bool bold) {
    cairo_save(cr);
    selectFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // Centres the inked box, not the advance or baseline. With width 40, x_bearing 2 and cx 100, x
    // is 78 and the ink runs from 80 to 120.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    // A path still pending in the context would be stroked and filled together with the glyphs, so
    // callers clear theirs first.
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (rimWidth > 0) {
        setColor(cr, rim);
        // Doubled because the stroke is centred on the glyph edge and the fill then covers its
        // inner half: a rimWidth of 2 strokes 4 and leaves 2 showing.
        cairo_set_line_width(cr, rimWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double textWidth(cairo_t* cr, const std::string& utf8, double size, bool bold) {
    cairo_save(cr);
    selectFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_restore(cr);
    // Ink width without the rim, so a caller fitting outlined text must allow for rimWidth on both
    // sides.
    return ext.width;
}

uint32_t hash(uint32_t a, uint32_t b, uint32_t c) {
    // Unsigned arithmetic wraps modulo 2^32, which the mixing relies on. The shifts below fold
    // high bits into low ones, so that nearby inputs give unrelated results. Changing any constant
    // changes the textures built on it.
    uint32_t h =
        a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u ^ (c + 0x165667b1u) * 0xc2b2ae3du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

uint32_t hashString(const std::string& s) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives non-ASCII names the same hash whether or not plain char is
    // signed.
    for (unsigned char ch : s)
        h = (h ^ ch) * 16777619u;
    return hash(h);
}

double hash01(uint32_t seed, uint32_t i) {
    // Dividing by 2^32 gives values from 0 up to, but not including, 1.
    return hash(seed, i) / 4294967296.0;
}

double valueNoise(uint32_t seed, double x, double y) {
    // floor, not truncation, keeps negative coordinates in the right cell: -0.25 falls in cell -1
    // with fraction 0.75. Neighbouring cells hash the same shared corners, so the noise is
    // continuous across their borders.
    double fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    double tx = smooth(x - fx), ty = smooth(y - fy);
    auto corner = [seed](int32_t cx, int32_t cy) {
        return hash(seed, static_cast<uint32_t>(cx), static_cast<uint32_t>(cy)) / 4294967296.0;
    };
    double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * tx;
    double bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(uint32_t seed, double x, double y, int octaves) {
    double sum = 0, weight = 1, total = 0, freq = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the frequency, halves the weight and shifts the seed so that the
        // layers do not repeat one another. Three octaves weigh 1, 0.5 and 0.25; dividing by their
        // total of 1.75 keeps the result within [0,1].
        sum += valueNoise(seed + static_cast<uint32_t>(i) * 101u, x * freq, y * freq) * weight;
        total += weight;
        weight *= 0.5;
        freq *= 2.0;
    }
    return total > 0 ? sum / total : 0;
}

void speckle(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed, Color c,
             double minR, double maxR) {
    setColor(cr, c);
    for (int i = 0; i < count; ++i) {
        // Each dot uses three consecutive hash indices for x, y and radius: dot 2 takes 6, 7 and
        // 8. Centres stay in the rectangle, but a dot may stick out by its radius.
        auto k = static_cast<uint32_t>(i) * 3u;
        double px = x + hash01(seed, k) * w;
        double py = y + hash01(seed, k + 1) * h;
        double r = minR + hash01(seed, k + 2) * (maxR - minR);
        ellipsePath(cr, px, py, r, r);
    }
    // One fill for all the dots, so overlapping translucent dots do not darken each other.
    cairo_fill(cr);
}

void mottle(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color a, Color b,
            double cell) {
    // Rendered at device resolution into an image, then painted in place.
    double dw = w, dh = h;
    // Finds the rectangle's size in device pixels: 50 units at scale 2 give 100 pixels. The
    // absolute value covers flipped axes, and the minimum of 1 avoids an empty image.
    cairo_user_to_device_distance(cr, &dw, &dh);
    int pw = std::max(1, static_cast<int>(std::ceil(std::fabs(dw))));
    int ph = std::max(1, static_cast<int>(std::ceil(std::fabs(dh))));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_flush(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    double sx = w / pw, sy = h / ph;
    for (int j = 0; j < ph; ++j) {
        auto* row = reinterpret_cast<uint32_t*>(data + j * stride);
        for (int i = 0; i < pw; ++i) {
            // Pixel indices are converted back to user units before dividing by cell, so the
            // pattern keeps its scale at any resolution.
            double t = fractalNoise(seed, i * sx / cell, j * sy / cell, 3);
            Color c = mix(a, b, t);
            // Cairo's ARGB32 stores colours multiplied by alpha: red 0.8 at alpha 0.5 becomes 102,
            // not 204. Passing 1.0 yields the alpha byte itself.
            auto channel = [&c](double v) {
                return static_cast<uint32_t>(std::lround(clamp01(v * c.a) * 255.0));
            };
            row[i] = channel(1.0) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    // Tells cairo that the pixels were changed directly; this must come before the image is used
    // as a source.
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Shrinks image pixels to user units, 0.5 each in the example of 100 pixels over 50 units, so
    // the image covers exactly w x h.
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_rectangle(cr, 0, 0, pw, ph);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

} // namespace resgen::paint
