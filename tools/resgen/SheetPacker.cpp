#include "tools/resgen/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace resgen {
namespace {

constexpr int kMinSheetWidth = 64;

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

// Lays the rectangles out in `order` on shelves of the given width; returns the height used.
int layout(const std::vector<PackedRect>& sizes, const std::vector<size_t>& order, int width,
           int padding, std::vector<PackedRect>& rects) {
    int x = padding, y = padding, shelfHeight = 0;
    for (size_t i : order) {
        const PackedRect& size = sizes[i];
        if (x + size.width + padding > width && x > padding) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        rects[i] = {x, y, size.width, size.height};
        x += size.width + padding;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return y + shelfHeight + padding;
}

} // namespace

PackedSheet packShelves(const std::vector<PackedRect>& sizes, int padding) {
    PackedSheet sheet;
    sheet.rects.resize(sizes.size());
    if (sizes.empty())
        return sheet;

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first makes tight shelves; ties by width, then input order, keep it stable.
    std::stable_sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height)
            return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    long long area = 0;
    int widest = 0;
    for (const PackedRect& size : sizes) {
        area += static_cast<long long>(size.width + padding) * (size.height + padding);
        widest = std::max(widest, size.width + 2 * padding);
    }
    // Try power-of-two widths from the smallest that can hold the widest frame, and keep the
    // layout whose sheet is closest to square (ties: the smaller area).
    int best = -1;
    long long bestScore = 0;
    std::vector<PackedRect> rects(sizes.size());
    int first = std::max(kMinSheetWidth, nextPowerOfTwo(widest));
    for (int width = first; width <= std::max(first, kMaxSheetWidth); width *= 2) {
        int height = layout(sizes, order, width, padding, rects);
        long long score = std::max<long long>(width, height);
        if (best < 0 || score < bestScore) {
            best = width;
            bestScore = score;
        }
        if (static_cast<long long>(width) * width >= 4 * area)
            break;
    }
    sheet.width = best;
    sheet.height = layout(sizes, order, best, padding, sheet.rects);
    return sheet;
}

} // namespace resgen
