/*
 * Builds the page in two passes over the items. The first measures each picture and places a cell
 * for it, filling rows from left to right, because the surface cannot be created until the page
 * height is known. The second draws the checkerboard, the picture and two caption lines into each
 * cell, pairing items and cells by index, so both passes must keep the same order.
 */
#include "tools/resgen/ContactSheet.h"

#include "tools/resgen/Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kMaxCell = 300;    // largest thumbnail side
constexpr int kGap = 14;         // between cells
constexpr int kLabelHeight = 30; // two lines of caption
constexpr int kTitleHeight = 48;
constexpr double kCheckerSize = 10;
constexpr double kLabelSize = 11;
constexpr double kTitleSize = 24;

// w and h cover the whole cell, caption included; scale applies to the picture alone.
struct Cell {
    double x, y, w, h, scale;
};

void checker(cairo_t* cr, double x, double y, double w, double h) {
    using namespace paint;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fillSolid(cr, rgb(0xd8d8d8));
    cairo_new_path(cr);
    // Odd rows start one square to the right, which staggers the dark squares over the light
    // ground. Squares that stick out at the right or bottom are cut by the clip.
    for (double j = 0; j * kCheckerSize < h; ++j)
        for (double i = std::fmod(j, 2.0); i * kCheckerSize < w; i += 2)
            cairo_rectangle(cr, x + i * kCheckerSize, y + j * kCheckerSize, kCheckerSize,
                            kCheckerSize);
    setColor(cr, rgb(0xb8b8b8));
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

bool writeContactSheet(const std::filesystem::path& path, const std::string& title,
                       const std::vector<ContactItem>& items) {
    // Lay the cells out in rows first, to know the page height.
    std::vector<Cell> cells;
    double x = kGap, y = kTitleHeight, rowHeight = 0;
    for (const ContactItem& item : items) {
        double w = cairo_image_surface_get_width(item.picture);
        double h = cairo_image_surface_get_height(item.picture);
        // Large pictures shrink and small ones are never enlarged: 600 x 400 gets scale 0.5 and
        // becomes 300 x 200, in a cell 230 high with its caption.
        double scale = std::min(1.0, kMaxCell / std::max(w, h));
        double cw = std::max(w * scale, 120.0), ch = h * scale + kLabelHeight;
        // The second test keeps a cell that is first in its row from wrapping again and leaving an
        // empty row. With cells 300 wide, six fit: the seventh would start at 1898 and end past
        // 2048.
        if (x + cw + kGap > kPageWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({x, y, cw, ch, scale});
        x += cw + kGap;
        rowHeight = std::max(rowHeight, ch);
    }
    int pageHeight = static_cast<int>(y + rowHeight + kGap);

    using namespace paint;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, pageHeight);
    cairo_t* cr = cairo_create(page);
    cairo_rectangle(cr, 0, 0, kPageWidth, pageHeight);
    fillSolid(cr, rgb(0x3a3f4a));
    cairo_new_path(cr);
    text(cr, title, kPageWidth / 2.0, kTitleHeight / 2.0, kTitleSize, rgb(0xffffff), rgb(0x000000),
         0);
    for (size_t i = 0; i < items.size(); ++i) {
        const Cell& c = cells[i];
        double w = cairo_image_surface_get_width(items[i].picture) * c.scale;
        double h = cairo_image_surface_get_height(items[i].picture) * c.scale;
        // A narrow picture is centred in its cell, which is at least 120 wide to give the caption
        // room.
        double px = c.x + (c.w - w) / 2;
        checker(cr, px, c.y, w, h);
        cairo_save(cr);
        // The move comes before the scaling, so px and c.y stay in page units.
        cairo_translate(cr, px, c.y);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, items[i].picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The caption gives the picture's real size, not that of the thumbnail.
        std::string size = std::to_string(cairo_image_surface_get_width(items[i].picture)) + " x " +
                           std::to_string(cairo_image_surface_get_height(items[i].picture));
        text(cr, items[i].name, c.x + c.w / 2, c.y + h + 8, kLabelSize, rgb(0xffffff),
             rgb(0x000000), 0, false);
        text(cr, size, c.x + c.w / 2, c.y + h + 22, kLabelSize, rgb(0xa0c8ff), rgb(0x000000), 0,
             false);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(page, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    return ok;
}

} // namespace resgen
