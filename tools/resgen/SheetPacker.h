#pragma once
// A shelf packer for sprite sheets: places rectangles in rows of falling height, with a fixed
// padding between them and around the edge, in a sheet whose width is a power of two and
// whose height is just what the rows need.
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
PackedSheet packShelves(const std::vector<PackedRect>& sizes, int padding = kSheetPadding);

} // namespace resgen
