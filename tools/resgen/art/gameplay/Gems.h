#pragma once
// The jewels of the level run: the four diamonds (goods 141-144) and the eight gems
// (goods 151-158). Exposed so that other pictures showing the same gems (the HUD's gem box,
// the store) can draw them alike.
#include <cairo.h>

namespace resgen::gameplay {

// Draws diamond 141-144 filling (0,0)-(w,h).
void drawDiamond(cairo_t* cr, int index, double w, double h);
// Draws gem 151-158 filling (0,0)-(w,h); dim draws the greyed, not yet collected look.
void drawGem(cairo_t* cr, int index, double w, double h, bool dim = false);

} // namespace resgen::gameplay
