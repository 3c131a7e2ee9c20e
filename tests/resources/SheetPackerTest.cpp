// The sheet packer keeps every frame whole and apart, inside a power-of-two wide sheet, and
// wastes little of it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tools/resgen/SheetPacker.h"

using resgen::PackedRect;
using resgen::PackedSheet;

namespace {

// Handed to the packer and used again in the checks, so both work with the same gap.
constexpr int PADDING = 2;

// The seed fixes the sequence, so a failing case can be repeated. Sides run from 4 to largest,
// both included, and the positions stay 0 because only the sizes are input.
std::vector<PackedRect> randomSizes(unsigned seed, int count, int largest) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(4, largest);
    std::vector<PackedRect> sizes;
    for (int i = 0; i < count; ++i) {
        sizes.push_back({0, 0, side(random), side(random)});
    }
    return sizes;
}

void expectSound(const std::vector<PackedRect>& sizes, const PackedSheet& sheet) {
    // The loop reads both lists with one index, so a difference in length must stop the check
    // here.
    ASSERT_EQ(sheet.rects.size(), sizes.size());
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
    // 992. The height is free.
    EXPECT_EQ(sheet.width & (sheet.width - 1), 0) << sheet.width;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& r = sheet.rects[i];
        // Rectangle i must answer size i with its sides unswapped, so the packer may neither
        // reorder its result nor turn a frame.
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        EXPECT_GE(r.x, PADDING);
        EXPECT_GE(r.y, PADDING);
        EXPECT_LE(r.x + r.width + PADDING, sheet.width);
        EXPECT_LE(r.y + r.height + PADDING, sheet.height);
        // Starting at i + 1 tests each pair once.
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const PackedRect& o = sheet.rects[j];
            // A gap along one axis is enough. A frame at x 2 with width 10 allows a neighbour in
            // the same rows from x 14 on.
            const bool apart = r.x + r.width + PADDING <= o.x || o.x + o.width + PADDING <= r.x ||
                               r.y + r.height + PADDING <= o.y || o.y + o.height + PADDING <= r.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(SheetPackerTest, FramesStayWholeApartAndInsideTheSheet) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        const std::vector<PackedRect> sizes = randomSizes(seed, 60, 300);
        const PackedSheet sheet = resgen::packSheet(sizes, PADDING);
        expectSound(sizes, sheet);
        // Packing the same sizes again must give the same layout; one frame's x stands as a sample
        // for it.
        EXPECT_EQ(resgen::packSheet(sizes, PADDING).rects[7].x, sheet.rects[7].x);
    }
}

TEST(SheetPackerTest, FillsMostOfTheSheet) {
    // A large square, wide bars and many middling and small frames, as a play sheet has.
    std::vector<PackedRect> sizes = {{0, 0, 520, 520}, {0, 0, 600, 240}, {0, 0, 640, 220},
                                     {0, 0, 420, 264}, {0, 0, 385, 259}, {0, 0, 571, 144}};
    for (int i = 0; i < 12; ++i) {
        sizes.push_back({0, 0, 220, 220});
    }
    for (const PackedRect& r : randomSizes(9, 50, 120)) {
        sizes.push_back(r);
    }
    const PackedSheet sheet = resgen::packSheet(sizes, PADDING);
    expectSound(sizes, sheet);
    long long used = 0;
    for (const PackedRect& r : sizes) {
        // Only the frames' own areas are counted, so the padding is part of the waste that the
        // share below has to absorb.
        used += static_cast<long long>(r.width) * r.height;
    }
    const double share =
        static_cast<double>(used) / (static_cast<double>(sheet.width) * sheet.height);
    EXPECT_GT(share, 0.8) << sheet.width << " x " << sheet.height;
}

} // namespace
