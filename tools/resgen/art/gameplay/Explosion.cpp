// Painter of the twelve explosion frames: a white flash that swells into a spiky fireball,
// throws sparks and debris, then burns down into smoke that fades away.
#include "tools/resgen/Art.h"
#include "tools/resgen/art/gameplay/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resgen::gameplay {
namespace {

using namespace paint;

constexpr int kFrames = 12;
constexpr double kDesign = 220;

double ease(double t) {
    return 1 - (1 - t) * (1 - t);
}

// A spiky, noisy disc: the fireball's layers.
void fireDisc(cairo_t* cr, double cx, double cy, double r, double spike, uint32_t seed,
              double turn) {
    constexpr int kPoints = 22;
    std::vector<Point> pts;
    for (int i = 0; i < kPoints; ++i) {
        double a = turn + 2 * kPi * i / kPoints;
        double rr = r * (1 + (i % 2 == 0 ? spike : -spike * 0.3) * (0.6 + 0.4 * hash01(seed, i)));
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    smoothPath(cr, pts, true, 0.7);
}

void paintExplosion(cairo_t* cr, double w, double h, const std::string& name) {
    fitDesign(cr, w, h, kDesign, kDesign);
    int frame = std::clamp(trailingNumber(name, 0), 0, kFrames - 1);
    double t = frame / double(kFrames - 1);
    const double c = kDesign / 2;
    const uint32_t seed = 0xb0b;
    // Fire grows quickly for the first third, then shrinks as smoke takes over.
    double fireR =
        frame < 4 ? 28 + 62 * ease(frame / 3.0) : 90 * (1 - std::pow((t - 0.27) / 0.73, 1.6));
    double fireAlpha = frame < 8 ? 1.0 : std::max(0.0, 1 - (frame - 7) / 4.0);
    double smokeT = std::clamp((t - 0.2) / 0.8, 0.0, 1.0);
    double smokeAlpha =
        frame < 3 ? 0 : std::min(0.85, 1.6 * smokeT) * (1 - 0.8 * std::pow(smokeT, 3));

    // Smoke puffs behind the fire.
    if (smokeAlpha > 0) {
        // Drawn opaque in a group and laid down at once, so overlapping puffs read as one cloud.
        cairo_push_group(cr);
        struct Puff {
            double x, y, r;
            Color grey;
        };
        std::vector<Puff> puffs;
        Sequence rnd(seed + 1);
        constexpr int kPuffs = 9;
        for (int i = 0; i < kPuffs; ++i) {
            double a = 2 * kPi * i / kPuffs + rnd.range(-0.2, 0.2);
            double dist = 25 + 45 * smokeT * rnd.range(0.85, 1.05);
            double r = 20 + 18 * smokeT * rnd.range(0.75, 1.1);
            puffs.push_back({c + std::cos(a) * dist, c + std::sin(a) * dist * 0.9 - 14 * smokeT, r,
                             mix(rgb(0x5a504a), rgb(0x9a928c), rnd.next())});
        }
        puffs.push_back({c, c - 10 * smokeT, 30 + 22 * smokeT, rgb(0x7a726c)});
        // Outlines first, so that only the cloud's outer edge keeps one.
        for (const Puff& p : puffs) {
            ellipsePath(cr, p.x, p.y, p.r, p.r);
            outline(cr, darken(p.grey, 0.5), 4);
        }
        for (const Puff& p : puffs) {
            ellipsePath(cr, p.x, p.y, p.r, p.r);
            fillRadial(cr, p.x - p.r * 0.3, p.y - p.r * 0.3, p.r * 1.2, lighten(p.grey, 0.3),
                       p.grey);
            cairo_new_path(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, smokeAlpha);
    }
    // Shock ring in the early frames.
    if (frame >= 1 && frame <= 5) {
        double rr = 40 + 18 * frame;
        ellipsePath(cr, c, c, rr, rr);
        outline(cr, withAlpha(rgb(0xfff2c0), 0.7 * (1 - frame / 6.0)), 5 - frame * 0.6);
    }
    // Fireball layers.
    if (fireR > 4 && fireAlpha > 0) {
        const uint32_t layerColours[] = {0xc8201a, 0xff6a10, 0xffb020, 0xfff070};
        const double layerScale[] = {1.0, 0.82, 0.6, 0.36};
        for (int k = 0; k < 4; ++k) {
            fireDisc(cr, c, c, fireR * layerScale[k], 0.22 - k * 0.03, seed + 20 + frame * 4 + k,
                     frame * 0.35 + k);
            Color col = rgb(layerColours[k]);
            fillSolid(cr, withAlpha(col, fireAlpha));
            if (k == 0)
                outline(cr, withAlpha(rgb(0x6a0c06), fireAlpha), 3);
            else
                cairo_new_path(cr);
        }
        if (frame < 5) {
            ellipsePath(cr, c, c, fireR * 0.2, fireR * 0.2);
            fillSolid(cr, withAlpha(rgb(0xffffff), 0.9));
            cairo_new_path(cr);
        }
    }
    // The first frame is a white flash with rays.
    if (frame == 0) {
        starPath(cr, c, c, 70, 14, 8, 0.2);
        fillRadial(cr, c, c, 70, rgb(0xffffff), withAlpha(rgb(0xffe080), 0.2));
        cairo_new_path(cr);
    }
    // Sparks and debris fly outwards.
    if (frame >= 1 && frame <= 9) {
        Sequence rnd(seed + 2);
        constexpr int kSparks = 14;
        double fly = ease(std::clamp((frame - 1) / 8.0, 0.0, 1.0));
        for (int i = 0; i < kSparks; ++i) {
            double a = 2 * kPi * i / kSparks + rnd.range(-0.25, 0.25);
            double dist = 30 + 70 * fly * rnd.range(0.8, 1.15);
            double px = c + std::cos(a) * dist, py = c + std::sin(a) * dist + 20 * fly * fly;
            double alpha = 1 - fly * 0.85;
            if (i % 3 == 0) {
                blobPath(cr, px, py, 4.5, 3.5, 5, 0.3, seed + 40 + i, 0.4);
                fillSolid(cr, withAlpha(rgb(0x4a3a30), alpha));
                outline(cr, withAlpha(rgb(0x1a1210), alpha), 1.2);
            } else {
                sparkle(cr, px, py, 7 - 3 * fly, alpha);
                ellipsePath(cr, px, py, 2.2, 2.2);
                fillSolid(cr, withAlpha(rgb(0xffd040), alpha));
                cairo_new_path(cr);
            }
        }
    }
}

RESGEN_ART("bomb_*.png", paintExplosion);

} // namespace
} // namespace resgen::gameplay
