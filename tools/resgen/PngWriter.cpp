/*
 * Finds the cheapest PNG encoding of a cairo surface by trial. writeFastLoadingPng copies the
 * pixels once into plain samples, has encode compress them in memory for each entry of kFilters,
 * and keeps the result with the lowest cost. The disk is touched only after that choice, so a
 * failed encoding leaves an existing file as it was.
 */
#include "tools/resgen/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace resgen {
namespace {

using Bytes = std::vector<unsigned char>;

// A filter type and the cost of undoing it, in compressed bytes per byte of pixels: measured
// against inflating, undoing "up" costs about a fortieth of reading a compressed byte, "sub"
// a twentieth, "average" a thirteenth and Paeth a fifth.
struct FilterChoice {
    int filter;
    double undoCost;
};
// Listed by rising undo cost, which settles ties: the cost comparison is strict, so the earlier
// filter stays.
constexpr FilterChoice kFilters[] = {
    {PNG_FILTER_NONE, 0.0},  {PNG_FILTER_UP, 0.025},   {PNG_FILTER_SUB, 0.05},
    {PNG_FILTER_AVG, 0.078}, {PNG_FILTER_PAETH, 0.22},
};
constexpr int kMaxAlpha = 255;

// The surface's rows as PNG samples: RGBA with straight alpha, or RGB for an opaque format.
Bytes samples(cairo_surface_t* surface, bool alpha, int width, int height) {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int channels = alpha ? 4 : 3;
    Bytes out(static_cast<size_t>(width) * static_cast<size_t>(height) * channels);
    unsigned char* to = out.data();
    for (int y = 0; y < height; ++y) {
        // Cairo may pad its rows, so each one starts at a multiple of the stride, not of the
        // width.
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            // RGB24 leaves the top byte undefined, hence the fixed 255, with which the division
            // below gives c back unchanged.
            const uint32_t a = alpha ? pixel >> 24 : kMaxAlpha;
            const uint32_t channel[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
            // With alpha 128 a stored 64 becomes (16320 + 64) / 128 = 128. Alpha 0 is handled
            // apart, as it would divide by zero.
            for (uint32_t c : channel) {
                // Un-premultiplied with rounding, exactly as cairo's own PNG writer does.
                *to++ = static_cast<unsigned char>(a == 0 ? 0 : (c * kMaxAlpha + a / 2) / a);
            }
            if (alpha) {
                *to++ = static_cast<unsigned char>(a);
            }
        }
    }
    return out;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The bytes go to a vector, so there is nothing to flush. Passing null instead would select
// libpng's default, which expects a FILE.
void noFlush(png_structp) {}

// The PNG file of the samples with every row filtered by `filter`; empty on failure.
Bytes encode(const Bytes& pixels, bool alpha, int width, int height, int filter) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // No error handler was given, so a libpng error in the calls below jumps back here and ends in
    // the empty result.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A single flag leaves libpng no choice between filters from row to row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, pixels.data() + rowBytes * static_cast<size_t>(y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

bool writeFastLoadingPng(cairo_surface_t* surface, const std::filesystem::path& path,
                         std::string& error) {
    // Cairo may hold pending drawing, which must reach the pixel memory before it is read.
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        error = "unsupported surface format";
        return false;
    }
    const bool alpha = format == CAIRO_FORMAT_ARGB32;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const Bytes pixels = samples(surface, alpha, width, height);
    Bytes best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const FilterChoice& choice : kFilters) {
        Bytes file = encode(pixels, alpha, width, height, choice.filter);
        // For 100 x 100 RGBA there are 40000 sample bytes, so "up" adds 1000 and Paeth 8800: Paeth
        // wins over "up" only if its file is more than 7800 bytes smaller.
        const double cost =
            static_cast<double>(file.size()) + choice.undoCost * static_cast<double>(pixels.size());
        if (!file.empty() && cost < bestCost) {
            bestCost = cost;
            best = std::move(file);
        }
    }
    if (best.empty()) {
        error = "cannot encode the picture";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(best.data()),
              static_cast<std::streamsize>(best.size()));
    if (!out) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

} // namespace resgen
