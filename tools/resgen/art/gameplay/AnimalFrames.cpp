// Painters of every animal frame: "<family>_A_F.png" (walk and caught), "<family>_dimon_A_F.png"
// (carrying a diamond) and "<family>_car_A_F.png" (pushing a mine cart whose load sits at the
// family's load offset). Animals face left, the way they first walk.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Animals.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen::gameplay {
namespace {

using namespace paint;

struct FamilyInfo {
    const char* stem;
    AnimalFamily family;
    int walkFrames, dimonWalkFrames, carWalkFrames;
    int caughtFrames;
    int cheerFrames;
    double loadX, loadY; // load offset, fractions from the lower left
    uint32_t cartColour;
};

constexpr FamilyInfo kFamilies[] = {
    {"kangaroo", AnimalFamily::Kangaroo, 9, 8, 8, 3, 7, 0.29, 0.44, 0xd8642a},
    {"pig", AnimalFamily::Pig, 8, 8, 8, 3, 2, 0.22, 0.35, 0xc83a3a},
    {"seal", AnimalFamily::Seal, 6, 6, 6, 2, 10, 0.25, 0.48, 0x3a78c8},
    {"cat", AnimalFamily::Cat, 9, 8, 8, 2, 2, 0.2444444, 0.3666667, 0x8a4ac8},
};

// A mine cart: its rim lies just below the load point, so a loaded item (drawn behind the
// animal's picture) shows above the rim.
void cart(cairo_t* cr, double left, double right, double rim, double bottom, double wheelTurn,
          Color colour) {
    const double wheelR = std::min(9.0, (bottom - rim) * 0.36);
    const double wheelY = bottom - wheelR;
    for (double x : {left + (right - left) * 0.26, left + (right - left) * 0.74})
        spokedWheel(cr, x, wheelY, wheelR, wheelTurn, rgb(0x2a2420), rgb(0xb8bcc2), rgb(0xe0b040),
                    3);
    double base = wheelY - wheelR * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, left, rim);
    cairo_line_to(cr, right, rim);
    cairo_line_to(cr, right - 5, base);
    cairo_line_to(cr, left + 5, base);
    cairo_close_path(cr);
    fillLinear3(cr, 0, rim, 0, base, lighten(colour, 0.3), colour, darken(colour, 0.35));
    outline(cr, rgb(0x241410), 1.6);
    roundedRectPath(cr, left - 2, rim - 2, right - left + 4, 5, 2.5);
    fillLinear(cr, 0, rim - 2, 0, rim + 3, rgb(0xe8ecf0), rgb(0x7a8088));
    outline(cr, rgb(0x241410), 1.2);
    for (double x : {left + 6, right - 6})
        bolt(cr, x, (rim + base) / 2, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, left + 8, (rim + base) / 2 - 3);
    cairo_line_to(cr, right - 8, (rim + base) / 2 - 3);
    outline(cr, withAlpha(rgb(0xffffff), 0.3), 1.2);
}

const FamilyInfo* familyOf(const std::string& stem, std::string& variant) {
    for (const FamilyInfo& f : kFamilies) {
        std::string s = f.stem;
        if (stem == s) {
            variant.clear();
            return &f;
        }
        if (stem == s + "_dimon" || stem == s + "_car") {
            variant = stem.substr(s.size() + 1);
            return &f;
        }
    }
    return nullptr;
}

void paintAnimal(cairo_t* cr, double w, double h, const std::string& name) {
    std::string stem, variant;
    int anim = 0, frame = 0;
    if (!parseAnimFrame(name, stem, anim, frame))
        return;
    const FamilyInfo* f = familyOf(stem, variant);
    if (f == nullptr)
        return;
    int walkFrames = variant.empty() ? f->walkFrames
                                     : (variant == "dimon" ? f->dimonWalkFrames : f->carWalkFrames);
    AnimalPose pose;
    pose.diamond = variant == "dimon";
    if (anim == 0)
        pose.phase = frame / double(walkFrames);
    else if (anim == 1) {
        pose.caught = true;
        pose.caughtFrame = frame;
    } else
        pose.cheer = frame / double(f->cheerFrames);
    double dw = 0, dh = 0;
    animalDesignSize(f->family, dw, dh);
    if (variant != "car") {
        fitDesign(cr, w, h, dw, dh);
        drawAnimal(cr, f->family, pose);
        return;
    }
    // The cart takes the left part of the picture, the animal pushes from the right.
    pose.pushing = true;
    double loadX = f->loadX * w, loadY = (1 - f->loadY) * h;
    double rim = loadY + 4;
    double halfCart = std::min(loadX - 3, 26.0);
    double turn = anim == 0 ? -2 * kPi * pose.phase / 3 : 0;
    double scale = std::min((w - (loadX + halfCart) + 12) / dw, (h - 2) / dh);
    scale = std::min(scale, 1.0);
    cairo_save(cr);
    cairo_translate(cr, w - dw * scale, h - dh * scale);
    cairo_scale(cr, scale, scale);
    drawAnimal(cr, f->family, pose);
    cairo_restore(cr);
    cart(cr, loadX - halfCart, loadX + halfCart, rim, h - 1, turn, rgb(f->cartColour));
}

RESGEN_ART("kangaroo_*.png", paintAnimal);
RESGEN_ART("pig_*.png", paintAnimal);
RESGEN_ART("seal_*.png", paintAnimal);
RESGEN_ART("cat_*.png", paintAnimal);

} // namespace
} // namespace resgen::gameplay
