// Painters of the claws at the rope's end, open ("_normal") and closed ("_hold") for each
// machine. The rope is tied at the top centre; the prongs fill the rest of the picture, so
// the catch rectangle (the middle 60 %) lies between them.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

struct ClawStyle {
    uint32_t metal;
    uint32_t accent;
    uint32_t rim;
    int prongs;
};

// Iron, steel with a blue lamp, bronze with green, red robot with three fingers,
// gold with a magic gem, chrome with blue lights.
constexpr ClawStyle kStyles[] = {
    {0x8c939a, 0x5a4a3a, 0x24282c, 2}, {0xc2ccd6, 0x3aa0ff, 0x1e2a36, 2},
    {0xd08a3a, 0x3ac050, 0x3a2008, 2}, {0xd8463a, 0xfcd23a, 0x3a0c08, 3},
    {0xf2c23a, 0xa040ff, 0x4a2a00, 2}, {0xa8dcff, 0x2a7aff, 0x0a2a4a, 2},
};

Point quad(Point a, Point b, Point c, double t) {
    double u = 1 - t;
    return {u * u * a.x + 2 * u * t * b.x + t * t * c.x,
            u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

// One prong from the hinge to its tip, mirrored by side (-1 left, +1 right).
void prong(cairo_t* cr, double w, double h, double side, bool closed, const ClawStyle& s,
           double width) {
    const double cx = w / 2;
    Point hinge{cx + side * w * 0.08, h * 0.36};
    Point bend =
        closed ? Point{cx + side * w * 0.36, h * 0.62} : Point{cx + side * w * 0.5, h * 0.5};
    Point tip =
        closed ? Point{cx + side * w * 0.1, h * 0.95} : Point{cx + side * w * 0.32, h * 0.96};
    std::vector<Point> pts;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i)
        pts.push_back(quad(hinge, bend, tip, i / double(kSteps)));
    // The tip hooks inwards.
    pts.push_back({tip.x - side * w * 0.1, tip.y - h * 0.07});
    limb(cr, pts, width, rgb(s.metal), rgb(s.rim), std::max(1.0, width * 0.28));
    std::vector<Point> shine;
    for (int i = 1; i < kSteps - 2; ++i) {
        Point p = quad(hinge, bend, tip, i / double(kSteps));
        shine.push_back({p.x - side * width * 0.15, p.y - width * 0.15});
    }
    limb(cr, shine, width * 0.25, withAlpha(lighten(rgb(s.metal), 0.6), 0.8),
         withAlpha(rgb(s.metal), 0), 0);
}

void paintClaw(cairo_t* cr, double w, double h, const std::string& name) {
    int index = std::clamp(trailingNumber(name.substr(0, name.find("_hook")), 0), 0, 5);
    bool closed = name.find("_hold") != std::string::npos;
    const ClawStyle& s = kStyles[index];
    const double cx = w / 2, width = std::max(3.0, w * 0.12);
    if (s.prongs == 3) {
        // The middle finger sits behind the other two.
        limb(cr, {{cx, h * 0.3}, {cx, h * (closed ? 0.8 : 0.9)}, {cx - w * 0.04, h * 0.96}},
             width * 0.9, darken(rgb(s.metal), 0.2), rgb(s.rim), std::max(1.0, width * 0.28));
    }
    prong(cr, w, h, -1, closed, s, width);
    prong(cr, w, h, 1, closed, s, width);
    // Tie ring at the top and the hinge block.
    ellipsePath(cr, cx, h * 0.07, w * 0.08, h * 0.07);
    outline(cr, rgb(s.rim), std::max(1.6, w * 0.06));
    ellipsePath(cr, cx, h * 0.07, w * 0.08, h * 0.07);
    outline(cr, lighten(rgb(s.metal), 0.2), std::max(0.8, w * 0.03));
    roundedRectPath(cr, cx - w * 0.17, h * 0.12, w * 0.34, h * 0.3, w * 0.07);
    fillLinear3(cr, cx - w * 0.17, 0, cx + w * 0.17, 0, darken(rgb(s.metal), 0.3),
                lighten(rgb(s.metal), 0.45), darken(rgb(s.metal), 0.35));
    outline(cr, rgb(s.rim), std::max(1.0, w * 0.035));
    ellipsePath(cr, cx, h * 0.29, w * 0.075, w * 0.075);
    fillRadial(cr, cx - w * 0.02, h * 0.27, w * 0.09, lighten(rgb(s.accent), 0.6), rgb(s.accent));
    outline(cr, rgb(s.rim), std::max(0.8, w * 0.025));
}

RESGEN_ART("car*_hook_normal.png", paintClaw);
RESGEN_ART("car*_hook_hold.png", paintClaw);

} // namespace
} // namespace resgen::gameplay
