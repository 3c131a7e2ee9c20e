#include "tools/resgen/SheetPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace resgen {
namespace {

constexpr int kMinSheetWidth = 64;
// Taller than any sheet: the free space starts as one column this high.
constexpr int kOpenHeight = 1 << 20;

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

bool contains(const PackedRect& outer, const PackedRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool overlaps(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The free rectangles, each as large as it can be; they overlap one another.
class FreeSpace {
public:
    FreeSpace(int width, int padding) : _free{{padding, padding, width - padding, kOpenHeight}} {}

    // The lowest, then leftmost, place for a box of this size; false when none is wide enough.
    bool find(int width, int height, PackedRect& place) const {
        bool found = false;
        for (const PackedRect& f : _free) {
            if (f.width < width || f.height < height) {
                continue;
            }
            if (!found || f.y < place.y || (f.y == place.y && f.x < place.x)) {
                place = {f.x, f.y, width, height};
                found = true;
            }
        }
        return found;
    }

    // Takes the box out of every free rectangle it overlaps.
    void take(const PackedRect& box) {
        std::vector<PackedRect> next;
        for (const PackedRect& f : _free) {
            if (!overlaps(f, box)) {
                next.push_back(f);
                continue;
            }
            if (box.x > f.x) {
                next.push_back({f.x, f.y, box.x - f.x, f.height});
            }
            if (box.x + box.width < f.x + f.width) {
                next.push_back(
                    {box.x + box.width, f.y, f.x + f.width - box.x - box.width, f.height});
            }
            if (box.y > f.y) {
                next.push_back({f.x, f.y, f.width, box.y - f.y});
            }
            if (box.y + box.height < f.y + f.height) {
                next.push_back(
                    {f.x, box.y + box.height, f.width, f.y + f.height - box.y - box.height});
            }
        }
        // Drop every rectangle another one holds (of equal ones, all but the first).
        _free.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool held = false;
            for (size_t j = 0; j < next.size() && !held; ++j) {
                held =
                    j != i && contains(next[j], next[i]) && (!contains(next[i], next[j]) || j < i);
            }
            if (!held) {
                _free.push_back(next[i]);
            }
        }
    }

private:
    std::vector<PackedRect> _free;
};

// Lays the rectangles out in `order` in a sheet of the given width; returns the height used.
int layout(const std::vector<PackedRect>& sizes, const std::vector<size_t>& order, int width,
           int padding, std::vector<PackedRect>& rects) {
    FreeSpace space(width, padding);
    int height = padding;
    for (size_t i : order) {
        const PackedRect& size = sizes[i];
        PackedRect box;
        // Each box keeps its padding to the right and below.
        if (!space.find(size.width + padding, size.height + padding, box)) {
            return INT_MAX;
        }
        space.take(box);
        rects[i] = {box.x, box.y, size.width, size.height};
        height = std::max(height, box.y + box.height);
    }
    return height;
}

} // namespace

PackedSheet packSheet(const std::vector<PackedRect>& sizes, int padding) {
    PackedSheet sheet;
    sheet.rects.resize(sizes.size());
    if (sizes.empty())
        return sheet;

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Largest first; ties by height, then input order, keep it stable.
    std::stable_sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) {
        const long long areaA = static_cast<long long>(sizes[a].width) * sizes[a].height;
        const long long areaB = static_cast<long long>(sizes[b].width) * sizes[b].height;
        if (areaA != areaB)
            return areaA > areaB;
        return sizes[a].height > sizes[b].height;
    });

    long long area = 0;
    int widest = 0;
    for (const PackedRect& size : sizes) {
        area += static_cast<long long>(size.width + padding) * (size.height + padding);
        widest = std::max(widest, size.width + 2 * padding);
    }
    // Power-of-two widths from the smallest that holds the widest frame: the smallest sheet
    // no taller than the widest allowed wins (ties: the narrower).
    int best = -1;
    long long bestArea = 0;
    std::vector<PackedRect> rects(sizes.size());
    const int first = std::max(kMinSheetWidth, nextPowerOfTwo(widest));
    for (int width = first; width <= std::max(first, kMaxSheetWidth); width *= 2) {
        const int height = layout(sizes, order, width, padding, rects);
        const long long sheetArea = static_cast<long long>(width) * height;
        // No side longer than the widest sheet, which every GPU takes.
        const bool fits = height != INT_MAX && height <= std::max(width, kMaxSheetWidth);
        if (fits && (best < 0 || sheetArea < bestArea)) {
            best = width;
            bestArea = sheetArea;
        }
        if (static_cast<long long>(width) * width >= 4 * area)
            break;
    }
    // Frames too many for any allowed sheet still get one, as wide as was tried.
    sheet.width = best > 0 ? best : std::max(first, kMaxSheetWidth);
    sheet.height = layout(sizes, order, best, padding, sheet.rects);
    return sheet;
}

} // namespace resgen
