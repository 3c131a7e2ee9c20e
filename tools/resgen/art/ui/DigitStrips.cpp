// The digit strips under nums/: glyphs "0" to "9" side by side (the price strip starts with
// "/"), drawn as rounded strokes so they read like a chunky cartoon face in every size.
#include "tools/resgen/Art.h"
#include "tools/resgen/Paint.h"

#include <cmath>
#include <string>

namespace {

using namespace resgen::paint;
constexpr double kPi = 3.14159265358979323846;

// Sizes are fractions so that one style works for strips of different heights. At height 100,
// fractions of 0.16 and 0.07 give a 16 pixel stroke with a 7 pixel rim on each side.
struct StripStyle {
    Color top, bottom, rim;
    double strokeFraction; // stroke width as a part of the glyph height
    double rimFraction;    // outline width as a part of the glyph height
};

double rad(double degrees) {
    return degrees * kPi / 180.0;
}

// One glyph as strokes in a unit box (x right, y down), as a path on cr.
void glyphPath(cairo_t* cr, char glyph) {
    // Takes x, y pairs and needs at least one; the first starts a new stroke and the rest extend
    // it.
    auto line = [cr](std::initializer_list<double> xy) {
        auto it = xy.begin();
        cairo_move_to(cr, it[0], it[1]);
        for (size_t i = 2; i + 1 < xy.size(); i += 2)
            cairo_line_to(cr, it[i], it[i + 1]);
    };
    auto arc = [cr](double cx, double cy, double rx, double ry, double from, double to,
                    bool negative = false) {
        cairo_save(cr);
        // An ellipse is a unit circle under a temporary scale. The points are fixed once added, so
        // restoring afterwards doesn't change them.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // Stops cairo_arc from drawing a line to the start of the arc from wherever the previous
        // stroke ended.
        cairo_new_sub_path(cr);
        if (negative)
            cairo_arc_negative(cr, 0, 0, 1, rad(from), rad(to));
        else
            cairo_arc(cr, 0, 0, 1, rad(from), rad(to));
        cairo_restore(cr);
    };
    switch (glyph) {
    case '0':
        arc(0.5, 0.5, 0.3, 0.4, 0, 360);
        break;
    case '1':
        line({0.28, 0.26, 0.55, 0.1, 0.55, 0.9});
        break;
    case '2':
        // Angles run clockwise because y points down, and an end above 360 carries the sweep past
        // the right side. 380 means 20 degrees, so the arc ends near (0.76, 0.41), and the curve
        // goes on from there without a move.
        arc(0.5, 0.33, 0.28, 0.24, 195, 380);
        cairo_curve_to(cr, 0.72, 0.6, 0.4, 0.7, 0.22, 0.9);
        cairo_line_to(cr, 0.8, 0.9);
        break;
    case '3':
        arc(0.49, 0.3, 0.25, 0.2, 200, 450);
        arc(0.49, 0.69, 0.29, 0.21, 270, 520);
        break;
    case '4':
        line({0.66, 0.9, 0.66, 0.1, 0.18, 0.66, 0.84, 0.66});
        break;
    case '5':
        line({0.76, 0.1, 0.3, 0.1, 0.26, 0.46});
        arc(0.5, 0.64, 0.29, 0.26, 225, 500);
        break;
    case '6':
        arc(0.5, 0.66, 0.28, 0.24, 0, 360);
        cairo_move_to(cr, 0.72, 0.14);
        // The curve ends at (0.22, 0.66), the leftmost point of the bowl. The "9" does the reverse
        // and starts its tail at its bowl's rightmost point.
        cairo_curve_to(cr, 0.45, 0.06, 0.22, 0.3, 0.22, 0.66);
        break;
    case '7':
        line({0.2, 0.1, 0.8, 0.1, 0.42, 0.9});
        break;
    case '8':
        arc(0.5, 0.29, 0.22, 0.19, 0, 360);
        arc(0.5, 0.68, 0.27, 0.22, 0, 360);
        break;
    case '9':
        arc(0.5, 0.34, 0.28, 0.24, 0, 360);
        cairo_move_to(cr, 0.78, 0.34);
        cairo_curve_to(cr, 0.78, 0.7, 0.55, 0.92, 0.28, 0.86);
        break;
    case '/':
        line({0.74, 0.08, 0.26, 0.92});
        break;
    // An unknown character leaves its cell empty but still takes up its place.
    default:
        break;
    }
}

void paintStrip(cairo_t* cr, double w, double h, const std::string& glyphs, const StripStyle& s) {
    // Cells are whole pixels wide, with any remainder left blank at the right: 325 for ten glyphs
    // gives 32 each and 5 spare. `glyphs` must not be empty, since its length is the divisor.
    double cell = std::floor(w / static_cast<double>(glyphs.size()));
    double stroke = h * s.strokeFraction, rim = h * s.rimFraction;
    double margin = stroke / 2 + rim;
    // The unit box is scaled to leave room for the stroke and its outline inside the cell.
    double boxH = h - 2 * margin, boxW = std::min(cell - 2 * margin, boxH * 0.72);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        double ox = i * cell + (cell - boxW) / 2, oy = margin;
        // The scale is undone before stroking; otherwise the pen would be stretched like the box
        // and lines would differ in thickness by direction. Stroking consumes the path, so each
        // layer calls this again.
        auto path = [&]() {
            cairo_save(cr);
            cairo_translate(cr, ox, oy);
            cairo_scale(cr, boxW, boxH);
            cairo_new_path(cr);
            glyphPath(cr, glyphs[i]);
            cairo_restore(cr);
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Drop shadow, outline, face, highlight.
        cairo_save(cr);
        // Moved before the path is built, because points already added would not follow.
        cairo_translate(cr, 0, rim * 0.5);
        path();
        setColor(cr, withAlpha(darken(s.rim, 0.5), 0.6));
        cairo_set_line_width(cr, stroke + 2 * rim);
        cairo_stroke(cr);
        cairo_restore(cr);
        path();
        setColor(cr, s.rim);
        // The rim is this wider stroke showing on both sides of the face painted over it.
        cairo_set_line_width(cr, stroke + 2 * rim);
        cairo_stroke(cr);
        path();
        cairo_pattern_t* face = cairo_pattern_create_linear(0, oy, 0, oy + boxH);
        cairo_pattern_add_color_stop_rgba(face, 0, s.top.r, s.top.g, s.top.b, 1);
        cairo_pattern_add_color_stop_rgba(face, 1, s.bottom.r, s.bottom.g, s.bottom.b, 1);
        cairo_set_source(cr, face);
        cairo_set_line_width(cr, stroke);
        cairo_stroke(cr);
        cairo_pattern_destroy(face);
        cairo_save(cr);
        // With a stroke of 8 the highlight moves about 1 left and 1.4 up and is 2.2 wide, so it
        // stays within the face.
        cairo_translate(cr, -stroke * 0.12, -stroke * 0.18);
        path();
        setColor(cr, Color{1, 1, 1, 0.45});
        cairo_set_line_width(cr, stroke * 0.28);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void strip(const char* name, const char* glyphs, StripStyle style) {
    // The lambda keeps the bare `glyphs` pointer, so callers must pass text that outlives the
    // registration, as string literals do. The style is copied.
    resgen::registerArt(name, [glyphs, style](cairo_t* cr, double w, double h, const std::string&) {
        paintStrip(cr, w, h, glyphs, style);
    });
}

// Filled in while globals are initialised. In the price strip the slash shifts the digits by one
// cell: digit d is in cell d + 1 there and in cell d in the other digit strips.
const bool registered = [] {
    const char* digits = "0123456789";
    const StripStyle gold{rgb(0xfff7a0), rgb(0xf2a000), rgb(0x5a2400), 0.16, 0.07};
    strip("nums/game_over_nums.png", digits, gold);
    strip("nums/prop_nums.png", digits, {rgb(0xffffff), rgb(0xe8eefc), rgb(0x2a1a10), 0.17, 0.08});
    strip("nums/target_nums.png", digits,
          {rgb(0xfff27a), rgb(0xff8a1a), rgb(0x5b2405), 0.16, 0.07});
    strip("nums/level_nums.png", digits, {rgb(0xffffff), rgb(0xffe0a0), rgb(0x5a2a0a), 0.17, 0.07});
    const StripStyle map{rgb(0xffffff), rgb(0xfff0c0), rgb(0x4a2408), 0.16, 0.07};
    strip("nums/map_nums.png", digits, map);
    // The separator of the map card's "N / 23" tag, in the same face as its digits.
    strip("slash.png", "/", map);
    strip("nums/gold_nums.png", digits, gold);
    strip("nums/exchange_price_nums.png", "/0123456789", gold);
    return true;
}();

} // namespace
