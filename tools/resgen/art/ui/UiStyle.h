#pragma once
// The look shared by the interface pictures: the palette (warm wood, gold trim, candy-coloured
// buttons), and the building blocks every screen's art is made of (wooden boards, gold frames,
// parchment, round and rounded buttons, twinkle sparkles, rivets, nuggets and rock texture),
// plus the state variants (pressed, disabled) derived from a normal picture.
#include "tools/resgen/Paint.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace resgen::ui {

using paint::Color;

namespace palette {
inline const Color kInk = paint::rgb(0x3b1d0b); // outlines
inline const Color kWood = paint::rgb(0x9a5f2e);
inline const Color kWoodDark = paint::rgb(0x5e3416);
inline const Color kWoodLight = paint::rgb(0xc98a4b);
inline const Color kGold = paint::rgb(0xf7c23a);
inline const Color kGoldLight = paint::rgb(0xfff09a);
inline const Color kGoldDark = paint::rgb(0xa96a0c);
inline const Color kParchment = paint::rgb(0xf3e0b0);
inline const Color kParchmentDark = paint::rgb(0xd9b77a);
inline const Color kGreen = paint::rgb(0x4cbf3a);
inline const Color kBlue = paint::rgb(0x3a9be8);
inline const Color kRed = paint::rgb(0xe8452c);
inline const Color kOrange = paint::rgb(0xf59a23);
inline const Color kPurple = paint::rgb(0x9b59d0);
inline const Color kTeal = paint::rgb(0x2fc1b0);
inline const Color kGrey = paint::rgb(0x8d8f96);
inline const Color kNight = paint::rgb(0x2a1a3e);
} // namespace palette

using Painter = std::function<void(cairo_t* cr, double w, double h)>;

// Draws `draw` into an offscreen image the size of the picture, lets `pixel` change every
// premultiplied ARGB pixel, then paints the result. The base of the state variants below.
void paintFiltered(cairo_t* cr, double w, double h, const Painter& draw,
                   const std::function<uint32_t(uint32_t)>& pixel);
// The pressed look: the same picture a little smaller, lower and darker.
void paintPressed(cairo_t* cr, double w, double h, const Painter& draw);
// The disabled look: desaturated and dimmed.
void paintDisabled(cairo_t* cr, double w, double h, const Painter& draw);

// Registration helpers: the plain picture, and the pressed and disabled looks of a painter.
void registerPicture(const std::string& name, Painter draw);
void registerPressed(const std::string& name, Painter draw);
void registerDisabled(const std::string& name, Painter draw);
// A lit look: brighter, with a warm glow around the opaque parts.
void paintLit(cairo_t* cr, double w, double h, const Painter& draw);
void registerLit(const std::string& name, Painter draw);

// A board of horizontal planks with grain, inside a rounded outline.
void woodBoard(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed,
               Color base = palette::kWood);
// A gold rim along a rounded rectangle (bevelled stroke).
void goldRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width);
// A parchment sheet with mottled ageing and darker edges.
void parchment(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);
// A wooden board with a gold rim and rivets in the corners: the standard panel.
void woodPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);
// A parchment panel on a wooden board with a gold rim: the standard dialog.
void parchmentPanel(cairo_t* cr, double x, double y, double w, double h, double radius,
                    double border, uint32_t seed);
// A dark, jewel-toned panel with a gold rim and rivets: the face under light texts.
void darkPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed,
               Color face = paint::rgb(0x2c2456));
// The standard wooden push button with a gold rim and a dark recessed face.
void woodButton(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);
// A rounded candy button with a dark rim and gloss.
void candyButton(cairo_t* cr, double x, double y, double w, double h, double radius, Color base);
// A round candy button.
void roundButton(cairo_t* cr, double cx, double cy, double r, Color base);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Color c = paint::rgb(0xffffff));
// A metal rivet head.
void rivet(cairo_t* cr, double cx, double cy, double r);
// A lumpy gold nugget.
void nugget(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed);
// A rounded, shaded rock.
void rock(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed, Color base);
// A lumpy closed blob path (for nuggets, rocks, bushes, clouds).
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed,
              double lumpiness, int lobes);
// Rock texture: mottled colours with darker cracks and pebbles.
void rockTexture(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color a,
                 Color b);
// A wall of rounded stones on dark mortar, like the side of a mine gallery.
void stoneWall(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Color base,
               double stone);
// Text with the font at its visual centre (for the few pictures that carry words).
void bannerText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, Color fill,
                Color rim, double rimWidth);
// A small arrow head path pointing right (scaled into the box), for next/prev buttons.
void arrowPath(cairo_t* cr, double cx, double cy, double size, bool right);
// A ribbon banner with folded tails, spanning x..x+w, centred at cy.
void ribbon(cairo_t* cr, double x, double cy, double w, double h, Color base);
// A padlock.
void padlock(cairo_t* cr, double cx, double cy, double w, double h);
// Paints another registered picture (for instance a machine or the miner drawn for the level
// run) fitted into the box, keeping its proportions, centred across and placed down the box by
// alignY (0 top, 0.5 middle, 1 bottom); false when the name has no painter yet, so the caller
// can draw a stand-in.
bool paintBorrowed(cairo_t* cr, const std::string& name, double nativeW, double nativeH, double x,
                   double y, double w, double h, double alignY = 0.5);
// Rays for glows behind prizes: n wedges around the centre, fading out.
void rays(cairo_t* cr, double cx, double cy, double radius, int n, Color c);

} // namespace resgen::ui
