// The level grid: the level button (normal, pressed, locked look), its stars, pass ribbon and
// lock, the map's title plate and the store button.
#include "tools/resgen/art/ui/Icons.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;

// A round-cornered stone tablet: the number sits in its upper part, the three stars in the
// lower band (at 47-51 of 161 from the bottom). Its corners stay clear because neighbouring
// buttons overlap a little.
void levelButton(cairo_t* cr, double w, double h) {
    double x = 10, y = 8, bw = w - 20, bh = h - 16, r = 38;
    softShadow(cr, x + 3, y + 6, bw - 6, bh - 6, r, 6, 0.4);
    roundedRectPath(cr, x, y, bw, bh, r);
    fillLinear(cr, 0, y, 0, y + bh, rgb(0x5ab0ff), rgb(0x1a5ab0));
    cairo_new_path(cr);
    goldRim(cr, x, y, bw, bh, r, 8);
    // Star band: a darker recess for the three stars.
    double by = h - 72, bandH = 44;
    roundedRectPath(cr, x + 16, by, bw - 32, bandH, bandH / 2);
    fillLinear(cr, 0, by, 0, by + bandH, rgb(0x0e2a5a), rgb(0x1e4a8a));
    outline(cr, withAlpha(rgb(0x000000), 0.35), 2);
    gloss(cr, x + 8, y + 8, bw - 16, bh * 0.7, r - 8, 0.35);
}

void levelStar(cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2 + h * 0.03, std::min(w, h) * 0.46, true);
}

void passSign(cairo_t* cr, double w, double h) {
    ribbon(cr, 2, h * 0.55, w - 4, h * 0.7, rgb(0xe8402a));
}

void levelLock(cairo_t* cr, double w, double h) {
    padlock(cr, w / 2, h * 0.55, w * 0.85, h * 0.85);
}

void mapNamePlate(cairo_t* cr, double w, double h) {
    // A hanging wooden sign with a parchment face for the dark brown map name.
    for (double sx : {w * 0.2, w * 0.8}) {
        cairo_move_to(cr, sx, 0);
        cairo_line_to(cr, sx, h * 0.3);
        outline(cr, palette::kInk, 5);
        cairo_move_to(cr, sx, 0);
        cairo_line_to(cr, sx, h * 0.3);
        outline(cr, rgb(0xc8a060), 2.5);
    }
    parchmentPanel(cr, 6, 8, w - 12, h - 14, 18, 9, 501);
}

void storeButton(cairo_t* cr, double w, double h) {
    candyButton(cr, 4, 4, w - 8, h - 8, (h - 8) * 0.4, rgb(0xd8305a));
    // A glint on the corner; the caption is a label.
    sparkle(cr, w * 0.9, h * 0.28, 7);
}

const bool registered = [] {
    registerPicture("btn_level_nor.png", levelButton);
    registerPressed("btn_level_dow.png", levelButton);
    registerDisabled("btn_level_dis.png", levelButton);
    registerPicture("level_star_0.png", levelStar);
    registerPicture("level_star_1.png", levelStar);
    registerPicture("level_pass_sign.png", passSign);
    registerPicture("level_lock.png", levelLock);
    registerPicture("map_name_bg.png", mapNamePlate);
    registerPicture("btn_store_nor.png", storeButton);
    registerPressed("btn_store_dow.png", storeButton);
    registerPicture("level_page_nor.png",
                    [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, false); });
    registerPicture("level_page_down.png",
                    [](cairo_t* cr, double w, double h) { pageDot(cr, w, h, true); });
    return true;
}();

} // namespace
