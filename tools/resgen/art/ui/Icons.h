#pragma once
// Pictograms drawn into a box: the prop icons (shared by the store and the level run's prop
// buttons), the menu's bottom-bar symbols, and a cartoon miner for cards and badges.
#include <cairo.h>

namespace resgen::ui {

enum class PropIcon { Power, Time, Luck, Money, Bomb };

// Each icon fills the square of side s centred at (cx, cy).
void propIcon(cairo_t* cr, PropIcon icon, double cx, double cy, double s);
void musicNote(cairo_t* cr, double cx, double cy, double s);
void questionMark(cairo_t* cr, double cx, double cy, double s);
void infoMark(cairo_t* cr, double cx, double cy, double s);
void moreDots(cairo_t* cr, double cx, double cy, double s);
void thumbStar(cairo_t* cr, double cx, double cy, double s);
void clockFace(cairo_t* cr, double cx, double cy, double s);
void targetMark(cairo_t* cr, double cx, double cy, double s);
void pauseBars(cairo_t* cr, double cx, double cy, double s);
void homeHouse(cairo_t* cr, double cx, double cy, double s);
void restartArrow(cairo_t* cr, double cx, double cy, double s);
void playArrow(cairo_t* cr, double cx, double cy, double s);
// A cartoon miner's head with a helmet and lamp; mood 0 cheerful, 1 determined.
void minerHead(cairo_t* cr, double cx, double cy, double s, int mood);
// A money bag.
void moneyBag(cairo_t* cr, double cx, double cy, double s);
// A trophy cup.
void trophy(cairo_t* cr, double cx, double cy, double s);
// A page mark filling a w x h picture, lit for the page showing (carousel and level grid).
void pageDot(cairo_t* cr, double w, double h, bool current);

} // namespace resgen::ui
