/*
 * Supplies the shapes that the picture painters are built from and the functions that enter a
 * painter in the art registry. A plain registration passes the drawing through, while the pressed,
 * disabled and lit ones wrap the same painter, so one drawing serves several states. Those three
 * share paintFiltered, which renders offscreen, changes the pixels and paints the result back.
 * Larger shapes are layered from smaller ones: panels from woodBoard, goldRim and rivet, stones
 * and nuggets from blobPath. Irregular detail is keyed on the caller's seed.
 */
#include "tools/resgen/art/ui/UiStyle.h"

#include "tools/resgen/Art.h"
#include "tools/resgen/ArtRegistry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen::ui {
namespace {

using namespace paint;
constexpr double kPi = 3.14159265358979323846;
// Size of a pressed button relative to its normal picture.
constexpr double kPressedScale = 0.94;
constexpr double kPressedDarken = 0.78; // remaining brightness
// Factor on the grey value, so a disabled button is darker as well as colourless.
constexpr double kDisabledDim = 0.72;

// Cairo's ARGB32 pixel is a native-endian 32-bit word: shift 24 gives alpha, 16 red, 8 green and 0
// blue. The colours are premultiplied, so none of them may exceed alpha.
uint32_t channel(uint32_t px, int shift) {
    return (px >> shift) & 0xffu;
}

} // namespace

// Runs the painter in an offscreen image, passes its pixels through the callback and paints the
// result at the same place and size. The callback sees premultiplied values and has to return
// valid ones. Both w and h must be above zero because they are divided by.
void paintFiltered(cairo_t* cr, double w, double h, const Painter& draw,
                   const std::function<uint32_t(uint32_t)>& pixel) {
    double dw = w, dh = h;
    // Converts the size to device pixels, so the offscreen copy is as sharp as direct drawing. A
    // width of 100 on a context scaled by 2 gives 200 pixels.
    cairo_user_to_device_distance(cr, &dw, &dh);
    int pw = std::max(1, static_cast<int>(std::ceil(std::fabs(dw))));
    int ph = std::max(1, static_cast<int>(std::ceil(std::fabs(dh))));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* sub = cairo_create(img);
    // Rounding up makes the image slightly larger than the exact size, so the painter is stretched
    // to fill it. A width of 100.3 becomes 101 pixels, and the inverse scale further down brings
    // it back to 100.3.
    cairo_scale(sub, pw / w, ph / h);
    draw(sub, w, h);
    cairo_destroy(sub);
    // Pending drawing must reach the memory before it is read directly, and mark_dirty afterwards
    // tells cairo that the pixels were changed behind its back.
    cairo_surface_flush(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    for (int j = 0; j < ph; ++j) {
        // Rows are found through the stride, which may be larger than the width times four.
        auto* row = reinterpret_cast<uint32_t*>(data + j * stride);
        for (int i = 0; i < pw; ++i)
            row[i] = pixel(row[i]);
    }
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_scale(cr, w / pw, h / ph);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    // Restoring also drops the image as the context's source, so the destroy below gives up the
    // last reference taken here.
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

void paintPressed(cairo_t* cr, double w, double h, const Painter& draw) {
    auto shrunk = [&](cairo_t* c, double ww, double hh) {
        // Shrinks around the centre and moves down by 2 percent. A 100 x 100 button ends up at 3
        // to 97 across and 5 to 99 down, still inside its picture.
        cairo_translate(c, ww / 2, hh / 2 + hh * 0.02);
        cairo_scale(c, kPressedScale, kPressedScale);
        cairo_translate(c, -ww / 2, -hh / 2);
        draw(c, ww, hh);
    };
    paintFiltered(cr, w, h, shrunk, [](uint32_t px) {
        auto dim = [&](int shift) {
            // A factor below one keeps the premultiplied colours under alpha, so alpha can stay as
            // it is. A channel of 200 becomes 156.
            return static_cast<uint32_t>(channel(px, shift) * kPressedDarken) << shift;
        };
        return (px & 0xff000000u) | dim(16) | dim(8) | dim(0);
    });
}

void paintDisabled(cairo_t* cr, double w, double h, const Painter& draw) {
    paintFiltered(cr, w, h, draw, [](uint32_t px) {
        double r = channel(px, 16), g = channel(px, 8), b = channel(px, 0);
        // The weights add up to 1, so the grey cannot exceed the largest channel and therefore
        // stays under alpha. Red 200, green 100 and blue 50 give 122.5, dimmed to 88.
        auto grey = static_cast<uint32_t>((0.3 * r + 0.55 * g + 0.15 * b) * kDisabledDim);
        return (px & 0xff000000u) | grey << 16 | grey << 8 | grey;
    });
}

// Lays a warm halo first and then the brightened picture over it. The painter runs twice, so it
// has to draw the same thing both times or the halo will not match.
void paintLit(cairo_t* cr, double w, double h, const Painter& draw) {
    constexpr double kLift = 0.12;
    constexpr double kHalo = 5.0;
    constexpr int kHaloSteps = 12;
    // The picture once, offscreen, to use as the mask of a warm halo around it.
    cairo_surface_t* shape =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    cairo_t* sub = cairo_create(shape);
    // The mask is drawn at one pixel per unit whatever the context's scale, which is enough for a
    // soft halo.
    draw(sub, w, h);
    cairo_destroy(sub);
    for (int i = 0; i < kHaloSteps; ++i) {
        double a = 2 * kPi * i / kHaloSteps;
        setColor(cr, Color{1, 0.85, 0.3, 0.22});
        // Paints the colour through the picture's alpha, shifted by 5 units in twelve directions
        // 30 degrees apart. Overlapping copies build up: one covers 0.22, three together about
        // 0.53.
        cairo_mask_surface(cr, shape, std::cos(a) * kHalo, std::sin(a) * kHalo);
    }
    cairo_surface_destroy(shape);
    paintFiltered(cr, w, h, draw, [](uint32_t px) {
        uint32_t a = channel(px, 24);
        auto lift = [&](int shift) {
            double v = channel(px, shift);
            // Lifts the channel towards the pixel's alpha, not towards 255, because the colours
            // are premultiplied. At full alpha 100 becomes 118, and a fully transparent pixel
            // stays empty.
            return static_cast<uint32_t>(std::min<double>(a, v + (a - v) * kLift)) << shift;
        };
        return (px & 0xff000000u) | lift(16) | lift(8) | lift(0);
    });
}

void registerPicture(const std::string& name, Painter draw) {
    // Adapts a painter to the registry's signature, which also passes the name. The lambda owns a
    // copy of the painter, so the caller's may go away.
    resgen::registerArt(
        name, [draw](cairo_t* cr, double w, double h, const std::string&) { draw(cr, w, h); });
}

void registerPressed(const std::string& name, Painter draw) {
    // The effect is applied when the picture is drawn, so nothing is rendered at registration.
    resgen::registerArt(name, [draw](cairo_t* cr, double w, double h, const std::string&) {
        paintPressed(cr, w, h, draw);
    });
}

void registerDisabled(const std::string& name, Painter draw) {
    resgen::registerArt(name, [draw](cairo_t* cr, double w, double h, const std::string&) {
        paintDisabled(cr, w, h, draw);
    });
}

void registerLit(const std::string& name, Painter draw) {
    resgen::registerArt(name, [draw](cairo_t* cr, double w, double h, const std::string&) {
        paintLit(cr, w, h, draw);
    });
}

// Fills a rounded board with horizontal planks inside a clip, so grain, knots and seams may run
// past the edge without being trimmed by hand. The seed selects tones, grain and knots, so boards
// with the same seed and size match.
void woodBoard(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed,
               Color base) {
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_clip_preserve(cr);
    fillLinear(cr, 0, y, 0, y + h, lighten(base, 0.1), darken(base, 0.12));
    cairo_new_path(cr);
    // Planks: about 40 pt tall, each slightly different in tone, with grain lines.
    int planks = std::max(1, static_cast<int>(std::lround(h / 40.0)));
    // The plank count is rounded and the height shared out evenly, so no cut-off strip is left. A
    // board 100 high gets 3 planks of 33.3, and one lower than 20 still gets one.
    double ph = h / planks;
    for (int p = 0; p < planks; ++p) {
        double py = y + p * ph;
        // With a hash between 0 and 1 this gives a shift of up to 0.08 either way. Its sign picks
        // lighten or darken below, since the amount passed to them is positive.
        double tone = hash01(seed, static_cast<uint32_t>(p)) * 0.16 - 0.08;
        cairo_rectangle(cr, x, py, w, ph);
        fillSolid(cr, tone > 0 ? withAlpha(lighten(base, tone), 0.6)
                               : withAlpha(darken(base, -tone), 0.6));
        cairo_new_path(cr);
        // About one grain line per 7 units, with at least two: a 40-high plank gets 5.
        int grains = std::max(2, static_cast<int>(ph / 7));
        for (int g = 0; g < grains; ++g) {
            double gy = py + ph * (g + 0.5) / grains;
            uint32_t k = seed + static_cast<uint32_t>(p * 31 + g);
            cairo_move_to(cr, x, gy);
            // Goes up to one step past the right edge, so the last segment reaches it even when
            // the width is no multiple of 20.
            for (double gx = x; gx <= x + w + 20; gx += 20)
                cairo_line_to(cr, gx, gy + (valueNoise(k, gx / 60.0, 0.5) - 0.5) * ph * 0.25);
        }
        setColor(cr, withAlpha(darken(base, 0.4), 0.35));
        cairo_set_line_width(cr, std::max(0.8, ph * 0.03));
        // All grain lines of a plank are stroked together, so places where they touch do not get
        // darker from the transparency.
        cairo_stroke(cr);
        // A knot here and there.
        if (hash01(seed, static_cast<uint32_t>(p) + 100) > 0.5 && w > 80) {
            // The offsets 100 and 200 keep the knot's presence and position apart from the hash
            // values used for tone. Boards up to 80 wide get no knots.
            double kx = x + w * (0.15 + 0.7 * hash01(seed, static_cast<uint32_t>(p) + 200));
            ellipsePath(cr, kx, py + ph / 2, ph * 0.22, ph * 0.12);
            outline(cr, withAlpha(darken(base, 0.45), 0.5), std::max(1.0, ph * 0.04));
        }
        // A dark line with a light one 1.5 below it reads as a groove between planks. The first
        // plank has no seam because its top is the board's edge.
        if (p > 0) {
            cairo_move_to(cr, x, py);
            cairo_line_to(cr, x + w, py);
            outline(cr, withAlpha(darken(base, 0.55), 0.8), std::max(1.0, ph * 0.05));
            cairo_move_to(cr, x, py + 1.5);
            cairo_line_to(cr, x + w, py + 1.5);
            outline(cr, withAlpha(lighten(base, 0.3), 0.35), 1.0);
        }
    }
    cairo_restore(cr);
}

void goldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width) {
    // A stroke is centred on its path, so the path is moved in by half the width to keep the rim
    // inside the given box. A rim of 8 on radius 38 follows a path inset by 4 with radius 34.
    double half = width / 2;
    roundedRectPath(cr, x + half, y + half, w - width, h - width, std::max(0.0, radius - half));
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, 1.0, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(pattern, 0.45, 0.97, 0.76, 0.23);
    // The sharp drop from light to dark between 0.45 and 0.55 makes the band look like polished
    // metal.
    cairo_pattern_add_color_stop_rgb(pattern, 0.55, 0.8, 0.52, 0.08);
    cairo_pattern_add_color_stop_rgb(pattern, 1.0, 0.98, 0.8, 0.3);
    cairo_set_source(cr, pattern);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(pattern);
    cairo_set_line_width(cr, std::max(1.0, width * 0.18));
    setColor(cr, withAlpha(rgb(0x6a3c00), 0.9));
    // The preserved centre line has to go first, or the dark stroke below would also run along the
    // middle of the gold.
    cairo_new_path(cr);
    roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    cairo_stroke(cr);
    // The first thin line borders the outer edge and this one the inner edge, where the radius is
    // smaller by the rim's width. The box should be wider and higher than two rims.
    roundedRectPath(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1,
                    std::max(0.0, radius - width));
    cairo_stroke(cr);
}

// Draws a mottled sheet with darkened edges and specks, clipped to its rounded outline. The clip
// also bounds the vignette, which is painted with a plain cairo_paint.
void parchment(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed) {
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_clip(cr);
    mottle(cr, x, y, w, h, seed, palette::kParchment, lighten(palette::kParchment, 0.35), 40);
    // Darker edges, as if the sheet had aged.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(
        x + w / 2, y + h / 2, std::min(w, h) * 0.3, x + w / 2, y + h / 2, std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    // The darkening ends a little beyond the corners. On a 300 x 200 sheet it starts 60 from the
    // centre and ends at 198, while the corners are at 180 and so reach an alpha of about 0.3.
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.45, 0.25, 0.05, 0.35);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    // One speck per 900 square units keeps the density equal for all sizes; a 300 x 200 sheet gets
    // 66.
    speckle(cr, x, y, w, h, static_cast<int>(w * h / 900), seed + 7,
            withAlpha(palette::kParchmentDark, 0.35), 0.5, 1.6);
    cairo_restore(cr);
}

void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed) {
    // The rim follows the shorter side within limits: 100 gives 6, while 300 would give 18 and is
    // held at 14.
    double rim = std::clamp(std::min(w, h) * 0.06, 4.0, 14.0);
    softShadow(cr, x + 2, y + 4, w - 4, h - 4, radius, rim * 0.6, 0.3);
    woodBoard(cr, x, y, w, h, radius, seed);
    goldRim(cr, x, y, w, h, radius, rim);
    // Inner shadow under the rim.
    cairo_save(cr);
    roundedRectPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(0.0, radius - rim));
    cairo_clip(cr);
    roundedRectPath(cr, x + rim - 6, y + rim - 6, w - 2 * rim + 12, h - 2 * rim + 12, radius);
    outline(cr, withAlpha(rgb(0x000000), 0.25), 10);
    cairo_restore(cr);
    double inset = rim * 1.9;
    // Skips the rivets where they would crowd the panel. With the smallest rim of 4 the inset is
    // 7.6, so a side has to be longer than 45.6.
    if (w > 6 * inset && h > 6 * inset) {
        for (double rx : {x + inset, x + w - inset})
            for (double ry : {y + inset, y + h - inset})
                rivet(cr, rx, ry, rim * 0.45);
    }
}

// Stacks a wooden board, its gold rim and a parchment sheet inset by the border, so the border is
// the visible wooden frame. Callers placing content should keep it inside that inset.
void parchmentPanel(cairo_t* cr, double x, double y, double w, double h, double radius,
                    double border, uint32_t seed) {
    softShadow(cr, x + 3, y + 6, w - 6, h - 6, radius, border * 0.5, 0.35);
    woodBoard(cr, x, y, w, h, radius, seed);
    double rim = std::max(4.0, border * 0.3);
    goldRim(cr, x, y, w, h, radius, rim);
    double px = x + border, py = y + border, pw = w - 2 * border, ph = h - 2 * border;
    double pr = std::max(4.0, radius - border * 0.6);
    // Dark wood 3 wider than the sheet on all sides shows as a groove around it.
    roundedRectPath(cr, px - 3, py - 3, pw + 6, ph + 6, pr + 3);
    fillSolid(cr, palette::kWoodDark);
    cairo_new_path(cr);
    parchment(cr, px, py, pw, ph, pr, seed + 1);
    roundedRectPath(cr, px, py, pw, ph, pr);
    outline(cr, withAlpha(palette::kGoldDark, 0.8), 2);
    // Rivets sit in the middle of the wooden border, so narrow borders go without. At 16 their
    // radius is about 3.5.
    if (border >= 16) {
        for (double rx : {x + border / 2, x + w - border / 2})
            for (double ry : {y + border / 2, y + h - border / 2})
                rivet(cr, rx, ry, border * 0.22);
    }
}

void darkPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed,
               Color face) {
    double rim = std::clamp(std::min(w, h) * 0.045, 5.0, 16.0);
    softShadow(cr, x + 3, y + 6, w - 6, h - 6, radius, rim, 0.35);
    roundedRectPath(cr, x, y, w, h, radius);
    // Ink lies under the whole panel, so no background can show between the face and the rim.
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    double fx = x + rim, fy = y + rim, fw = w - 2 * rim, fh = h - 2 * rim;
    double fr = std::max(2.0, radius - rim);
    cairo_save(cr);
    roundedRectPath(cr, fx, fy, fw, fh, fr);
    cairo_clip(cr);
    mottle(cr, fx, fy, fw, fh, seed, lighten(face, 0.12), darken(face, 0.2), 70);
    // A soft light from the top and a faint diamond lattice for texture.
    cairo_rectangle(cr, fx, fy, fw, fh);
    fillLinear(cr, 0, fy, 0, fy + fh, Color{1, 1, 1, 0.14}, Color{0, 0, 0, 0.2});
    cairo_new_path(cr);
    double cell = 36;
    // Starts one face height to the left because the lines run at 45 degrees; starting at zero
    // would leave the lower left corner without falling lines. Lines that leave the face are cut
    // by the clip.
    for (double d = -fh; d < fw + fh; d += cell) {
        cairo_move_to(cr, fx + d, fy);
        cairo_line_to(cr, fx + d + fh, fy + fh);
        cairo_move_to(cr, fx + d, fy + fh);
        cairo_line_to(cr, fx + d + fh, fy);
    }
    setColor(cr, withAlpha(lighten(face, 0.3), 0.08));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The stroke lies 5 outside the face and is 12 wide, so 1 unit of it falls inside the clip as
    // a fine shadow line.
    roundedRectPath(cr, fx - 5, fy - 5, fw + 10, fh + 10, fr + 5);
    outline(cr, Color{0, 0, 0, 0.35}, 12);
    cairo_restore(cr);
    // The rim lies outside the face, so it has to wait until the clip is lifted.
    goldRim(cr, x, y, w, h, radius, rim);
    roundedRectPath(cr, fx + rim * 0.6, fy + rim * 0.6, fw - rim * 1.2, fh - rim * 1.2,
                    std::max(1.0, fr - rim * 0.6));
    outline(cr, withAlpha(palette::kGold, 0.35), 1.5);
    double inset = rim * 1.8;
    if (w > 8 * inset && h > 6 * inset) {
        for (double rx : {x + inset, x + w - inset})
            for (double ry : {y + inset, y + h - inset})
                rivet(cr, rx, ry, rim * 0.42);
    }
}

void woodButton(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed) {
    double rim = std::clamp(std::min(w, h) * 0.075, 3.0, 10.0);
    softShadow(cr, x + 2, y + 4, w - 4, h - 4, radius, rim * 0.8, 0.35);
    // The ink shape reaches the full height while the board ends 0.6 of a rim higher, which leaves
    // a dark lip at the bottom and gives the button its thickness.
    roundedRectPath(cr, x, y + rim * 0.6, w, h - rim * 0.6, radius);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    woodBoard(cr, x, y, w, h - rim * 0.6, radius, seed, palette::kWood);
    goldRim(cr, x, y, w, h - rim * 0.6, radius, rim);
    // The recess keeps 1.7 rims from the board on all sides. Below, that is 1.7 plus the 0.6 lip,
    // so the height loses 1.7 + 2.3 = 4 rims while the width loses 3.4.
    double fx = x + rim * 1.7, fy = y + rim * 1.7, fw = w - rim * 3.4, fh = h - rim * 4.0;
    double fr = std::max(2.0, radius - rim * 1.7);
    roundedRectPath(cr, fx, fy, fw, fh, fr);
    fillLinear(cr, 0, fy, 0, fy + fh, rgb(0x3a1c0c), rgb(0x5a2e14));
    outline(cr, withAlpha(rgb(0x000000), 0.4), 1.5);
    cairo_save(cr);
    roundedRectPath(cr, fx, fy, fw, fh, fr);
    cairo_clip(cr);
    roundedRectPath(cr, fx - 4, fy - 4, fw + 8, fh + 8, fr + 4);
    outline(cr, Color{0, 0, 0, 0.45}, 8);
    cairo_restore(cr);
    gloss(cr, x + rim, y + rim * 0.8, w - 2 * rim, h - rim * 2, std::max(0.0, radius - rim), 0.25);
}

void candyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color base) {
    softShadow(cr, x + 1, y + 3, w - 2, h - 3, radius, std::min(w, h) * 0.05, 0.3);
    double rim = std::max(2.0, std::min(w, h) * 0.07);
    roundedRectPath(cr, x, y, w, h, radius);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    roundedRectPath(cr, x + rim * 0.5, y + rim * 0.5, w - rim, h - rim, radius - rim * 0.5);
    fillSolid(cr, darken(base, 0.45));
    cairo_new_path(cr);
    // The face stops 1.6 rims above the bottom, so more of the dark layer shows there than at the
    // top. For 100 x 100 the rim is 7, and the dark edge is 3.5 above the face and 7.7 below it.
    double fx = x + rim, fy = y + rim, fw = w - 2 * rim, fh = h - 2.6 * rim;
    double fr = std::max(0.0, radius - rim);
    roundedRectPath(cr, fx, fy, fw, fh, fr);
    fillLinear3(cr, 0, fy, 0, fy + fh, lighten(base, 0.4), base, darken(base, 0.12));
    cairo_new_path(cr);
    gloss(cr, fx, fy, fw, fh, fr, 0.55);
}

// Layers shadow, ink, a dark side and a bright face, all in proportion to r. The dark side is
// shifted down to 0.92 r and the face ends at 0.79 r, so a lip of 0.13 r shows at the bottom.
void roundButton(cairo_t* cr, double cx, double cy, double r, Color base) {
    ellipsePath(cr, cx + r * 0.03, cy + r * 0.08, r, r);
    fillSolid(cr, Color{0, 0, 0, 0.3});
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy + r * 0.04, r * 0.9, r * 0.88);
    fillSolid(cr, darken(base, 0.45));
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy - r * 0.03, r * 0.84, r * 0.82);
    fillRadial(cr, cx - r * 0.25, cy - r * 0.35, r * 1.2, lighten(base, 0.45), darken(base, 0.1));
    cairo_new_path(cr);
    // The highlight spans from 0.75 r to 0.09 r above the centre, and its gradient covers nearly
    // the same range, so it fades out towards the middle.
    ellipsePath(cr, cx, cy - r * 0.42, r * 0.58, r * 0.33);
    fillLinear(cr, 0, cy - r * 0.75, 0, cy - r * 0.1, Color{1, 1, 1, 0.6}, Color{1, 1, 1, 0.05});
    cairo_new_path(cr);
}

// The inner radius of 0.22 r makes the points thin, so the shape looks like a glint. The white dot
// hides the place where they meet.
void sparkle(cairo_t* cr, double cx, double cy, double r, Color c) {
    starPath(cr, cx, cy, r, r * 0.22, 4, 0);
    fillRadial(cr, cx, cy, r, c, withAlpha(c, 0.5));
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r * 0.25, r * 0.25);
    fillSolid(cr, Color{1, 1, 1, 0.95});
    cairo_new_path(cr);
}

void rivet(cairo_t* cr, double cx, double cy, double r) {
    // The shadow is the same circle moved down by 0.15 r, so just a crescent of it remains below
    // the head.
    ellipsePath(cr, cx, cy + r * 0.15, r, r);
    fillSolid(cr, Color{0, 0, 0, 0.35});
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.4, rgb(0xfff2b0), rgb(0x9a6a10));
    outline(cr, rgb(0x4a2a00), std::max(0.8, r * 0.2));
}

// Adds a closed, lumpy ellipse to the current path and leaves filling to the caller. Lumpiness is
// roughly the largest relative change in radius, and lobes sets how many main bulges go round.
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed,
              double lumpiness, int lobes) {
    constexpr int kSteps = 48;
    std::vector<double> radii(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        double a = 2 * kPi * i / kSteps;
        double n = 0;
        for (int k = 1; k <= 3; ++k)
            n += std::sin(a * (lobes * k) + hash01(seed, static_cast<uint32_t>(k)) * 2 * kPi) / k;
        // The three waves can add up to 1 + 1/2 + 1/3 = 1.83, so dividing by 1.8 brings the sum
        // close to the range -1 to 1. A lumpiness of 0.18 keeps the radius between about 0.82 and
        // 1.18. Whole numbers of waves per turn make the outline meet itself without a step.
        radii[i] = 1 + lumpiness * n / 1.8;
    }
    // Begins a separate sub-path, so the outline is not joined to a point left by earlier drawing.
    cairo_new_sub_path(cr);
    for (int i = 0; i < kSteps; ++i) {
        double a = 2 * kPi * i / kSteps;
        double px = cx + std::cos(a) * rx * radii[i], py = cy + std::sin(a) * ry * radii[i];
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void nugget(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
    blobPath(cr, cx, cy, rx, ry, seed, 0.18, 3);
    fillRadial(cr, cx - rx * 0.3, cy - ry * 0.4, std::max(rx, ry) * 1.5, rgb(0xfff6a8),
               rgb(0xc07a00));
    outline(cr, rgb(0x6a3e00), std::max(1.0, std::min(rx, ry) * 0.12));
    // A small pale blob at the upper left is the shine. It uses another seed, so it does not
    // repeat the nugget's own outline.
    blobPath(cr, cx - rx * 0.25, cy - ry * 0.3, rx * 0.3, ry * 0.18, seed + 3, 0.1, 2);
    fillSolid(cr, Color{1, 1, 0.9, 0.75});
    cairo_new_path(cr);
}

void rock(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed, Color base) {
    // Lower lumpiness and fewer lobes than a nugget give a calmer outline, and the tones are
    // derived from the given base, so rocks can match their surroundings.
    blobPath(cr, cx, cy, rx, ry, seed, 0.12, 2);
    fillRadial(cr, cx - rx * 0.35, cy - ry * 0.45, std::max(rx, ry) * 1.6, lighten(base, 0.35),
               darken(base, 0.35));
    outline(cr, darken(base, 0.65), std::max(1.0, std::min(rx, ry) * 0.1));
}

// Sets no clip of its own, and cracks that start near the border may run past it, so a caller that
// needs clean edges has to clip first, as the map miniature does.
void rockTexture(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color a,
                 Color b) {
    mottle(cr, x, y, w, h, seed, a, b, 90);
    // Cracks: short jagged dark lines.
    int cracks = static_cast<int>(w * h / 9000);
    // There is one crack per 9000 square units: a 300 x 200 area gets 6, and an area under 9000
    // gets none.
    for (int i = 0; i < cracks; ++i) {
        auto k = static_cast<uint32_t>(i) * 5u;
        double px = x + hash01(seed, k) * w, py = y + hash01(seed, k + 1) * h;
        double len = 12 + hash01(seed, k + 2) * 30, ang = hash01(seed, k + 3) * 2 * kPi;
        cairo_move_to(cr, px, py);
        for (int s = 1; s <= 3; ++s) {
            // With a hash between 0 and 1, the direction turns by at most 0.6 radians per segment,
            // so a crack bends without doubling back sharply. Its length is split evenly over
            // three segments.
            ang += (hash01(seed, k + 10 + static_cast<uint32_t>(s)) - 0.5) * 1.2;
            px += std::cos(ang) * len / 3;
            py += std::sin(ang) * len / 3;
            cairo_line_to(cr, px, py);
        }
    }
    setColor(cr, withAlpha(darken(b, 0.6), 0.35));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Light specks and dark specks come from different seeds, so they do not land on the same
    // spots.
    speckle(cr, x, y, w, h, static_cast<int>(w * h / 500), seed + 11,
            withAlpha(lighten(a, 0.3), 0.3), 0.6, 2.0);
    speckle(cr, x, y, w, h, static_cast<int>(w * h / 700), seed + 12,
            withAlpha(darken(b, 0.5), 0.3), 0.6, 2.2);
}

void stoneWall(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color base,
               double stone) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The dark fill is the mortar that stays visible between the stones.
    fillSolid(cr, darken(base, 0.7));
    cairo_new_path(cr);
    double rowH = stone * 0.72;
    // The spare rows and the column at -1 cover the edges in spite of the half-stone shift and the
    // jitter. A 300 x 200 wall with stones of 50 has rows 36 high, giving 7 rows of 9 stones.
    int rows = static_cast<int>(h / rowH) + 2;
    for (int r = 0; r < rows; ++r) {
        // Shifts odd rows by half a stone, so the vertical joints do not line up.
        double offset = (r % 2) * stone * 0.5;
        int cols = static_cast<int>(w / stone) + 2;
        for (int c = -1; c < cols; ++c) {
            // Adding 1 makes the leftmost column, -1, count from 0. The keys differ between stones
            // as long as a row holds no more than 1000 of them. The seeds from +1 to +4 then give
            // a stone separate values for its offset, size and tone.
            auto k = static_cast<uint32_t>(r * 1000 + c + 1);
            double jx = (hash01(seed, k) - 0.5) * stone * 0.2;
            double jy = (hash01(seed + 1, k) - 0.5) * rowH * 0.2;
            double sx = stone * (0.44 + 0.06 * hash01(seed + 2, k));
            double sy = rowH * (0.44 + 0.06 * hash01(seed + 3, k));
            double cx = x + c * stone + offset + jx, cy = y + r * rowH + jy;
            Color tone = mix(darken(base, 0.15), lighten(base, 0.12), hash01(seed + 4, k));
            blobPath(cr, cx, cy, sx, sy, seed + k, 0.08, 2);
            fillRadial(cr, cx - sx * 0.35, cy - sy * 0.45, std::max(sx, sy) * 1.5,
                       lighten(tone, 0.18), darken(tone, 0.3));
            outline(cr, withAlpha(darken(base, 0.75), 0.8), 1.5);
        }
    }
    cairo_restore(cr);
}

void bannerText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, Color fill,
                Color rim, double rimWidth) {
    text(cr, utf8, cx, cy, size, fill, rim, rimWidth, true);
}

void arrowPath(cairo_t* cr, double cx, double cy, double size, bool right) {
    double d = right ? 1 : -1;
    // Four points form a notched arrowhead, and d mirrors it. For size 100 pointing right, the
    // rear corners lie 35 left of the centre, the notch 10 left and the tip 45 right.
    const double xy[] = {cx - d * size * 0.35, cy - size * 0.5, cx + d * size * 0.45, cy,
                         cx - d * size * 0.35, cy + size * 0.5, cx - d * size * 0.1,  cy};
    polygonPath(cr, xy, 4);
}

// Draws tails, then folds, then the band over both, so the band hides the inner ends. Here cy is
// not the middle of the shape: it reaches about half of h above and 0.7 h below.
void ribbon(cairo_t* cr, double x, double cy, double w, double h, Color base) {
    double tail = h * 0.7, fold = h * 0.25;
    // Tails behind.
    for (int side = 0; side < 2; ++side) {
        double ex = side == 0 ? x : x + w;
        double d = side == 0 ? 1 : -1;
        // The tail runs outwards from under the band, and its third point, 0.35 of the way in,
        // cuts the swallowtail notch. The sign d mirrors it for the right end.
        const double xy[] = {ex + d * tail,        cy - h * 0.3, ex, cy - h * 0.3,
                             ex + d * tail * 0.35, cy + h * 0.1, ex, cy + h * 0.5,
                             ex + d * tail,        cy + h * 0.5};
        polygonPath(cr, xy, 5);
        fillSolid(cr, darken(base, 0.3));
        outline(cr, palette::kInk, std::max(1.0, h * 0.05));
        const double foldXY[] = {ex + d * tail, cy + h * 0.5,           ex + d * (tail + fold),
                                 cy + h * 0.7,  ex + d * (tail + fold), cy + h * 0.2};
        polygonPath(cr, foldXY, 3);
        fillSolid(cr, darken(base, 0.55));
        cairo_new_path(cr);
    }
    // Band in front, gently arched.
    double bx0 = x + tail, bx1 = x + w - tail, top = cy - h / 2, bottom = cy + h * 0.2;
    // The band extends one fold beyond the inner ends of the tails to cover the joints. For w =
    // 300 and h = 50 the tail is 35 and the fold 12.5, so the band runs from 22.5 to 277.5 past x.
    cairo_move_to(cr, bx0 - fold, top + h * 0.2);
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.3, top - h * 0.05, bx0 + (bx1 - bx0) * 0.7,
                   top - h * 0.05, bx1 + fold, top + h * 0.2);
    cairo_line_to(cr, bx1 + fold, bottom + h * 0.2);
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.7, bottom - h * 0.05, bx0 + (bx1 - bx0) * 0.3,
                   bottom - h * 0.05, bx0 - fold, bottom + h * 0.2);
    cairo_close_path(cr);
    fillLinear3(cr, 0, top, 0, bottom + h * 0.2, lighten(base, 0.35), base, darken(base, 0.2));
    outline(cr, palette::kInk, std::max(1.2, h * 0.06));
}

void padlock(cairo_t* cr, double cx, double cy, double w, double h) {
    double bodyTop = cy - h * 0.05, bodyH = h * 0.55, bw = w * 0.9;
    // Shackle.
    cairo_new_sub_path(cr);
    // The arc from pi to 2 pi goes over the top, since y points down. The shackle comes before the
    // body, which then covers its feet.
    cairo_arc(cr, cx, bodyTop, w * 0.3, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w * 0.3, bodyTop + 4);
    outline(cr, palette::kInk, w * 0.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, bodyTop, w * 0.3, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w * 0.3, bodyTop + 4);
    cairo_move_to(cr, cx - w * 0.3, bodyTop);
    cairo_line_to(cr, cx - w * 0.3, bodyTop + 4);
    setColor(cr, rgb(0xc9ced6));
    // Steel 0.12 w wide over ink 0.2 w wide leaves a dark edge of 0.04 w on both sides.
    cairo_set_line_width(cr, w * 0.12);
    cairo_stroke(cr);
    // Body.
    roundedRectPath(cr, cx - bw / 2, bodyTop, bw, bodyH, w * 0.14);
    fillLinear(cr, 0, bodyTop, 0, bodyTop + bodyH, rgb(0xffd85a), rgb(0xc07c10));
    outline(cr, palette::kInk, std::max(1.5, w * 0.07));
    roundedRectPath(cr, cx - bw / 2 + w * 0.08, bodyTop + w * 0.06, bw - w * 0.16, bodyH * 0.3,
                    w * 0.08);
    fillSolid(cr, Color{1, 1, 1, 0.35});
    cairo_new_path(cr);
    // Keyhole.
    double ky = bodyTop + bodyH * 0.48;
    ellipsePath(cr, cx, ky, w * 0.08, w * 0.08);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
    const double slot[] = {
        cx - w * 0.04,   ky, cx + w * 0.04, ky, cx + w * 0.06, ky + bodyH * 0.3, cx - w * 0.06,
        ky + bodyH * 0.3};
    polygonPath(cr, slot, 4);
    fillSolid(cr, palette::kInk);
    cairo_new_path(cr);
}

// Draws a picture registered under another name inside the given box, keeping its proportions. It
// returns false and draws nothing if the name is unknown, so the caller can paint a substitute. A
// painter that borrows its own name would call itself without end.
bool paintBorrowed(cairo_t* cr, const std::string& name, double nativeW, double nativeH, double x,
                   double y, double w, double h, double alignY) {
    const resgen::ArtFunction* painter = resgen::findArt(name);
    if (painter == nullptr)
        return false;
    double scale = std::min(w / nativeW, h / nativeH);
    cairo_save(cr);
    // The picture is centred across, and alignY shares out the spare height: 0 puts it at the top,
    // 1 at the bottom. An 84 x 96 frame in a 100 x 120 box is drawn 100 x 114.3, so with 1 it
    // starts 5.7 lower.
    cairo_translate(cr, x + (w - nativeW * scale) / 2, y + (h - nativeH * scale) * alignY);
    cairo_scale(cr, scale, scale);
    // Clipping to the native box stops a borrowed painter from spilling over the picture around
    // it.
    cairo_rectangle(cr, 0, 0, nativeW, nativeH);
    cairo_clip(cr);
    cairo_new_path(cr);
    (*painter)(cr, nativeW, nativeH, name);
    cairo_restore(cr);
    return true;
}

void rays(cairo_t* cr, double cx, double cy, double radius, int n, Color c) {
    cairo_save(cr);
    for (int i = 0; i < n; ++i) {
        // A ray covers half of its share of the circle, so rays and gaps are equally wide. With n
        // = 12 both are 15 degrees.
        double a0 = 2 * kPi * i / n, a1 = a0 + kPi / n;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, c.r, c.g, c.b, c.a * 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, fade);
    // The wedges do not overlap, so one fill with a shared fade colours them evenly. The fade
    // reaches zero at the radius, which hides their curved ends.
    cairo_fill(cr);
    // A soft core glow.
    ellipsePath(cr, cx, cy, radius * 0.55, radius * 0.55);
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius * 0.55);
    // The glow scales with the caller's alpha, so faint rays also get a faint centre.
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 0.9, 0.8 * c.a);
    cairo_pattern_add_color_stop_rgba(core, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, core);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

} // namespace resgen::ui
