/*
 * Renders the icon from scratch at each size instead of scaling one bitmap. writeAppIcons makes
 * the directory, then for each size creates a transparent surface, has paintIcon draw on it and
 * saves it as a PNG. paintIcon works from the outside in: a rounded clip, the sky, the earth, then
 * two pictures fetched by name from the art registry. Positions and sizes are shares of the side,
 * so the composition is the same at each size.
 */
#include "tools/resgen/AppIcon.h"

#include "tools/resgen/ArtRegistry.h"

#include <cairo.h>
#include <cstdio>
#include <numbers>
#include <string>
#include <system_error>

namespace resgen {

namespace {

constexpr const char* MINER = "laugh_0_0.png";
constexpr const char* NUGGET = "top_icon_gold.png";

// Shares of the icon's side.
constexpr struct {
    double corner = 0.18;
    double horizon = 0.62;
    double minerWidth = 0.62;
    double minerX = 0.12;
    double minerY = 0.08;
    double nuggetSide = 0.36;
    double nuggetX = 0.56;
    double nuggetY = 0.56;
} LAYOUT;

// Builds the path only; the caller decides whether to clip or fill. With y pointing down, growing
// angles run clockwise, so the arcs go from the top right corner round to the top left, and cairo
// joins each to the next with a straight edge.
void roundedSquare(cairo_t* cr, double side, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - radius, radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr, side - radius, side - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr, radius, side - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, radius, radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

// A registered picture drawn into the box (x, y, w, h) of the icon.
void paintArt(cairo_t* cr, const char* name, double x, double y, double w, double h) {
    const ArtFunction* painter = findArt(name);
    if (painter == nullptr) {
        return;
    }
    cairo_save(cr);
    // The painter expects its picture at (0,0)-(w,h), so the origin moves to the box first. The
    // clip holds strokes that overrun inside the box, and the restore undoes both for the next
    // picture.
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    (*painter)(cr, w, h, name);
    cairo_restore(cr);
}

void paintIcon(cairo_t* cr, double side) {
    roundedSquare(cr, side, side * LAYOUT.corner);
    // Everything after this stays inside the rounded plate, and the corners keep the surface's
    // initial transparency.
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, side * LAYOUT.horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.68, 0.94);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.72, 0.88, 0.98);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to its source, so the pattern can be released at once.
    cairo_pattern_destroy(sky);
    cairo_pattern_t* earth = cairo_pattern_create_linear(0, side * LAYOUT.horizon, 0, side);
    cairo_pattern_add_color_stop_rgb(earth, 0, 0.62, 0.40, 0.22);
    cairo_pattern_add_color_stop_rgb(earth, 1, 0.36, 0.21, 0.11);
    cairo_set_source(cr, earth);
    cairo_rectangle(cr, 0, side * LAYOUT.horizon, side, side * (1 - LAYOUT.horizon));
    cairo_fill(cr);

    // The miner's picture is 72 x 84 points; keep its shape.
    const double minerW = side * LAYOUT.minerWidth;
    paintArt(cr, MINER, side * LAYOUT.minerX, side * LAYOUT.minerY, minerW, minerW * 84.0 / 72.0);
    // Drawn after the miner because the two overlap: across, he spans 0.12 to 0.74 of the side and
    // the nugget 0.56 to 0.92.
    const double nugget = side * LAYOUT.nuggetSide;
    paintArt(cr, NUGGET, side * LAYOUT.nuggetX, side * LAYOUT.nuggetY, nugget, nugget);
}

} // namespace

bool writeAppIcons(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "resgen: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return false;
    }
    // A size that cannot be written does not stop the others; it only turns the final result
    // false.
    bool ok = true;
    for (const int size : APP_ICON_SIZES) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        paintIcon(cr, size);
        cairo_destroy(cr);
        const std::filesystem::path path = dir / (std::to_string(size) + ".png");
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
            ok = false;
        }
        cairo_surface_destroy(surface);
    }
    return ok;
}

} // namespace resgen
