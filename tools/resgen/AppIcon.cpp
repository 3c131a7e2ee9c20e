/*
 * Draws the application icons with cairo and writes them as PNG files and one favicon.
 * writeAppIcons walks the size tables, gets each surface from drawIcon, writes it and destroys it.
 * An icon is painted plate first and figures over it, on a context of its own, so a clip or shift
 * set for one icon does not reach the next. The figures come from the painter registry by name,
 * and their places are shares of the side, so one layout serves every size. Write failures are
 * printed on stderr and end up as a false result.
 */
#include "tools/resgen/AppIcon.h"

#include "tools/resgen/ArtRegistry.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace resgen {

namespace {

// Both names are looked up in the painter registry, so they have to match a registered pattern for
// the figures to appear.
constexpr const char* MINER = "laugh_0_0.png";
constexpr const char* NUGGET = "top_icon_gold.png";
// A favicon entry stores its size in a single byte, where 0 stands for 256, so no size here may be
// larger than that.
constexpr int FAVICON_SIZES[] = {16, 32, 48};
// The share of a maskable icon's side that no system cuts away.
constexpr double MASKABLE_SAFE_SHARE = 0.8;

// Shares of the icon's side.
constexpr struct {
    double corner = 0.18;
    double horizon = 0.62;
    // The miner spans 0.12 to 0.74 of the side across and the nugget 0.56 to 0.92, so they overlap
    // and the nugget, painted last, lies in front.
    double minerWidth = 0.62;
    double minerX = 0.12;
    double minerY = 0.08;
    double nuggetSide = 0.36;
    double nuggetX = 0.56;
    double nuggetY = 0.56;
} LAYOUT;

// Only the four corner arcs are given: cairo_arc joins the current point to the start of the next
// arc with a straight line, which makes the edges. The new sub-path keeps the first arc from being
// joined to an older point.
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
    // Without a painter the box is left as it is, and the icon is still drawn and written.
    if (painter == nullptr) {
        return;
    }
    // The shift gives the painter the (0,0)-(w,h) space it expects, and the clip keeps it inside
    // its box. The restore undoes both before the next figure.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    (*painter)(cr, w, h, name);
    cairo_restore(cr);
}

// The plate of sky and earth over the whole square; rounded for a desktop, full bleed where
// the system cuts its own shape (a maskable icon, a phone's home screen).
void paintPlate(cairo_t* cr, double side, bool rounded) {
    if (rounded) {
        roundedSquare(cr, side, side * LAYOUT.corner);
        // The clip stays set after this function returns, so the figures painted later are cut at
        // the rounded corners too.
        cairo_clip(cr);
    }
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, side * LAYOUT.horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.68, 0.94);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.72, 0.88, 0.98);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_pattern_t* earth = cairo_pattern_create_linear(0, side * LAYOUT.horizon, 0, side);
    cairo_pattern_add_color_stop_rgb(earth, 0, 0.62, 0.40, 0.22);
    cairo_pattern_add_color_stop_rgb(earth, 1, 0.36, 0.21, 0.11);
    cairo_set_source(cr, earth);
    // On a 256 px icon the horizon lies at y = 158.72 and the earth fills the remaining 97.28.
    cairo_rectangle(cr, 0, side * LAYOUT.horizon, side, side * (1 - LAYOUT.horizon));
    cairo_fill(cr);
}

void paintFigures(cairo_t* cr, double side) {
    // The miner's picture is 72 x 84 points; keep its shape.
    const double minerW = side * LAYOUT.minerWidth;
    // On a 256 px icon the miner is 158.72 wide and 185.17 high.
    paintArt(cr, MINER, side * LAYOUT.minerX, side * LAYOUT.minerY, minerW, minerW * 84.0 / 72.0);
    const double nugget = side * LAYOUT.nuggetSide;
    paintArt(cr, NUGGET, side * LAYOUT.nuggetX, side * LAYOUT.nuggetY, nugget, nugget);
}

void paintIcon(cairo_t* cr, double side, IconShape shape) {
    paintPlate(cr, side, shape == IconShape::ROUNDED);
    if (shape == IconShape::MASKABLE) {
        // A system may cut the icon down to the circle of 80 % of its side: the figures
        // shrink into it around the middle.
        const double inset = side * (1 - MASKABLE_SAFE_SHARE) / 2;
        // For 512 px the inset is 51.2 and the figures are laid out on a side of 409.6, while the
        // plate, painted before the shift, still covers the full square.
        cairo_translate(cr, inset, inset);
        paintFigures(cr, side * MASKABLE_SAFE_SHARE);
    } else {
        paintFigures(cr, side);
    }
}

// The caller owns the returned surface and must destroy it. A new ARGB32 surface is transparent,
// so whatever the rounded clip leaves out stays see-through.
cairo_surface_t* drawIcon(int size, IconShape shape) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    paintIcon(cr, size, shape);
    cairo_destroy(cr);
    return surface;
}

bool writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool makeDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The error code is tested rather than the return value, which is also false when the
    // directory already exists.
    if (error) {
        std::fprintf(stderr, "resgen: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

// Cairo hands over the PNG in pieces, possibly many, so each call appends to the string passed as
// closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The lowest byte goes first whatever the machine's own order: 54 in 4 bytes becomes 36 00 00 00
// in hex.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// An icon file holding one PNG picture per size (the format allows PNG entries).
bool writeFavicon(const std::filesystem::path& path) {
    std::vector<std::string> pictures;
    for (const int size : FAVICON_SIZES) {
        cairo_surface_t* surface = drawIcon(size, IconShape::ROUNDED);
        std::string png;
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "resgen: cannot draw the %d px favicon\n", size);
            return false;
        }
        pictures.push_back(std::move(png));
    }
    constexpr std::uint32_t HEADER_BYTES = 6;
    constexpr std::uint32_t ENTRY_BYTES = 16;
    std::string file;
    appendLittleEndian(file, 0, 2);
    appendLittleEndian(file, 1, 2); // an icon, not a cursor
    appendLittleEndian(file, static_cast<std::uint32_t>(pictures.size()), 2);
    // Offsets count from the start of the file. With three pictures the first begins at 6 + 3 * 16
    // = 54, and each later one where the one before it ends.
    std::uint32_t offset = HEADER_BYTES + ENTRY_BYTES * static_cast<std::uint32_t>(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Width, then height. pictures[i] belongs to FAVICON_SIZES[i], because a picture that
        // fails ends the function before the lists can drift apart.
        file += static_cast<char>(FAVICON_SIZES[i]);
        file += static_cast<char>(FAVICON_SIZES[i]);
        appendLittleEndian(file, 0, 2);  // no palette, reserved
        appendLittleEndian(file, 1, 2);  // colour planes
        appendLittleEndian(file, 32, 2); // bits per pixel
        appendLittleEndian(file, static_cast<std::uint32_t>(pictures[i].size()), 4);
        appendLittleEndian(file, offset, 4);
        offset += static_cast<std::uint32_t>(pictures[i].size());
    }
    // The pictures must follow in the order of their entries, or the offsets written above would
    // point into the wrong one.
    for (const std::string& png : pictures) {
        file += png;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written =
        out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Buffered bytes may only reach the disk on closing, so a failed close counts as a failed
    // write.
    if (out != nullptr && std::fclose(out) != 0) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    if (!written) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
    }
    return written;
}

} // namespace

bool writeAppIcons(const std::filesystem::path& dir) {
    if (!makeDir(dir)) {
        return false;
    }
    bool ok = true;
    for (const int size : APP_ICON_SIZES) {
        cairo_surface_t* surface = drawIcon(size, IconShape::ROUNDED);
        // The write stands before ok, so one failed icon does not stop the remaining ones from
        // being written.
        ok = writePng(surface, dir / (std::to_string(size) + ".png")) && ok;
        cairo_surface_destroy(surface);
    }
    const std::filesystem::path web = dir / WEB_ICON_DIR;
    if (!makeDir(web)) {
        return false;
    }
    for (const WebIcon& icon : WEB_ICONS) {
        cairo_surface_t* surface = drawIcon(icon.size, icon.shape);
        ok = writePng(surface, web / webIconName(icon)) && ok;
        cairo_surface_destroy(surface);
    }
    return writeFavicon(web / "favicon.ico") && ok;
}

// The shape is part of the name because the rounded and maskable icons share the sizes 192 and
// 512. The full-bleed name carries no size, so it can serve only one entry of WEB_ICONS.
std::string webIconName(const WebIcon& icon) {
    switch (icon.shape) {
    case IconShape::MASKABLE:
        return "icon-maskable-" + std::to_string(icon.size) + ".png";
    case IconShape::FULL_BLEED:
        return "apple-touch-icon.png";
    case IconShape::ROUNDED:
        break;
    }
    return "icon-" + std::to_string(icon.size) + ".png";
}

} // namespace resgen
