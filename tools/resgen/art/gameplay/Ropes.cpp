// Painters of the six ropes, one per machine: a picture 8 points wide whose height is the
// hook's reach. The pattern repeats along the whole length, because the hook shows only the
// part that is paid out.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

enum class RopeKind { Twisted, Links };

// Colours are 0xRRGGBB values that pass through rgb() when painted. Links use base and rim but not
// stripe.
struct RopeStyle {
    RopeKind kind;
    uint32_t base;
    uint32_t stripe;
    uint32_t rim;
};

// Hemp, steel cable, green braid, red-and-white cable, gold chain, glowing blue chain.
constexpr RopeStyle kStyles[] = {
    {RopeKind::Twisted, 0xb8864a, 0x6e4820, 0x3a2410},
    {RopeKind::Twisted, 0xaab4be, 0x5a6470, 0x262c34},
    {RopeKind::Twisted, 0x5cc46a, 0x1f7a38, 0x0e3a1a},
    {RopeKind::Twisted, 0xf4f0ea, 0xd82a2a, 0x4a1010},
    {RopeKind::Links, 0xf6c431, 0x9a6200, 0x4a2c00},
    {RopeKind::Links, 0x6ad8ff, 0x1a6ad0, 0x0a2a5a},
};
// Spacing of the stripes in twisted(); links() has its own step.
constexpr double kPitch = 7;

void twisted(cairo_t* cr, double w, double h, const RopeStyle& s) {
    const double x0 = 1, x1 = w - 1;
    cairo_rectangle(cr, x0, 0, x1 - x0, h);
    fillLinear3(cr, x0, 0, x1, 0, darken(rgb(s.base), 0.25), lighten(rgb(s.base), 0.3),
                darken(rgb(s.base), 0.35));
    cairo_new_path(cr);
    // The stripes overrun both ends of the rope, so they are clipped to it. The clip must be gone
    // before the rims are drawn, because each rim line lies half outside the rectangle.
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, x1 - x0, h);
    cairo_clip(cr);
    setColor(cr, withAlpha(rgb(s.stripe), 0.85));
    cairo_set_line_width(cr, 1.6);
    // Starts one pitch above the picture and ends past the bottom so that slanted stripes reach
    // both ends. Each falls 5.6 units across the rope.
    for (double y = -kPitch; y < h + kPitch; y += kPitch) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y + kPitch * 0.8);
    }
    cairo_stroke(cr);
    setColor(cr, withAlpha(rgb(0xffffff), 0.35));
    cairo_set_line_width(cr, 0.7);
    // Short pale strokes at the same pitch, set 2.2 lower, catch the light between the stripes.
    for (double y = -kPitch; y < h + kPitch; y += kPitch) {
        cairo_move_to(cr, x0 + 1.5, y + 2.2);
        cairo_line_to(cr, x1 - 2.5, y + kPitch * 0.6 + 1.6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x0, h);
    cairo_move_to(cr, x1, 0);
    cairo_line_to(cr, x1, h);
    setColor(cr, rgb(s.rim));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void links(cairo_t* cr, double w, double h, const RopeStyle& s) {
    // A link is 9 long but the next begins 7 further on, so neighbours overlap by 2 and look
    // threaded: face-on links centre on 0, 14, 28, side-on ones on 7, 21.
    const double cx = w / 2, linkH = 9, step = 7;
    for (double y = 0; y < h + linkH; y += step * 2) {
        // Side-on link between the face-on ones.
        roundedRectPath(cr, cx - 1.3, y + step - linkH / 2, 2.6, linkH, 1.3);
        fillSolid(cr, darken(rgb(s.base), 0.25));
        outline(cr, rgb(s.rim), 0.8);
    }
    for (double y = 0; y < h + linkH; y += step * 2) {
        ellipsePath(cr, cx, y, w / 2 - 0.8, linkH / 2);
        ellipsePath(cr, cx, y, w / 2 - 3.2, linkH / 2 - 2.4);
        // Even-odd filling leaves the inner ellipse open, so the side-on links painted earlier
        // show through. At width 8 the hole's half-width is 0.8; it needs a width above 6.4.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillLinear(cr, 0, y - linkH / 2, 0, y + linkH / 2, lighten(rgb(s.base), 0.45),
                   darken(rgb(s.base), 0.2));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        outline(cr, rgb(s.rim), 0.8);
    }
}

void paintRope(cairo_t* cr, double w, double h, const std::string& name) {
    // A name without a number gets style 0, and a number above 5 the last style. The 5 must follow
    // the size of kStyles.
    int index = std::clamp(trailingNumber(name, 0), 0, 5);
    const RopeStyle& style = kStyles[index];
    if (style.kind == RopeKind::Twisted)
        twisted(cr, w, h, style);
    else
        links(cr, w, h, style);
}

RESGEN_ART("imgs/rope_*.png", paintRope);

} // namespace
} // namespace resgen::gameplay
