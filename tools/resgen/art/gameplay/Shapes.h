#pragma once
// Drawing helpers shared by the level-run painters (items, animals, machines, miner): smooth
// blob outlines, outlined limbs, faceted gems, sparkles, frame-name parsing and a small seeded
// random sequence. They draw in the caller's user space and keep no state between calls.
#include "tools/resgen/Paint.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace resgen::gameplay {

using paint::Color;

struct Point {
    double x = 0, y = 0;
};

constexpr double kPi = 3.14159265358979323846;

// A deterministic sequence of uniform values for one picture.
class Sequence {
public:
    explicit Sequence(uint32_t seed) : seed_(seed) {}
    double next() { return paint::hash01(seed_, counter_++); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t seed_;
    uint32_t counter_ = 0;
};

// A smooth closed (or open) curve through the points (Catmull-Rom turned into Béziers).
// tension 1 is fully rounded, 0 gives straight segments.
void smoothPath(cairo_t* cr, const std::vector<Point>& points, bool closed, double tension = 1.0);
// A lumpy closed outline around an ellipse: n points whose radii vary by up to jitter.
std::vector<Point> blobPoints(double cx, double cy, double rx, double ry, int n, double jitter,
                              uint32_t seed);
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double jitter,
              uint32_t seed, double tension = 1.0);

// A limb or tube: the polyline stroked first in the outline colour, then in the fill colour.
void limb(cairo_t* cr, const std::vector<Point>& points, double width, Color fill, Color rim,
          double rimWidth);
// Fills the current path with a three-stop radial shade lit from the top left, then outlines it.
void shadedFill(cairo_t* cr, double cx, double cy, double radius, Color base, Color rim,
                double rimWidth);
// A glossy white highlight: a tilted ellipse.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double radius, double alpha);

// A cut gem: the outer polygon, a table inset towards the centre, facets shaded by the way
// they face the light (top left), an outline and glints.
void facetedGem(cairo_t* cr, const std::vector<Point>& outer, Point centre, double tableScale,
                Color base, double rimWidth);

// A wheel with a tyre, spokes turned by angle (radians) and a hub.
void spokedWheel(cairo_t* cr, double cx, double cy, double r, double angle, Color tyre,
                 Color rimColour, Color hub, int spokes);
// A round bolt head.
void bolt(cairo_t* cr, double cx, double cy, double r);

// Regular polygon / ellipse points, starting at angle start (radians, 0 = right, clockwise).
std::vector<Point> ringPoints(double cx, double cy, double rx, double ry, int n, double start);

// Eyes and mouths used by several characters.
void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY);
void closedEye(cairo_t* cr, double cx, double cy, double r, double width, bool happy);

// Parses "stem_A_F.png" into its stem and the two numbers; returns false for other names.
bool parseAnimFrame(const std::string& name, std::string& stem, int& anim, int& frame);
// Parses the trailing number of "stem_N.png" (or "stemN.png" when no underscore precedes it).
int trailingNumber(const std::string& name, int fallback);
// The name without a folder prefix such as "imgs/".
std::string baseName(const std::string& name);

// Maps design coordinates (a picture authored at designW x designH) onto the real picture size.
void fitDesign(cairo_t* cr, double w, double h, double designW, double designH);

} // namespace resgen::gameplay
