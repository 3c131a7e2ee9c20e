// The main menu's bottom-bar buttons and the mode selection's cards and caption plate.
#include "tools/resgen/art/ui/Icons.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;

using Symbol = std::function<void(cairo_t*, double cx, double cy, double s)>;

// Bottom-bar buttons: a round candy button in the upper part; the caption label hangs on the
// bottom edge, so the lowest part stays clear.
Painter barButton(Color base, Symbol symbol) {
    return [base, symbol](cairo_t* cr, double w, double h) {
        double r = std::min(w, h) * 0.4, cx = w / 2, cy = h * 0.44;
        roundButton(cr, cx, cy, r, base);
        symbol(cr, cx, cy - r * 0.04, r * 1.2);
    };
}

void slash(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.36, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.36, cy + s * 0.36);
    outline(cr, palette::kInk, s * 0.16);
    cairo_move_to(cr, cx - s * 0.36, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.36, cy + s * 0.36);
    outline(cr, rgb(0xff3a2a), s * 0.09);
}

// Mode cards: a tall gold-framed board with a picture of the mode. The top of the card lies
// under the caption plate, so the picture sits in its lower two thirds.
void cardFrame(cairo_t* cr, double w, double h, Color sky, Color ground, uint32_t seed) {
    double x = 20, y = 8, cw = w - 40, ch = h - 16, r = 34;
    softShadow(cr, x + 4, y + 8, cw - 8, ch - 8, r, 12, 0.4);
    woodBoard(cr, x, y, cw, ch, r, seed);
    double ix = x + 18, iy = y + 18, iw = cw - 36, ih = ch - 36;
    cairo_save(cr);
    roundedRectPath(cr, ix, iy, iw, ih, r - 14);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    fillLinear(cr, 0, iy, 0, iy + ih * 0.62, lighten(sky, 0.25), sky);
    cairo_new_path(cr);
    rays(cr, w / 2, iy + ih * 0.5, ih * 0.6, 14, Color{1, 1, 0.8, 0.25});
    // Ground with strata and a few nuggets.
    double gy = iy + ih * 0.72;
    cairo_move_to(cr, ix, gy);
    cairo_curve_to(cr, ix + iw * 0.3, gy - 16, ix + iw * 0.7, gy + 14, ix + iw, gy - 6);
    cairo_line_to(cr, ix + iw, iy + ih);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    fillLinear(cr, 0, gy, 0, iy + ih, ground, darken(ground, 0.45));
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i)
        nugget(cr, ix + 30 + hash01(seed, i) * (iw - 60),
               gy + 40 + hash01(seed + 1, i) * (ih * 0.2), 9 + 6 * hash01(seed + 2, i), 8,
               seed + 10 + i);
    roundedRectPath(cr, ix - 6, iy - 6, iw + 12, ih + 12, r - 8);
    outline(cr, Color{0, 0, 0, 0.45}, 14);
    cairo_restore(cr);
    goldRim(cr, x, y, cw, ch, r, 12);
    roundedRectPath(cr, ix, iy, iw, ih, r - 14);
    outline(cr, palette::kInk, 3);
}

void miner(cairo_t* cr, double cx, double cy, double s, int mood) {
    const char* frame = mood == 0 ? "normal_0_0.png" : "strenous_0_2.png";
    // Prefer the miner drawn for the level run, so the cards show the same character.
    if (!paintBorrowed(cr, frame, 72, 84, cx - s * 0.45, cy - s * 0.55, s * 0.9, s * 1.05))
        minerHead(cr, cx, cy, s, mood);
}

void singleCard(cairo_t* cr, double w, double h) {
    cardFrame(cr, w, h, rgb(0x4aa8e8), rgb(0x9a6030), 5);
    miner(cr, w / 2, h * 0.55, 190, 0);
    nugget(cr, w * 0.72, h * 0.83, 34, 26, 61);
    gem(cr, w * 0.3, h * 0.86, 40, 34, rgb(0x35d0ff));
    sparkle(cr, w * 0.8, h * 0.76, 16);
}

void doubleCard(cairo_t* cr, double w, double h) {
    cardFrame(cr, w, h, rgb(0x5ac46a), rgb(0x8a5a30), 7);
    miner(cr, w * 0.33, h * 0.58, 140, 0);
    miner(cr, w * 0.67, h * 0.58, 140, 0);
    // A heart between the two: they share one purse.
    double hx = w / 2, hy = h * 0.36, s = 34;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + s * 0.9);
    cairo_curve_to(cr, hx - s * 1.4, hy, hx - s * 0.6, hy - s * 0.9, hx, hy - s * 0.25);
    cairo_curve_to(cr, hx + s * 0.6, hy - s * 0.9, hx + s * 1.4, hy, hx, hy + s * 0.9);
    cairo_close_path(cr);
    fillRadial(cr, hx - s * 0.3, hy - s * 0.3, s * 1.4, rgb(0xff9ab0), rgb(0xe0203a));
    outline(cr, palette::kInk, 3.5);
    moneyBag(cr, w / 2, h * 0.84, 70);
}

void battleCard(cairo_t* cr, double w, double h) {
    cardFrame(cr, w, h, rgb(0xe8604a), rgb(0x7a4a2a), 9);
    miner(cr, w * 0.3, h * 0.6, 140, 1);
    miner(cr, w * 0.7, h * 0.6, 140, 1);
    // Lightning between rivals.
    const double bolt[] = {w * 0.56, h * 0.3, w * 0.44, h * 0.46, w * 0.51, h * 0.47, w * 0.43,
                           h * 0.64, w * 0.6, h * 0.42, w * 0.52, h * 0.41, w * 0.6,  h * 0.3};
    polygonPath(cr, bolt, 7);
    fillLinear(cr, 0, h * 0.3, 0, h * 0.64, rgb(0xffffa0), rgb(0xffa000));
    outline(cr, palette::kInk, 3.5);
    trophy(cr, w / 2, h * 0.84, 80);
}

void modePlate(cairo_t* cr, double w, double h) {
    // A gold-edged banner: dark brown caption with a light outline reads on its warm face. The
    // face is centred where the mode screen puts the caption, 0.52 of the height up.
    ribbon(cr, 4, h * 0.42, w - 8, h * 0.62, rgb(0xf2b23a));
    sparkle(cr, w * 0.2, h * 0.3, 8);
    sparkle(cr, w * 0.82, h * 0.36, 6);
}

void registerPair(const std::string& stem, const char* pressed, const Painter& draw) {
    registerPicture(stem + "_nor.png", draw);
    registerPressed(stem + pressed, draw);
}

const bool registered = [] {
    registerPair("btn_help", "_dow.png", barButton(palette::kBlue, questionMark));
    registerPair("btn_rate", "_dow.png", barButton(palette::kOrange, thumbStar));
    registerPair("btn_more", "_dow.png", barButton(palette::kGreen, moreDots));
    registerPair("btn_team_info", "_dow.png", barButton(palette::kPurple, infoMark));
    registerPicture("btn_music_on.png", barButton(palette::kTeal, musicNote));
    registerPicture("btn_music_off.png",
                    barButton(palette::kGrey, [](cairo_t* cr, double cx, double cy, double s) {
                        musicNote(cr, cx, cy, s);
                        slash(cr, cx, cy, s);
                    }));
    registerPair("btn_single_mode", "_dow.png", singleCard);
    registerPair("btn_double_mode", "_dow.png", doubleCard);
    registerPair("btn_battle_mode", "_dow.png", battleCard);
    registerPicture("mode_bg.png", modePlate);
    return true;
}();

} // namespace
