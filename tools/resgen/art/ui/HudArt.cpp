// The level run's interface: the top strip's boxes, icons, timer and gem slots; the prop and
// pause buttons; the start panels; the results panel with its buttons and trophies; the
// unlock panel, fog, contest divider and the tutorial hand.
#include "tools/resgen/art/ui/Icons.h"
#include "tools/resgen/art/ui/UiStyle.h"

#include <cmath>
#include <string>

namespace {

using namespace resgen::paint;
using namespace resgen::ui;

constexpr double kPi = 3.14159265358979323846;
constexpr int kFirstGem = 151, kLastGem = 158;
constexpr double kGemFrameSize = 34; // the level run's gem pictures (goods_151 ...)
// gemSlot reads this table at kind - kFirstGem, so kind 151 takes the first tone and 158 the
// eighth. Widening the gem range needs a matching tone for each added kind, or the index runs past
// the end.
const Color kGemTones[] = {rgb(0xff4f7a), rgb(0x35d0ff), rgb(0x5cff7a), rgb(0xb070ff),
                           rgb(0xffb030), rgb(0xff7040), rgb(0x40e0d0), rgb(0xf0f0ff)};

// The box is inset 3 units on every side to leave room for the rim. Its corner radius follows the
// height, so a 50 unit high box gets corners of 20, and the gloss inside uses 4 less so that its
// curve runs parallel.
void hudBox(cairo_t* cr, double w, double h) {
    double r = h * 0.4;
    roundedRectPath(cr, 3, 3, w - 6, h - 6, r);
    // Opaque: in the two-player modes the miners stand behind the boxes.
    fillLinear(cr, 0, 3, 0, h - 3, rgb(0x1c1434), rgb(0x3a2a60));
    cairo_new_path(cr);
    goldRim(cr, 3, 3, w - 6, h - 6, r, 5);
    gloss(cr, 7, 6, w - 14, h - 12, r - 4, 0.18);
}

// Sizes are fractions of the picture, so the icon stretches with it. The sparkle comes last to sit
// on top of the nugget's upper right.
void goldIcon(cairo_t* cr, double w, double h) {
    nugget(cr, w * 0.5, h * 0.55, w * 0.4, h * 0.32, 701);
    sparkle(cr, w * 0.75, h * 0.25, w * 0.14);
}

void timerFrame(cairo_t* cr, double w, double h) {
    // A glass tube: gold rim around a clear window (204 x 28) where the bar shows through.
    double wx = (w - 204) / 2, wy = (h - 28) / 2;
    // A point inside the window lies within both contours, which even-odd counts as outside, so
    // the fill leaves it transparent. Both rectangles must therefore be in the same path when it
    // is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    roundedRectPath(cr, wx, wy, 204, 28, 14);
    fillLinear(cr, 0, 2, 0, h - 2, rgb(0xfff0a0), rgb(0xb07810));
    cairo_new_path(cr);
    // The fill rule stays set on the context, so it goes back to winding before the remaining
    // shapes are filled. The two contours are then rebuilt one at a time, because each gets its
    // own outline width.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    outline(cr, palette::kInk, 2.5);
    roundedRectPath(cr, wx, wy, 204, 28, 14);
    outline(cr, palette::kInk, 2);
    // The glass reflection is 6 units short of the window at either end: 204 - 12 = 192.
    roundedRectPath(cr, wx + 6, wy + 3, 192, 9, 5);
    fillSolid(cr, Color{1, 1, 1, 0.3});
    cairo_new_path(cr);
}

// The colour belongs to the position along the bar, red at the left through yellow to green at the
// right, and does not depend on any time value. A radius of half the height gives round ends.
void timerBar(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 0, 0, w, h, h / 2);
    fillLinear3(cr, 0, 0, w, 0, rgb(0xff5a2a), rgb(0xffd020), rgb(0x5ae03a));
    cairo_new_path(cr);
    // The same capsule is laid again with a gradient from faint white to faint black, which rounds
    // the bar without hiding the colours under it.
    roundedRectPath(cr, 0, 0, w, h, h / 2);
    fillLinear(cr, 0, 0, 0, h, Color{1, 1, 1, 0.35}, Color{0, 0, 0, 0.2});
    cairo_new_path(cr);
}

// Prefers the level run's own picture of the gem, so that the slot matches what is dug up. If
// paintBorrowed returns false, a plain gem in the kind's tone is drawn instead. The kind must lie
// within kFirstGem to kLastGem, since it indexes kGemTones unchecked.
void gemSlot(cairo_t* cr, double w, double h, int kind) {
    std::string frame = "goods_" + std::to_string(kind) + ".png";
    if (!paintBorrowed(cr, frame, kGemFrameSize, kGemFrameSize, 0, 0, w, h))
        gem(cr, w / 2, h / 2, w * 0.9, h * 0.8, kGemTones[kind - kFirstGem]);
}

// The icon is captured by value because the returned painter is called after this function has
// ended. On a 100 x 100 picture the disc radius is 46 and the icon size 62.1.
Painter propButton(PropIcon icon) {
    return [icon](cairo_t* cr, double w, double h) {
        double r = std::min(w, h) * 0.46;
        roundButton(cr, w / 2, h / 2, r, rgb(0x4a3a8a));
        propIcon(cr, icon, w / 2, h / 2, r * 1.35);
    };
}

// A half-transparent dark disc, so whatever lies beneath still shows. Its 0.44 radius is a little
// less than the 0.46 of propButton, which leaves the button's edge visible when both pictures have
// the same size.
void propCooldown(cairo_t* cr, double w, double h) {
    double r = std::min(w, h) * 0.44;
    ellipsePath(cr, w / 2, h / 2, r, r);
    fillSolid(cr, Color{0.1, 0.05, 0.2, 0.55});
    outline(cr, Color{1, 0.9, 0.4, 0.8}, 3);
}

// Paints the plate without any digits. The radius h / 2 - 1 is half the inset height h - 2, so the
// ends are full half circles.
void countBadge(cairo_t* cr, double w, double h, bool enabled) {
    double r = h / 2 - 1;
    roundedRectPath(cr, 1, 1, w - 2, h - 2, r);
    fillLinear(cr, 0, 1, 0, h - 1, enabled ? rgb(0xff6a4a) : rgb(0x9a9aa0),
               enabled ? rgb(0xc0201a) : rgb(0x5a5a60));
    outline(cr, palette::kInk, 2);
}

Painter roundIconButton(Color base, void (*symbol)(cairo_t*, double, double, double)) {
    return [base, symbol](cairo_t* cr, double w, double h) {
        double r = std::min(w, h) * 0.45;
        roundButton(cr, w / 2, h / 2, r, base);
        symbol(cr, w / 2, h / 2 - r * 0.03, r * 1.1);
    };
}

void targetBoard(cairo_t* cr, double w, double h) {
    // Hangs from two ropes; the caption sits at 0.72 of the height from the bottom, the
    // digits at 13/33.
    for (double rx : {w * 0.22, w * 0.78}) {
        // The rope is stroked twice, dark at width 7 and then tan at width 4, leaving a 1.5 unit
        // edge on either side. The path is built again because the first stroke uses it up.
        cairo_move_to(cr, rx, 0);
        cairo_line_to(cr, rx, 40);
        outline(cr, palette::kInk, 7);
        cairo_move_to(cr, rx, 0);
        cairo_line_to(cr, rx, 40);
        outline(cr, rgb(0xc8a060), 4);
    }
    // Drawn after the ropes on purpose: the panel starts at y = 28 and the ropes end at 40, so it
    // hides their lower ends.
    woodPanel(cr, 8, 28, w - 16, h - 34, 28, 711);
    // The 13/33 is measured from the bottom while cairo's y grows downwards, hence the
    // subtraction. With h = 330 the well is centred on 200 and reaches from 166 to 234.
    double dy = h - h * 13.0 / 33.0;
    roundedRectPath(cr, w * 0.18, dy - 34, w * 0.64, 68, 30);
    fillLinear(cr, 0, dy - 34, 0, dy + 34, rgb(0x2a140a), rgb(0x4a2814));
    outline(cr, withAlpha(palette::kGold, 0.7), 2.5);
    // The rivets use the same two x positions as the ropes, so they look like the fixings; change
    // both lists together.
    for (double rx : {w * 0.22, w * 0.78})
        rivet(cr, rx, 44, 7);
}

void contestBanner(cairo_t* cr, double w, double h) {
    // Two halves in the players' colours, joined under a gold rim.
    double r = h * 0.3;
    softShadow(cr, 6, 10, w - 12, h - 16, r, 8, 0.35);
    // The clip cuts the square-cornered halves and the rays to the rounded banner. It is undone by
    // the restore before goldRim, so the rim and the heads are not cut, and the shadow is drawn
    // before it for the same reason.
    cairo_save(cr);
    roundedRectPath(cr, 4, 4, w - 8, h - 8, r);
    cairo_clip(cr);
    // The halves share the slanted seam from 0.56 w at the top to 0.44 w at the bottom. Both
    // arrays must keep these points equal, or a gap or overlap appears.
    const double left[] = {0, 0, w * 0.56, 0, w * 0.44, h, 0, h};
    polygonPath(cr, left, 4);
    fillLinear(cr, 0, 0, 0, h, rgb(0x5ab0ff), rgb(0x1a4ab0));
    cairo_new_path(cr);
    const double right[] = {w * 0.56, 0, w, 0, w, h, w * 0.44, h};
    polygonPath(cr, right, 4);
    fillLinear(cr, 0, 0, 0, h, rgb(0xff7a5a), rgb(0xb0201a));
    cairo_new_path(cr);
    rays(cr, w / 2, h / 2, w * 0.5, 16, Color{1, 1, 0.8, 0.25});
    cairo_restore(cr);
    goldRim(cr, 4, 4, w - 8, h - 8, r, 10);
    // Mood 1 gives both miners the lowered brows and no smile, as suits rivals.
    minerHead(cr, w * 0.14, h * 0.52, h * 0.62, 1);
    minerHead(cr, w * 0.86, h * 0.52, h * 0.62, 1);
}

// The lightning shape goes down first and the letters are laid over it. The array holds x, y
// pairs, and the count given to polygonPath is the number of points, not of values.
void versusWord(cairo_t* cr, double w, double h) {
    const double bolt[] = {w * 0.58, 0,        w * 0.38, h * 0.55, w * 0.5, h * 0.55, w * 0.4,
                           h,        w * 0.64, h * 0.4,  w * 0.52, h * 0.4, w * 0.62, 0};
    polygonPath(cr, bolt, 7);
    fillLinear(cr, 0, 0, 0, h, rgb(0xffffb0), rgb(0xffa000));
    outline(cr, palette::kInk, 3);
    bannerText(cr, "VS", w / 2, h / 2, h * 0.85, rgb(0xffe040), rgb(0x5a1000), h * 0.09);
}

void resultsBoard(cairo_t* cr, double w, double h) {
    darkPanel(cr, 6, 6, w - 12, h - 12, 34, 721);
}

void lootHeap(cairo_t* cr, double w, double h) {
    // A heap of treasure behind the results title: rays, coins, nuggets and gems.
    rays(cr, w / 2, h * 0.6, w * 0.55, 14, Color{1, 0.9, 0.5, 0.35});
    // Rows are laid from the bottom up with 9, 6 and 3 pieces, so a higher row overlaps the one
    // below it.
    for (int row = 0; row < 3; ++row) {
        int count = 9 - row * 3;
        for (int i = 0; i < count; ++i) {
            // Taking the middle of each of the count equal cells keeps pieces off the ends. In the
            // top row t is 1/6, 1/2 and 5/6, which puts x at 0.22 w, 0.5 w and 0.78 w.
            double t = (i + 0.5) / count;
            double x = w * (0.08 + 0.84 * t) + (row % 2) * 8;
            // The sine lifts the middle of a row into a mound. At t = 0.5 the bottom row sits at h
            // - 62 and the top row at h - 118.
            double y = h - 26 - row * 34 - std::sin(t * kPi) * (36 - row * 6);
            // Shifting by the row staggers the coins: pieces 0, 3 and 6 in the bottom row, 2 and 5
            // in the next, 1 in the top one. The last argument of nugget differs for each piece,
            // because i stays below 10.
            if ((i + row) % 3 == 0)
                coin(cr, x, y, 17);
            else
                nugget(cr, x, y, 24 - row * 2, 18, 730 + row * 10 + i);
        }
    }
    gem(cr, w * 0.5, h * 0.34, 56, 48, rgb(0x35d0ff));
    gem(cr, w * 0.3, h * 0.55, 38, 32, rgb(0xff4f7a));
    gem(cr, w * 0.72, h * 0.52, 40, 34, rgb(0x5cff7a));
    sparkle(cr, w * 0.065, h * 0.42, 12);
    sparkle(cr, w * 0.9, h * 0.3, 14);
}

void contestTrophy(cairo_t* cr, double w, double h) {
    ribbon(cr, 4, h * 0.62, w - 8, h * 0.5, rgb(0xe8402a));
    // Laurel branches either side of the cup.
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 6; ++i) {
            // Six leaves run outwards from 60 to 150 units from the centre. Their height follows a
            // sine that peaks near t = 0.6, about 40 units up, and drops back to about 24 at the
            // tip, so the branch curves.
            double t = i / 5.0;
            double x = w / 2 + side * (60 + t * 90), y = h * 0.55 - std::sin(t * kPi * 0.8) * 40;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * (0.6 + t * 0.8));
            ellipsePath(cr, 0, 0, 16, 7);
            // The path keeps its rotated shape after the restore, while the fill then works in
            // picture coordinates. That is why the gradient runs from y - 8 to y + 8, and why the
            // light falls from above on every leaf.
            cairo_restore(cr);
            fillLinear(cr, 0, y - 8, 0, y + 8, rgb(0xfff0a0), rgb(0xd09000));
            outline(cr, palette::kInk, 2);
        }
    }
    trophy(cr, w / 2, h * 0.45, h * 0.9);
}

void contestStar(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w * 0.48, h * 0.48);
    // The glow's outer colour has zero alpha, so the ellipse shows no hard edge behind the star.
    fillRadial(cr, w / 2, h / 2, w * 0.48, Color{1, 0.95, 0.6, 0.6}, Color{1, 0.8, 0.2, 0});
    cairo_new_path(cr);
    star(cr, w / 2, h / 2 + 2, std::min(w, h) * 0.42, true);
}

void winnerCrown(cairo_t* cr, double w, double h) {
    ribbon(cr, 2, h * 0.8, w - 4, h * 0.3, rgb(0x3a7ae8));
    const double crown[] = {w * 0.18, h * 0.72, w * 0.12, h * 0.2,  w * 0.34, h * 0.42, w * 0.5,
                            h * 0.08, w * 0.66, h * 0.42, w * 0.88, h * 0.2,  w * 0.82, h * 0.72};
    polygonPath(cr, crown, 7);
    fillLinear(cr, 0, h * 0.08, 0, h * 0.72, rgb(0xfff5a0), rgb(0xd88a00));
    outline(cr, palette::kInk, 3);
    gem(cr, w * 0.5, h * 0.55, 18, 15, rgb(0xff4f7a));
    for (double gx : {w * 0.12, w * 0.5, w * 0.88}) {
        // The exact comparison works because the list entry comes from the same expression, w *
        // 0.5. The middle ball belongs on the tall point at 0.08 h, the outer two on the points at
        // 0.2 h.
        double gy = gx == w * 0.5 ? h * 0.08 : h * 0.2;
        ellipsePath(cr, gx, gy, 6, 6);
        fillSolid(cr, rgb(0x35d0ff));
        outline(cr, palette::kInk, 2);
    }
}

void plusSign(cairo_t* cr, double w, double h) {
    double s = std::min(w, h), t = s * 0.26;
    // Both bars go into one path, which is needed twice since cairo_stroke clears it. Stroking
    // first and filling afterwards covers the lines where the bars cross, leaving one outline
    // round the whole plus, 0.07 s wide.
    auto shape = [&]() {
        cairo_new_path(cr);
        roundedRectPath(cr, w / 2 - s * 0.4, h / 2 - t / 2, s * 0.8, t, t * 0.3);
        roundedRectPath(cr, w / 2 - t / 2, h / 2 - s * 0.4, t, s * 0.8, t * 0.3);
    };
    shape();
    cairo_set_line_width(cr, s * 0.14);
    setColor(cr, rgb(0x5a2400));
    cairo_stroke(cr);
    shape();
    fillLinear(cr, 0, h / 2 - s * 0.4, 0, h / 2 + s * 0.4, rgb(0xfff7a0), rgb(0xf2a000));
    cairo_new_path(cr);
}

void unlockPanel(cairo_t* cr, double w, double h) {
    darkPanel(cr, 6, 6, w - 12, h - 12, 30, 741, rgb(0x2a4a6a));
    // These two positions are absolute units, unlike the panel, which follows w and h. They need
    // adjusting by hand if the picture size changes.
    sparkle(cr, 19, 65, 8);
    sparkle(cr, 372, 83, 8);
}

void fog(cairo_t* cr, double w, double h) {
    // Soft puffs, densest in the middle and fading to nothing at the edges.
    for (int i = 0; i < 9; ++i) {
        // The positions come from hash01 with fixed seeds rather than a random generator, so each
        // run paints the same cloud. Centres stay between 0.2 and 0.8 of the width and 0.3 and 0.7
        // of the height, which makes the puffs pile up in the middle.
        double x = w * (0.2 + 0.6 * hash01(751, i)), y = h * (0.3 + 0.4 * hash01(752, i));
        double r = h * (0.22 + 0.14 * hash01(753, i));
        ellipsePath(cr, x, y, r * 1.3, r);
        fillRadial(cr, x, y, r * 1.3, Color{0.95, 0.95, 1, 0.55}, Color{0.85, 0.88, 0.95, 0});
        cairo_new_path(cr);
    }
}

void divider(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 2, 0, w - 4, h);
    fillLinear(cr, 2, 0, w - 2, 0, palette::kWoodLight, palette::kWoodDark);
    cairo_new_path(cr);
    // The two long edges are separate subpaths of one path, so a single outline call strokes both.
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 2, h);
    cairo_move_to(cr, w - 2, 0);
    cairo_line_to(cr, w - 2, h);
    outline(cr, palette::kGold, 2.5);
    // Rivets start at 30 and repeat every 80 units for as long as they fit: a height of 200 gets
    // them at 30, 110 and 190.
    for (double y = 30; y < h; y += 80)
        rivet(cr, w / 2, y, 4);
}

void teachHand(cairo_t* cr, double, double) {
    // A gloved hand whose index fingertip is the picture's top-left corner.
    cairo_save(cr);
    // The shift leaves room for the outline around the fingertip. The negative angle turns the
    // upright finger anticlockwise, so that it points to the upper left. Width and height are
    // ignored, as the hand is drawn in fixed units.
    cairo_translate(cr, 4, 4);
    cairo_rotate(cr, -0.5);
    auto glove = [&]() {
        cairo_new_path(cr);
        roundedRectPath(cr, -7, -2, 14, 40, 7);   // index finger
        roundedRectPath(cr, -12, 26, 40, 36, 14); // palm
        roundedRectPath(cr, 6, 18, 12, 22, 6);    // middle knuckle
        roundedRectPath(cr, 16, 22, 12, 20, 6);   // ring knuckle
        roundedRectPath(cr, -20, 34, 14, 22, 7);  // thumb
    };
    // The wide ink stroke goes under the fill, which then hides the lines between finger, palm and
    // thumb and leaves only the outer contour of the hand.
    glove();
    cairo_set_line_width(cr, 5);
    setColor(cr, palette::kInk);
    cairo_stroke(cr);
    glove();
    fillLinear(cr, -20, 0, 28, 0, rgb(0xffffff), rgb(0xdde4f0));
    cairo_new_path(cr);
    roundedRectPath(cr, -12, 58, 40, 10, 4);
    fillSolid(cr, rgb(0xe8402a));
    outline(cr, palette::kInk, 2.5);
    cairo_restore(cr);
}

// The lambda runs once while the program's static objects are initialised, and the constant exists
// just to trigger it. Pictures are tied to painters by file name, so a name here must match the
// wanted file exactly.
const bool registered = [] {
    registerPicture("top_target_bg.png", hudBox);
    registerPicture("top_icon_gold.png", goldIcon);
    registerPicture("top_icon_target.png", [](cairo_t* cr, double w, double h) {
        targetMark(cr, w / 2, h / 2, std::min(w, h));
    });
    registerPicture("top_icon_time.png", [](cairo_t* cr, double w, double h) {
        // The 1.05 enlarges the clock without cutting it off: with its outline the bells reach
        // about 0.46 of the size above the centre, so about 0.485 of the picture's shorter side.
        clockFace(cr, w / 2, h / 2, std::min(w, h) * 1.05);
    });
    registerPicture("top_progress_fg.png", timerFrame);
    registerPicture("top_progress.png", timerBar);
    for (int kind = kFirstGem; kind <= kLastGem; ++kind) {
        std::string k = std::to_string(kind);
        // The kind is captured by value, so each painter keeps its own number after the loop has
        // moved on. The same painter serves the normal and the disabled picture.
        auto slot = [kind](cairo_t* cr, double w, double h) { gemSlot(cr, w, h, kind); };
        registerPicture("bijou_nor_" + k + ".png", slot);
        registerDisabled("bijou_dis_" + k + ".png", slot);
    }
    // Pairs the file name stem with the icon; the words differ in places, such as clock for Time
    // and jewel for Money.
    const std::pair<const char*, PropIcon> props[] = {{"power", PropIcon::Power},
                                                      {"clock", PropIcon::Time},
                                                      {"luck", PropIcon::Luck},
                                                      {"jewel", PropIcon::Money},
                                                      {"bomb", PropIcon::Bomb}};
    for (const auto& [stem, icon] : props) {
        std::string base = std::string("btn_prop_") + stem;
        registerPicture(base + "_nor.png", propButton(icon));
        registerDisabled(base + "_dis.png", propButton(icon));
    }
    registerPicture("prop_progress_bar.png", propCooldown);
    // Both badges use registerPicture, because countBadge picks the grey colours itself through
    // its flag.
    registerPicture("prop_count_bg_nor.png",
                    [](cairo_t* cr, double w, double h) { countBadge(cr, w, h, true); });
    registerPicture("prop_count_bg_dis.png",
                    [](cairo_t* cr, double w, double h) { countBadge(cr, w, h, false); });
    Painter pause = roundIconButton(palette::kOrange, pauseBars);
    registerPicture("btn_pause_nor.png", pause);
    // The pressed pause picture ends in _dow, whereas the restart, home and next buttons use
    // _down.
    registerPressed("btn_pause_dow.png", pause);
    registerPicture("target_panel.png", targetBoard);
    registerPicture("pk_bg.png", contestBanner);
    registerPicture("pk_word.png", versusWord);
    registerPicture("game_over_panel.png", resultsBoard);
    registerPicture("game_over_icon.png", lootHeap);
    registerPicture("game_pk_bijou.png", contestTrophy);
    registerPicture("game_pk_star.png", contestStar);
    registerPicture("game_pk_winner.png", winnerCrown);
    registerPicture("game_over_gold_sign.png", plusSign);
    Painter restart = roundIconButton(palette::kOrange, restartArrow);
    Painter home = roundIconButton(palette::kBlue, homeHouse);
    Painter next = roundIconButton(palette::kGreen, playArrow);
    registerPicture("btn_restart_nor.png", restart);
    registerPressed("btn_restart_down.png", restart);
    registerPicture("btn_home_nor.png", home);
    registerPressed("btn_home_down.png", home);
    registerPicture("btn_next_nor.png", next);
    registerPressed("btn_next_down.png", next);
    registerDisabled("btn_next_dis.png", next);
    registerPicture("flash_bg.png", [](cairo_t* cr, double w, double h) {
        rays(cr, w / 2, h / 2, std::min(w, h) / 2, 16, Color{1, 0.9, 0.45, 0.65});
    });
    registerPicture("unlock_panel.png", unlockPanel);
    registerPicture("fog.png", fog);
    registerPicture("layer_span.png", divider);
    registerPicture("teach_hand.png", teachHand);
    return true;
}();

} // namespace
