#pragma once
// Shared drawing helpers for the painters: colours, path shapes, gradient fills, outlines,
// glossy buttons and panels, stars, outlined text for the few pictures that carry words, and
// a deterministic hash-based noise for textures. Everything draws into the caller's context
// in its current user space; nothing here keeps state between calls.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace resgen::paint {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, with an optional alpha.
Color rgb(uint32_t hex, double alpha = 1.0);
Color mix(Color from, Color to, double t);
Color lighten(Color c, double amount); // towards white, amount in 0..1
Color darken(Color c, double amount);  // towards black, amount in 0..1
Color withAlpha(Color c, double alpha);
void setColor(cairo_t* cr, Color c);

// Path builders: each starts a new sub-path and leaves it for the caller to fill or stroke.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = 0.0);
// A closed polygon through n points given as x0,y0,x1,y1,...
void polygonPath(cairo_t* cr, const double* xy, int n);

// Fills that keep the current path, so an outline can follow.
void fillSolid(cairo_t* cr, Color c);
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Color from, Color to);
void fillLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Color from, Color mid,
                 Color to);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Color inner, Color outer);
// Strokes the current path with round joins and clears it.
void outline(cairo_t* cr, Color c, double width);

// A blurred-looking drop shadow under a rounded rectangle (a few stacked translucent fills).
void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha = 0.35);
// A white gloss over the top half of a rounded rectangle.
void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha = 0.45);
// A complete candy-style button body: dark rim, gradient face, gloss, inner highlight.
void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color base);
// A framed panel: rim of `border`, face of `face` (slight vertical gradient), inner bevel.
void framedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Color face,
                 Color border, double rim);
// A five-pointed star with a rim and shading; lit=false draws the empty (dim) version.
void star(cairo_t* cr, double cx, double cy, double radius, bool lit);
// A round coin with a rim and a shine.
void coin(cairo_t* cr, double cx, double cy, double radius);
// A faceted gem silhouette (like a cut diamond) filled with base's shades.
void gem(cairo_t* cr, double cx, double cy, double w, double h, Color base);

// Outlined, centred text. size is the em size in points; the outline is drawn first.
void text(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, Color fill,
          Color rim, double rimWidth, bool bold = true);
// Width in points that text() would give the string.
double textWidth(cairo_t* cr, const std::string& utf8, double size, bool bold = true);

// Deterministic noise: hash of integers, uniform values and smooth 2D value noise in [0,1].
uint32_t hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
uint32_t hashString(const std::string& s);
double hash01(uint32_t seed, uint32_t i);
double valueNoise(uint32_t seed, double x, double y);
// Sum of octaves of valueNoise, in [0,1].
double fractalNoise(uint32_t seed, double x, double y, int octaves = 4);
// Scatters count dots of radius in [minR,maxR] and colour c over the rectangle.
void speckle(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed, Color c,
             double minR, double maxR);
// Fills the rectangle with a mottled texture between colours a and b (cell = noise scale).
void mottle(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color a, Color b,
            double cell);

} // namespace resgen::paint
