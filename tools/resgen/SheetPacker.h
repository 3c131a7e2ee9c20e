#pragma once
// A sprite sheet packer: places rectangles one by one, largest first, each at the lowest free
// spot where it fits (then the leftmost), keeping the free space as the list of its largest
// empty rectangles, with a fixed padding between them and around the edge, in a sheet whose
// width is a power of two and whose height is just what the rectangles need. Of the widths
// tried it keeps the smallest sheet.
#include <vector>

namespace resgen {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<PackedRect> rects; // in the order of the sizes given
};

constexpr int kSheetPadding = 2;
constexpr int kMaxSheetWidth = 4096;

// sizes are (width, height) pairs. Deterministic: equal inputs give equal layouts.
PackedSheet packSheet(const std::vector<PackedRect>& sizes, int padding = kSheetPadding);

} // namespace resgen
