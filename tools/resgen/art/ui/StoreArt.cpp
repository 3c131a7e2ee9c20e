// The store: its big frame, the tiles and their icon backdrop, the prop icons, the machine
// pictures, badges, tabs, the wallet, the item panel's backdrop and the purchase celebration.
#include "tools/resgen/art/ui/Icons.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>
#include <string>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;

// Bounds the registration loop and sizes both tables, so machine indexes run from 0 to 5. A new
// machine needs a row in each table, because a zero size would be divided by in machinePicture.
constexpr int kMachines = 6;
constexpr double kPi = 3.14159265358979323846;

// The machine bodies and claws drawn for the level run, with their sizes, so the store shows
// the same machines the player will use.
struct MachineArt {
    // Native sizes of the body and claw pictures. They are passed to paintBorrowed as the box to
    // draw in, and their ratio also keeps the claw in proportion to its body.
    double bodyW, bodyH, hookW, hookH;
};
const MachineArt kMachineArt[kMachines] = {{130, 70, 40, 34}, {170, 49, 42, 36}, {123, 71, 44, 36},
                                           {132, 84, 46, 38}, {134, 93, 48, 40}, {99, 83, 44, 36}};
const Color kMachineTones[kMachines] = {rgb(0xb07a40), rgb(0x3a9be8), rgb(0x4cbf3a),
                                        rgb(0xe8452c), rgb(0x9b59d0), rgb(0x2fc1b0)};

// The store frame: drawn stretched over the whole screen, with the tile grid in the recess
// (134-887 x 195-688 of 1021 x 747) and the tabs and the wallet on the header above it.
constexpr double kViewLeft = 124, kViewTop = 186, kViewRight = 897, kViewBottom = 698;

// Paints striped cloth whose scallops hang below y + h by half a stripe. At a width of 1021 a
// stripe is about 73 wide, so an awning of height 40 reaches down to about 76.
void awning(cairo_t* cr, double x, double y, double w, double h) {
    int stripes = 14;
    double sw = w / stripes;
    for (int i = 0; i < stripes; ++i) {
        double sx = x + i * sw;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + sw, y);
        cairo_line_to(cr, sx + sw, y + h);
        // With y pointing down, the arc from 0 to pi passes through the bottom, from the right
        // edge to the left. Closing the path then draws the stripe's left side.
        cairo_arc(cr, sx + sw / 2, y + h, sw / 2, 0, kPi);
        cairo_close_path(cr);
        fillLinear(cr, 0, y, 0, y + h + sw / 2, i % 2 == 0 ? rgb(0xff5a4a) : rgb(0xfff4e0),
                   i % 2 == 0 ? rgb(0xb8202a) : rgb(0xe0c8a8));
        outline(cr, palette::kInk, 2.5);
    }
}

// The recess uses the fixed kView coordinates, while the right-hand and bottom ornaments follow w
// and h. The two agree at the 1021 x 747 size, so changing the picture's size means changing the
// constants as well.
void storeFrame(cairo_t* cr, double w, double h) {
    woodBoard(cr, 0, 0, w, h, 0, 601, palette::kWood);
    // Recess of the tile grid.
    roundedRectPath(cr, kViewLeft - 14, kViewTop - 14, kViewRight - kViewLeft + 28,
                    kViewBottom - kViewTop + 28, 30);
    fillSolid(cr, palette::kWoodDark);
    cairo_new_path(cr);
    // The rim starts 14 outside the view and is 10 wide, so it ends 4 outside, exactly where the
    // lighter inner board begins.
    goldRim(cr, kViewLeft - 14, kViewTop - 14, kViewRight - kViewLeft + 28,
            kViewBottom - kViewTop + 28, 30, 10);
    cairo_save(cr);
    roundedRectPath(cr, kViewLeft - 4, kViewTop - 4, kViewRight - kViewLeft + 8,
                    kViewBottom - kViewTop + 8, 22);
    cairo_clip(cr);
    woodBoard(cr, kViewLeft - 4, kViewTop - 4, kViewRight - kViewLeft + 8,
              kViewBottom - kViewTop + 8, 0, 602, palette::kWoodLight);
    // This stroke is centred 12 outside the view and reaches 9 inwards, to 3 outside. The clip
    // begins at 4, so a dark line one unit wide shows along the edge as a shadow.
    roundedRectPath(cr, kViewLeft - 12, kViewTop - 12, kViewRight - kViewLeft + 24,
                    kViewBottom - kViewTop + 24, 30);
    outline(cr, Color{0, 0, 0, 0.4}, 18);
    cairo_restore(cr);
    // The awning over the shop and lanterns on the side posts.
    awning(cr, 0, 0, w, 40);
    for (double lx : {62.0, w - 62.0}) {
        cairo_move_to(cr, lx, 60);
        cairo_line_to(cr, lx, 110);
        outline(cr, palette::kInk, 3);
        // The glow goes down before the lantern so that it lies behind it. Its alpha falls to zero
        // at 60, the radius of the circle, so no rim shows.
        ellipsePath(cr, lx, 150, 60, 60);
        fillRadial(cr, lx, 150, 60, Color{1, 0.85, 0.4, 0.5}, Color{1, 0.7, 0.2, 0});
        cairo_new_path(cr);
        roundedRectPath(cr, lx - 18, 110, 36, 60, 10);
        fillLinear(cr, 0, 110, 0, 170, rgb(0xfff2a0), rgb(0xffa020));
        outline(cr, palette::kInk, 3);
        cairo_rectangle(cr, lx - 22, 104, 44, 10);
        fillSolid(cr, rgb(0x4a3a30));
        outline(cr, palette::kInk, 2);
        cairo_rectangle(cr, lx - 22, 168, 44, 10);
        fillSolid(cr, rgb(0x4a3a30));
        outline(cr, palette::kInk, 2);
    }
    // Treasure heaps at the foot of the side posts.
    for (double side : {0.0, 1.0}) {
        double cx = side == 0 ? 62 : w - 62;
        // The sine heaps the nuggets, lifting the middle one by 20 above the two at the ends.
        // Seeds are 610 to 616 on the left and 620 to 626 on the right, so the heaps differ.
        for (int i = 0; i < 7; ++i)
            nugget(cr, cx - 40 + 13 * i, h - 40 - 20 * std::sin(i / 6.0 * kPi), 16, 12,
                   610 + i + static_cast<int>(side) * 10);
        gem(cr, cx, h - 80, 30, 26, side == 0 ? rgb(0x35d0ff) : rgb(0xff4f7a));
    }
    for (double rx : {20.0, w - 20})
        for (double ry : {60.0, h * 0.5, h - 20})
            rivet(cr, rx, ry, 6);
}

void storeTile(cairo_t* cr, double w, double h) {
    darkPanel(cr, 6, 6, w - 12, h - 12, 28, 620, rgb(0x32306a));
}

void iconBackdrop(cairo_t* cr, double w, double h) {
    double r = 26;
    roundedRectPath(cr, 4, 4, w - 8, h - 8, r);
    fillRadial(cr, w / 2, h * 0.45, w * 0.6, rgb(0x8a7ad8), rgb(0x2a2256));
    outline(cr, withAlpha(palette::kGold, 0.8), 3);
    rays(cr, w / 2, h / 2, w * 0.45, 12, Color{1, 1, 0.8, 0.18});
}

void propPicture(cairo_t* cr, double w, double h, PropIcon icon) {
    // The shorter side sets the size, so the square icon fits any box and keeps a small margin.
    propIcon(cr, icon, w / 2, h / 2, std::min(w, h) * 0.95);
}

// A stand-in machine when the level run's pictures are not drawn yet.
void simpleMachine(cairo_t* cr, double x, double y, double w, double h, Color tone) {
    // The body takes the upper 0.7 of the height. The wheels are centred at 0.75 with a radius of
    // 0.2, so they end at 0.95 and stay inside the box apart from their outline.
    roundedRectPath(cr, x, y, w, h * 0.7, h * 0.2);
    fillLinear(cr, 0, y, 0, y + h * 0.7, lighten(tone, 0.3), darken(tone, 0.3));
    outline(cr, palette::kInk, 3);
    for (double wx : {x + w * 0.25, x + w * 0.75}) {
        ellipsePath(cr, wx, y + h * 0.75, h * 0.2, h * 0.2);
        fillSolid(cr, rgb(0x3a3c44));
        outline(cr, palette::kInk, 3);
    }
}

// Rope, claw and body are drawn in that order: the claw hides the rope's lower end and the body
// hides its upper end, so no gap shows at either joint. Body and claw are looked up separately, so
// either can fall back to its substitute alone.
void machinePicture(cairo_t* cr, double w, double h, int machine) {
    const MachineArt& art = kMachineArt[machine];
    std::string stem = "car" + std::to_string(machine);
    // Machine 5 borrows a numbered body frame, while the others have a single body picture.
    std::string body = stem + (machine == 5 ? "_body_0.png" : "_body.png");
    // Body in the upper part, the claw hanging under it on a short rope.
    double bodyBoxH = h * 0.68;
    // The body is fitted whole into its box. Machine 1 (170 x 49) in a 180 x 120 picture is
    // limited by width: 172 / 170 gives 1.012, against 81.6 / 49 = 1.665 by height, so it is drawn
    // 172 x 49.6.
    double scale = std::min((w - 8) / art.bodyW, bodyBoxH / art.bodyH);
    double bw = art.bodyW * scale, bh = art.bodyH * scale;
    double bx = (w - bw) / 2, by = 4 + (bodyBoxH - bh) / 2;
    double hookS = scale * 0.9, hw = art.hookW * hookS, hh = art.hookH * hookS;
    // The claw hangs 4 below the body unless that would push it past the bottom, where it stops 2
    // short. It may then overlap the body, which is painted over it.
    double hx = w / 2 - hw / 2, hy = std::min(h - hh - 2, by + bh + 4);
    cairo_move_to(cr, w / 2, by + bh * 0.6);
    cairo_line_to(cr, w / 2, hy + 2);
    outline(cr, rgb(0x5a4030), 2.5);
    if (!paintBorrowed(cr, stem + "_hook_normal.png", art.hookW, art.hookH, hx, hy, hw, hh)) {
        ellipsePath(cr, w / 2, hy + hh / 2, hw / 3, hh / 3);
        outline(cr, rgb(0x9aa0aa), 4);
    }
    if (!paintBorrowed(cr, body, art.bodyW, art.bodyH, bx, by, bw, bh))
        simpleMachine(cr, bx, by, bw, bh, kMachineTones[machine]);
}

void celebrationMachine(cairo_t* cr, double w, double h, int machine) {
    ellipsePath(cr, w / 2, h * 0.92, w * 0.42, h * 0.07);
    fillSolid(cr, Color{0, 0, 0, 0.3});
    cairo_new_path(cr);
    machinePicture(cr, w, h, machine);
    sparkle(cr, w * 0.12, h * 0.2, 14);
    sparkle(cr, w * 0.9, h * 0.35, 10);
}

void tileLock(cairo_t* cr, double w, double h) {
    padlock(cr, w / 2, h * 0.55, w * 0.85, h * 0.85);
}

void equippedTag(cairo_t* cr, double w, double h) {
    double r = h * 0.45;
    softShadow(cr, 3, 4, w - 6, h - 6, r, 3, 0.3);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, r);
    fillLinear(cr, 0, 2, 0, h - 2, rgb(0x7aea5a), rgb(0x2a9a2a));
    outline(cr, palette::kInk, 2.5);
    gloss(cr, 5, 4, w - 10, h - 8, r - 3, 0.4);
}

// Both states end at the foot of the picture, but the active tab starts at 4 instead of 12, so it
// stands 8 taller than its neighbours.
void tab(cairo_t* cr, double w, double h, bool active) {
    // Rounded on top, flat at the foot where it rests on the grid's edge.
    double x = 6, y = active ? 4 : 12, tw = w - 12, th = h - y, r = 26;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + th);
    // The arc joins itself to the current point with a straight line, which forms the left side.
    // The second arc adds the top edge in the same way.
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, x + tw - r, y + r, r, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, x + tw, y + th);
    cairo_close_path(cr);
    // The green caption reads on a deep face: jewel purple when active, dark wood when not.
    Color face = active ? rgb(0x6a4ac8) : rgb(0x6a4026);
    fillLinear(cr, 0, y, 0, y + th, lighten(face, 0.35), darken(face, 0.2));
    outline(cr, palette::kInk, 3);
    if (active)
        gloss(cr, x + 6, y + 4, tw - 12, th - 8, r - 6, 0.45);
}

void moneyIcon(cairo_t* cr, double w, double h) {
    double r = std::min(w, h) * 0.3;
    coin(cr, w * 0.62, h * 0.4, r);
    // The nearer coin is a tenth larger and comes second, so it overlaps the one behind.
    coin(cr, w * 0.38, h * 0.62, r * 1.1);
}

void walletBox(cairo_t* cr, double w, double h) {
    double r = h / 2 - 2;
    roundedRectPath(cr, 2, 3, w - 4, h - 6, r);
    fillLinear(cr, 0, 3, 0, h - 3, rgb(0x1a1030), rgb(0x3a2a5a));
    cairo_new_path(cr);
    goldRim(cr, 2, 3, w - 4, h - 6, r, 4);
}

void itemBackdrop(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.47);
    fillRadial(cr, w / 2, h * 0.45, w * 0.5, rgb(0x9a8ae8), rgb(0x2a2256));
    outline(cr, palette::kGold, 5);
    rays(cr, w / 2, h / 2, w * 0.45, 12, Color{1, 1, 0.8, 0.2});
}

void purchaseFlash(cairo_t* cr, double w, double h) {
    // The rays end at half the shorter side and are fully transparent there, so the picture's
    // border does not cut them off.
    rays(cr, w / 2, h / 2, std::min(w, h) / 2, 18, Color{1, 0.9, 0.4, 0.6});
}

void purchaseRibbon(cairo_t* cr, double w, double h) {
    // A ribbon's folds hang 0.7 of its height below its centre. Here that is 0.55 h + 0.7 * 0.64 h
    // = 0.998 h, which just fits, so a larger height or lower centre would be cut off.
    ribbon(cr, 2, h * 0.55, w - 4, h * 0.64, rgb(0xe8402a));
    // Studs where the celebration places its stars (15/328 from the left, 64/110 from the
    // bottom at the right).
    sparkle(cr, 15, h - 15, 7);
    sparkle(cr, 315, h - 64, 7);
}

void purchaseStar(cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2 + h * 0.03, std::min(w, h) * 0.46, true);
}

// Paired by index with kPropNames. The registration loop takes its length from this array, so both
// need the same order and a new icon needs a name at the same position.
const PropIcon kPropIcons[] = {PropIcon::Power, PropIcon::Time, PropIcon::Luck, PropIcon::Money,
                               PropIcon::Bomb};
const char* const kPropNames[] = {"prop_power.png", "prop_time.png", "prop_luck.png",
                                  "prop_dimon.png", "prop_bomb.png"};

const bool registered = [] {
    registerPicture("store_frame_bg.png", storeFrame);
    registerPicture("btn_store_item_nor.png", storeTile);
    registerPressed("btn_store_item_dow.png", storeTile);
    registerPicture("exchange_item_bg.png", iconBackdrop);
    for (size_t i = 0; i < std::size(kPropIcons); ++i) {
        // Copied into a local so that the lambda holds the icon itself and does not depend on the
        // loop index when it runs later.
        PropIcon icon = kPropIcons[i];
        registerPicture(kPropNames[i],
                        [icon](cairo_t* cr, double w, double h) { propPicture(cr, w, h, icon); });
    }
    // Each machine gives two pictures, the store item and the celebration, and both go through
    // machinePicture, so a change there shows in both.
    for (int m = 0; m < kMachines; ++m) {
        std::string i = std::to_string(m);
        registerPicture("item_car_" + i + ".png",
                        [m](cairo_t* cr, double w, double h) { machinePicture(cr, w, h, m); });
        registerPicture("buy_success_" + i + ".png",
                        [m](cairo_t* cr, double w, double h) { celebrationMachine(cr, w, h, m); });
    }
    registerPicture("store_item_lock.png", tileLock);
    registerPicture("item_tag_bg.png", equippedTag);
    registerPicture("btn_tab_nor.png",
                    [](cairo_t* cr, double w, double h) { tab(cr, w, h, false); });
    registerPicture("btn_tab_dow.png",
                    [](cairo_t* cr, double w, double h) { tab(cr, w, h, true); });
    registerPicture("icon_money.png", moneyIcon);
    registerPicture("money_bg.png", walletBox);
    registerPicture("item_bg.png", itemBackdrop);
    registerPicture("purchase_flash_bg.png", purchaseFlash);
    registerPicture("purchase_str_bg.png", purchaseRibbon);
    registerPicture("purchase_star_0.png", purchaseStar);
    registerPicture("purchase_star_1.png", purchaseStar);
    return true;
}();

} // namespace
