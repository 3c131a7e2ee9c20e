/*
 * Looks up the painter for a name and runs it on a fresh image; a name without one gets the
 * striped fallback and joins the list that unpainted returns. Calls on different threads have
 * their own surface and context, and the mutex guards the shared list.
 */
#include "tools/resgen/PictureRenderer.h"

#include "tools/resgen/ArtRegistry.h"
#include "tools/resgen/Paint.h"

#include <algorithm>
#include <cstdio>

namespace resgen {
namespace {

constexpr double kStripeWidth = 12.0;
constexpr double kFallbackBorder = 3.0;
constexpr double kFallbackMaxTextSize = 18.0;

} // namespace

void paintFallback(cairo_t* cr, double w, double h, const std::string& name) {
    using namespace paint;
    cairo_rectangle(cr, 0, 0, w, h);
    fillSolid(cr, rgb(0xff00ff));
    cairo_new_path(cr);
    setColor(cr, rgb(0x000000));
    // Stripes lean right by h, so the first starts at -h to reach the top left corner. Stepping by
    // two widths leaves equal magenta gaps.
    for (double x = -h; x < w; x += 2 * kStripeWidth) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
        cairo_line_to(cr, x + h + kStripeWidth, 0);
        cairo_line_to(cr, x + kStripeWidth, h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Inset by half the line width so that the whole border lies inside the picture.
    cairo_rectangle(cr, kFallbackBorder / 2, kFallbackBorder / 2, w - kFallbackBorder,
                    h - kFallbackBorder);
    outline(cr, rgb(0xffff00), kFallbackBorder);
    double size = std::min(kFallbackMaxTextSize, h * 0.3);
    double width = textWidth(cr, name, size);
    // Shrinks long names in proportion: 180 wide in a 100-wide picture halves the size.
    if (width > w * 0.9)
        size *= w * 0.9 / width;
    text(cr, name, w / 2, h / 2, size, rgb(0xffffff), rgb(0x000000), std::max(1.0, size / 6));
}

cairo_surface_t* PictureRenderer::render(const std::string& name, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    const ArtFunction* painter = findArt(name);
    if (painter != nullptr) {
        (*painter)(cr, width, height, name);
    } else {
        paintFallback(cr, width, height, name);
        std::lock_guard lock(mutex_);
        unpainted_.push_back(name);
    }
    // Cairo errors stick to the context, so one check after painting catches earlier ones. The
    // surface is still returned.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "resgen: painting %s: %s\n", name.c_str(),
                     cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

std::vector<std::string> PictureRenderer::unpainted() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names = unpainted_;
    // Sorting makes the report independent of the order in which threads finished.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace resgen
