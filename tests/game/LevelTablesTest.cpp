/*
 * Checks the level tables against a second, independent description of the items: code, value,
 * weight, category and picture size. The helpers turn a table row into boxes in window points, and
 * the geometry and timing checks work on those boxes, while the remaining tests read the raw rows.
 * A slot is one map and level pair; dividing it by the levels per map gives back the map. Nothing
 * is changed or shared between tests, so they can run in any order. A new item code or a changed
 * size has to be entered in the constants here as well, or the checks judge the wrong boxes.
 */
#include "game/gameplay/LevelTables.h"

#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace {

// The item tables and picture sizes the layouts are designed against, restated here so that the
// level tables can be checked without the item classes. Sizes are design points of the default
// resource pack; the field is the 1136 x 640 design window.
constexpr float kWindowWidth = 1136.0f;
constexpr float kWindowHeight = 640.0f;
// This is 480 window points, whereas the resting height and animal limits below are in canvas
// units. The two scales must not be compared without the conversion done in placedItems.
constexpr float kStationBandBottom = 0.75f * kWindowHeight;
constexpr float kHighestRestingY = 487.0f; // canvas y of the highest item the given rows place
constexpr float kLowestAnimalX = -50.0f;
constexpr float kHighestAnimalX = 1068.0f;
constexpr float kOverlapTolerance = 1.0f;

// Machine 0 in the single-player station: its hook point, rope and claw.
constexpr float kHookX = 561.5f;
constexpr float kHookY = 485.4f;
constexpr float kShortestRope = 560.0f;
// About 42.7 points: the rope already out while the hook swings, so the time budget takes it off
// the distance to travel.
constexpr float kSwingLength = kWindowHeight / 15.0f;
constexpr float kEmptyHookSpeed = 0.2f * kWindowHeight;
// Half sizes of the claw. ropeToBox grows each box by them, so that the claw itself can be treated
// as a point.
constexpr float kClawHalfWidth = 12.0f;
constexpr float kClawHalfHeight = 10.2f;

constexpr int kPlain = 0;
constexpr int kBarrier = 1;
constexpr int kExplosive = 2;
constexpr int kLuckyBag = 4;
constexpr int kDiamond = 5;
constexpr int kBijou = 6;
constexpr int kStone = 7;
constexpr int kAnimal = 8;
constexpr int kAnimalDiamond = 9;
constexpr int kAnimalCart = 10;

// The tables below fill this by position, so the order of the fields matters: two swapped ints
// would still compile.
struct ItemKind {
    int value;
    int weight;
    int category;
    float width;
    float height;
};

// Codes run from first to first + count - 1. Maps with seven treasures leave the last two array
// places zero, and count keeps those from being taken for items.
struct Treasures {
    int first;
    std::array<int, 9> values;
    std::array<int, 9> weights;
    int count;
};

// Rows are in map order, because belongsToMap indexes them by map. Each weight used here needs an
// entry in kTreasureSizes, otherwise treasureKind finds no size and the code counts as unknown.
constexpr std::array<Treasures, kLevelMapCount> kTreasures = {{
    {21, {40, 50, 100, 200, 300, 100, 200}, {40, 40, 80, 40, 40, 40, 60}, 7},
    {41, {100, 50, 50, 100, 50, 50, 300}, {60, 80, 40, 60, 60, 200, 120}, 7},
    {61, {20, 100, 100, 100, 20, 80, 50, 100, 150}, {40, 60, 60, 40, 40, 60, 100, 40, 60}, 9},
    {81, {100, 50, 20, 200, 50, 100, 150}, {60, 60, 80, 40, 60, 80, 100}, 7},
}};

struct Size {
    int weight;
    float width;
    float height;
};
// Treasures have no size of their own here: the weight alone decides it, so two treasures of equal
// weight get the same box on every map.
constexpr std::array<Size, 6> kTreasureSizes = {
    {{40, 48, 44}, {60, 54, 48}, {80, 62, 54}, {100, 68, 60}, {120, 76, 66}, {200, 90, 78}}};

// Shared by all maps and indexed by the distance from the map's first gold code, from the heaviest
// lump to the lightest.
constexpr std::array<ItemKind, 4> kGold = {{{300, 200, kPlain, 108, 96},
                                            {250, 120, kPlain, 84, 74},
                                            {200, 80, kPlain, 64, 56},
                                            {100, 60, kPlain, 46, 40}}};

// Indexed by code - 1, so the order is fixed by the codes: 1 is the lucky bag, 2 the explosive, 3
// to 6 the stones and 7 and 8 the barriers.
constexpr std::array<ItemKind, 8> kCommonGoods = {{
    {15, 40, kLuckyBag, 56, 62},
    {0, 0, kExplosive, 52, 56},
    {25, 250, kStone, 100, 86},
    {20, 200, kStone, 86, 74},
    {15, 150, kStone, 70, 60},
    {10, 100, kStone, 54, 46},
    {0, 0, kBarrier, 110, 56},
    {0, 0, kBarrier, 72, 90},
}};

// Each map has three animal codes but only two sizes: the plain walker and the one with a diamond
// share the walker size.
struct AnimalFamily {
    float walkerWidth;
    float walkerHeight;
    float cartWidth;
    float cartHeight;
};
constexpr std::array<AnimalFamily, kLevelMapCount> kAnimalFamilies = {
    {{84, 96, 132, 96}, {88, 64, 132, 72}, {96, 64, 136, 72}, {76, 68, 135, 90}}};

constexpr int kFirstGold = 101;
// Map m owns the gold codes from 101 + 10 * m, so the last map's block ends at 140, just before
// the first diamond.
constexpr int kGoldStride = 10;
constexpr int kFirstDiamond = 141;
constexpr int kLastDiamond = 144;
constexpr int kFirstBijou = 151;
constexpr int kLastBijou = 158;

// Each gem is listed for exactly two maps, so a gem code alone does not tell which map it comes
// from.
constexpr std::array<std::array<int, 4>, kLevelMapCount> kMapBijous = {
    {{151, 154, 155, 157}, {152, 153, 156, 158}, {151, 152, 156, 157}, {153, 154, 155, 158}}};

// The one gem of another map's kind that the tables hide: map 1, level 16.
constexpr int kStrayBijou = 154;
constexpr int kStrayBijouSlot = levelSlot(1, 16);

// The one row that holds an entry past its count.
constexpr int kExtraEntrySlot = levelSlot(1, 21);

// Takes two lookups: the code range gives value and weight, then the weight gives the size. Code
// 24 is offset 3 in the first row, so it has value 200, weight 40 and a 48 x 44 picture. The
// result is empty if either lookup fails.
std::optional<ItemKind> treasureKind(int code) {
    for (const Treasures& t : kTreasures) {
        if (code >= t.first && code < t.first + t.count) {
            const int weight = t.weights[code - t.first];
            for (const Size& s : kTreasureSizes) {
                if (s.weight == weight) {
                    return ItemKind{t.values[code - t.first], weight, kPlain, s.width, s.height};
                }
            }
        }
    }
    return std::nullopt;
}

// Tries one code range after another and falls back to the treasures, so an unused code, such as
// the 0 of an empty entry, gives an empty result. Code 113 is offset 2 in the second map's gold:
// value 200, weight 80, 64 x 56.
std::optional<ItemKind> kindOf(int code) {
    if (code >= kAnimalCodeBase && code < kAnimalCodeBase + 3 * kLevelMapCount) {
        const int kind = code - kAnimalCodeBase;
        // Three codes per map: the quotient picks the map and the remainder the kind. Offset 5
        // gives map 1 and remainder 2, which is that map's cart of 132 x 72.
        const AnimalFamily& f = kAnimalFamilies[kind / 3];
        switch (kind % 3) {
        case 0:
            return ItemKind{10, 40, kAnimal, f.walkerWidth, f.walkerHeight};
        case 1:
            // 610 is the plain walker's 10 plus the 600 of a diamond.
            return ItemKind{610, 40, kAnimalDiamond, f.walkerWidth, f.walkerHeight};
        default:
            return ItemKind{10, 60, kAnimalCart, f.cartWidth, f.cartHeight};
        }
    }
    if (code >= 1 && code <= static_cast<int>(kCommonGoods.size())) {
        return kCommonGoods[code - 1];
    }
    if (code >= kFirstDiamond && code <= kLastDiamond) {
        return ItemKind{600, 10, kDiamond, 34, 30};
    }
    if (code >= kFirstBijou && code <= kLastBijou) {
        return ItemKind{0, 10, kBijou, 34, 34};
    }
    for (int map = 0; map < kLevelMapCount; ++map) {
        const int first = kFirstGold + map * kGoldStride;
        if (code >= first && code < first + static_cast<int>(kGold.size())) {
            return kGold[code - first];
        }
    }
    return treasureKind(code);
}

// Common goods and diamonds belong to every map, the other groups to particular ones. This is
// looser than kindOf: 105 lies in the first map's gold block although no such gold exists, so a
// code has to pass both checks to be valid.
bool belongsToMap(int code, int map) {
    if (code >= kAnimalCodeBase) {
        return code >= kAnimalCodeBase + 3 * map && code < kAnimalCodeBase + 3 * map + 3;
    }
    if (code >= kFirstBijou && code <= kLastBijou) {
        const auto& own = kMapBijous[map];
        return std::find(own.begin(), own.end(), code) != own.end();
    }
    if (code >= kFirstGold && code < kFirstGold + kLevelMapCount * kGoldStride) {
        return (code - kFirstGold) / kGoldStride == map;
    }
    const Treasures& t = kTreasures[map];
    if (code >= t.first && code < t.first + t.count) {
        return true;
    }
    const bool common = code >= 1 && code <= static_cast<int>(kCommonGoods.size());
    const bool diamond = code >= kFirstDiamond && code <= kLastDiamond;
    return common || diamond;
}

// Run time per map, indexed by map; it is the whole budget that budgetedGold may spend.
constexpr std::array<float, kLevelMapCount> kLevelSeconds = {58, 54, 52, 50};

// The given rows hold more value than a run can bring in: they are the showpieces.
bool isShowpiece(int slot) {
    // These two slots need only their bare target in field value and are excused from the margin
    // of the time budget.
    return slot == levelSlot(1, 22) || slot == levelSlot(3, 5);
}

// Edges in window points with y growing upwards, so bottom is less than top.
struct Box {
    float left;
    float bottom;
    float right;
    float top;
};

// x and y are the centre of the picture, and box is the picture's full extent around it.
struct Placed {
    int code;
    ItemKind kind;
    float x; // window points
    float y;
    Box box;
};

// Reads only the counted entries, so the extra entry past one row's count never becomes an item.
std::vector<Placed> placedItems(int slot) {
    std::vector<Placed> items;
    for (int i = 0; i < levelItemCount[slot]; ++i) {
        const int code = levelItemTypes[slot][i];
        // An unknown code becomes a worthless item without size, which keeps indices in step with
        // the table row. EveryEntryBelongsToItsMap is the test that reports such a code.
        const ItemKind kind = kindOf(code).value_or(ItemKind{0, 0, kBarrier, 0, 0});
        // Scales from canvas units to window points before the picture size is applied, because
        // the sizes are already in window points.
        const float x = kWindowWidth * levelItemPositions[slot][i].x / kLevelCanvasWidth;
        const float y = kWindowHeight * levelItemPositions[slot][i].y / kLevelCanvasHeight;
        const Box box{x - kind.width / 2, y - kind.height / 2, x + kind.width / 2,
                      y + kind.height / 2};
        items.push_back({code, kind, x, y, box});
    }
    return items;
}

bool isAnimal(const Placed& p) {
    return p.code >= kAnimalCodeBase;
}

// A cart picks up diamonds and gems that its middle half passes over.
bool liesInACartPath(const std::vector<Placed>& items, const Placed& p) {
    // Only heights are compared, so a cart is taken to sweep the whole width of the field. A cart
    // 72 high and a gem 34 high conflict when their centres are less than 18 + 17 = 35 points
    // apart vertically.
    return std::any_of(items.begin(), items.end(), [&](const Placed& cart) {
        return cart.kind.category == kAnimalCart &&
               std::abs(p.y - cart.y) < cart.kind.height / 4 + p.kind.height / 2;
    });
}

// Rope length at which the claw first touches the box along the angle, if it ever does.
std::optional<float> ropeToBox(float degrees, const Box& b) {
    // Zero degrees points straight down and positive angles swing to the left, as both components
    // are negated.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = -std::sin(radians);
    const float dy = -std::cos(radians);
    float nearest = 0;
    float farthest = 1e9f;
    // For each axis, the range of rope lengths that lies between the two edges is worked out; the
    // claw touches the box where both ranges overlap. Straight down onto a box whose top is at
    // 200, the first touch is at 485.4 - 210.2 = 275.2.
    const std::array<std::array<float, 4>, 2> slabs = {{
        {kHookX, dx, b.left - kClawHalfWidth, b.right + kClawHalfWidth},
        {kHookY, dy, b.bottom - kClawHalfHeight, b.top + kClawHalfHeight},
    }};
    for (const auto& [origin, direction, low, high] : slabs) {
        // The rope runs parallel to these edges, as it does for x at zero degrees. Dividing would
        // blow up, and the answer depends only on whether the hook already lies between the edges.
        if (std::abs(direction) < 1e-6f) {
            if (origin <= low || origin >= high) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (low - origin) / direction;
        float t2 = (high - origin) / direction;
        // With a negative direction the higher edge is met first, so the two lengths have to be
        // put in order.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        nearest = std::max(nearest, t1);
        farthest = std::min(farthest, t2);
    }
    // The ranges do not meet, so the claw passes by. Since nearest starts at zero, a box lying
    // wholly behind the hook ends here too.
    if (nearest > farthest) {
        return std::nullopt;
    }
    return nearest;
}

// How far the shortest rope gets along the angle before it is fully out or leaves the window.
float ropeLimit(float degrees) {
    // Straight down the window's lower edge stops the rope at 485.4, short of its 560. At 45
    // degrees that edge is about 686 away and the side about 794, so the full 560 counts.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = -std::sin(radians);
    const float dy = -std::cos(radians);
    float limit = kShortestRope;
    if (dx < 0) {
        limit = std::min(limit, kHookX / -dx);
    }
    if (dx > 0) {
        limit = std::min(limit, (kWindowWidth - kHookX) / dx);
    }
    // Needs an angle strictly between -90 and 90 degrees, where dy is negative; the sweep in
    // reachableWithShortestRope stays within 89.5.
    return std::min(limit, kHookY / -dy);
}

// Some swing angle reaches the item with the shortest rope before any barrier stops the claw.
bool reachableWithShortestRope(const std::vector<Placed>& items, const Placed& target) {
    constexpr float kStep = 0.5f;
    constexpr float kSwing = 89.5f;
    // Steps of one half are exact in a float, so the sweep meets zero and both end angles without
    // drift: 359 angles in all.
    for (float a = -kSwing; a <= kSwing; a += kStep) {
        const std::optional<float> hit = ropeToBox(a, target.box);
        // A touch exactly at the limit counts as out of reach.
        if (!hit || *hit >= ropeLimit(a)) {
            continue;
        }
        // Only barriers shield a target, and only when met earlier at the same angle. Other goods
        // in the way are ignored, so this does not promise a free path.
        const bool shielded = std::any_of(items.begin(), items.end(), [&](const Placed& p) {
            if (p.kind.category != kBarrier) {
                return false;
            }
            const std::optional<float> barrier = ropeToBox(a, p.box);
            return barrier && *barrier < *hit;
        });
        if (!shielded) {
            return true;
        }
    }
    return false;
}

// Share of the empty hook's speed left when pulling a weight: 40 gives 0.75 and 250 gives about
// 0.17. It falls to zero at a weight of 400, and since budgetedGold divides by it, weights must
// stay below that.
float pullFactor(int weight) {
    return 300.0f / (static_cast<float>(weight) + 200.0f) - 0.5f;
}

// A time budget for one run: every item the shortest rope reaches costs the aim, the way out and
// the slower way back; the most gold per second goes first while the timer lasts. Items in the
// way are ignored, animals are caught where they cross below the hook after a wait.
int budgetedGold(int slot) {
    constexpr float kAimSeconds = 1.05f;
    constexpr float kAnimalWaitSeconds = 2.0f;
    struct Catch {
        int value;
        float seconds;
    };
    const std::vector<Placed> items = placedItems(slot);
    std::vector<Catch> catches;
    for (const Placed& p : items) {
        // Barriers, explosives and gems bring no gold, so they cost no time in the budget either.
        if (p.kind.value <= 0) {
            continue;
        }
        const bool cartable = p.kind.category == kDiamond || p.kind.category == kBijou;
        // A diamond on a cart's row may be gone before the hook gets there, so the estimate does
        // without it.
        if (cartable && liesInACartPath(items, p)) {
            continue;
        }
        float rope = 0;
        float wait = 0;
        // An animal walks, so its own x says nothing about the distance; only its height below the
        // hook counts. That length stays under the shortest rope for any animal inside the field,
        // so no reach check is needed.
        if (isAnimal(p)) {
            rope = kHookY - p.box.top + kClawHalfHeight;
            wait = kAnimalWaitSeconds;
        } else {
            // The point of the box closest to the hook: clamping keeps a hook coordinate that is
            // within the box's span and otherwise takes the nearer edge.
            const float nearestX = std::clamp(kHookX, p.box.left, p.box.right);
            const float nearestY = std::clamp(kHookY, p.box.bottom, p.box.top);
            rope = std::hypot(nearestX - kHookX, nearestY - kHookY);
            if (rope >= kShortestRope) {
                continue;
            }
        }
        // Out at full speed, back at the slowed one. With 256 points to travel, one way takes 2
        // seconds; a weight of 40 makes that 2 * (1 + 1 / 0.75), about 4.67, and aiming brings it
        // to about 5.72.
        const float travel = (rope - kSwingLength) / kEmptyHookSpeed;
        catches.push_back({p.kind.value, kAimSeconds + wait +
                                             travel * (1.0f + 1.0f / pullFactor(p.kind.weight))});
    }
    std::sort(catches.begin(), catches.end(), [](const Catch& a, const Catch& b) {
        return a.value / a.seconds > b.value / b.seconds;
    });
    float left = kLevelSeconds[slot / kLevelsPerMap];
    int gold = 0;
    // A catch that no longer fits is skipped without ending the loop, so a shorter one further
    // down can still use the remaining time. The greedy choice is not necessarily the best one.
    for (const Catch& c : catches) {
        if (c.seconds <= left) {
            left -= c.seconds;
            gold += c.value;
        }
    }
    return gold;
}

// Counts every item at full value, whether or not it can be reached or a cart would take it, so it
// is a ceiling for the field rather than an estimate of a run.
int fieldValue(int slot) {
    int total = 0;
    for (const Placed& p : placedItems(slot)) {
        total += p.kind.value;
    }
    return total;
}

// Positions are in canvas units, as in the tables, not in window points.
struct Entry {
    int code;
    float x;
    float y;
};

// Compares a stretch of the row starting at from, so a test can check the tail alone. Exact float
// comparison works because the expected positions are whole numbers.
void expectRow(int slot, int from, const std::vector<Entry>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int at = from + static_cast<int>(i);
        EXPECT_EQ(levelItemTypes[slot][at], expected[i].code) << "entry " << at;
        EXPECT_EQ(levelItemPositions[slot][at].x, expected[i].x) << "entry " << at;
        EXPECT_EQ(levelItemPositions[slot][at].y, expected[i].y) << "entry " << at;
    }
}

} // namespace

// Maps and levels count from zero. The cases include both showpieces, (1, 22) and (3, 5), whose
// targets also serve as limits in the value and budget tests.
TEST(LevelTablesTest, LevelTargetFormulaMatchesTheGameData) {
    struct Case {
        int map;
        int level;
        int target;
    };
    const Case cases[] = {{0, 0, 741}, {1, 22, 8887}, {3, 5, 13680}, {0, 22, 2795}, {2, 0, 808}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameData::levelTargetFor(c.map, c.level), c.target) << c.map << "/" << c.level;
    }
}

TEST(LevelTablesTest, ItemCountsPerLevel) {
    // One row per map. The row with the extra entry, map 1 level 21, is listed with 7: the extra
    // one is not counted.
    const std::array<std::array<int, kLevelsPerMap>, kLevelMapCount> counts = {{
        {9, 9, 9, 10, 9, 9, 8, 8, 8, 8, 10, 10, 10, 10, 11, 8, 9, 9, 8, 8, 7, 12, 16},
        {11, 12, 11, 11, 11, 10, 11, 10, 10, 10, 9, 9, 11, 9, 10, 8, 9, 8, 8, 8, 7, 7, 19},
        {8, 8, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 13},
        {9, 9, 8, 8, 10, 24, 11, 10, 11, 8, 12, 10, 10, 11, 13, 12, 10, 11, 13, 12, 13, 10, 12},
    }};
    for (int map = 0; map < kLevelMapCount; ++map) {
        for (int level = 0; level < kLevelsPerMap; ++level) {
            EXPECT_EQ(levelItemCount[levelSlot(map, level)], counts[map][level])
                << "map " << map << " level " << level;
        }
    }
}

TEST(LevelTablesTest, EveryEntryBelongsToItsMap) {
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        const int map = slot / kLevelsPerMap;
        for (int i = 0; i < levelItemCount[slot]; ++i) {
            const int code = levelItemTypes[slot][i];
            // The exception lifts only the ownership check, and only for this gem in this slot;
            // the code must still be a known item.
            const bool stray = slot == kStrayBijouSlot && code == kStrayBijou;
            EXPECT_TRUE(kindOf(code).has_value()) << "slot " << slot << " entry " << i;
            EXPECT_TRUE(belongsToMap(code, map) || stray)
                << "slot " << slot << " entry " << i << " code " << code;
        }
    }
}

TEST(LevelTablesTest, EntriesPastTheCountAreEmptySaveTheOneExtraEntry) {
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        int first = levelItemCount[slot];
        // The extra entry sits directly after the counted ones, at index 7. It must be an item of
        // its map, and the emptiness check then starts one place later.
        if (slot == kExtraEntrySlot) {
            const int extra = levelItemTypes[slot][first];
            EXPECT_TRUE(belongsToMap(extra, slot / kLevelsPerMap)) << "extra entry " << extra;
            ++first;
        }
        for (int i = first; i < kLevelItemCapacity; ++i) {
            EXPECT_EQ(levelItemTypes[slot][i], 0) << "slot " << slot << " entry " << i;
            EXPECT_EQ(levelItemPositions[slot][i].x, 0.0f) << "slot " << slot << " entry " << i;
            EXPECT_EQ(levelItemPositions[slot][i].y, 0.0f) << "slot " << slot << " entry " << i;
        }
    }
}

TEST(LevelTablesTest, FirstLevelIsTheGivenRow) {
    expectRow(levelSlot(0, 0), 0,
              {{1, 640, 189},
               {4, 135, 192},
               {22, 667, 383},
               {23, 836, 132},
               {24, 322, 356},
               {25, 497, 301},
               {27, 115, 447},
               {102, 861, 345},
               {104, 365, 113}});
}

TEST(LevelTablesTest, HeartOfDiamondsWithThreePigCarts) {
    const int slot = levelSlot(1, 22);
    // Starting from the canvas height lets the first diamond below it become the lowest so far;
    // the search ends at the tip of the heart.
    float lowestY = kLevelCanvasHeight;
    float lowestX = 0;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(levelItemTypes[slot][i], kFirstDiamond + i % 4) << "entry " << i;
        if (levelItemPositions[slot][i].y < lowestY) {
            lowestY = levelItemPositions[slot][i].y;
            lowestX = levelItemPositions[slot][i].x;
        }
    }
    EXPECT_EQ(lowestX, 476.0f);
    EXPECT_EQ(lowestY, 57.0f);
    // The carts follow the sixteen diamonds, which makes up the 19 entries counted for this level.
    expectRow(slot, 16, {{255, 886, 202}, {255, 875, 374}, {255, 870, 487}});
}

TEST(LevelTablesTest, FieldOfTwentyFourDiamondsSpreadOverTheField) {
    const int slot = levelSlot(3, 5);
    std::set<int> quarters;
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(levelItemTypes[slot][i], kFirstDiamond + i % 4) << "entry " << i;
        const LevelItemPosition& p = levelItemPositions[slot][i];
        // Numbers the four areas 0 to 3: 1 is added for the right half and 2 for the part above
        // the lower third. Four distinct numbers mean that no area is left without a diamond.
        quarters.insert((p.x < kLevelCanvasWidth / 2 ? 0 : 1) +
                        (p.y < kLevelCanvasHeight / 3 ? 0 : 2));
    }
    EXPECT_EQ(quarters.size(), 4u);
}

TEST(LevelTablesTest, ItemsLieInsideTheFieldBelowTheStationBand) {
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        for (const Placed& p : placedItems(slot)) {
            // Undoes the scaling of placedItems, because the limits for height and animal
            // positions are given in canvas units.
            const float canvasX = p.x * kLevelCanvasWidth / kWindowWidth;
            const float canvasY = p.y * kLevelCanvasHeight / kWindowHeight;
            EXPECT_LE(canvasY, kHighestRestingY) << "slot " << slot << " code " << p.code;
            EXPECT_GE(p.box.bottom, 0.0f) << "slot " << slot << " code " << p.code;
            EXPECT_LE(p.box.top, kStationBandBottom) << "slot " << slot << " code " << p.code;
            // Animals may stand partly or wholly outside the side edges, so only their centre is
            // limited; goods must show their whole width.
            if (isAnimal(p)) {
                EXPECT_GE(canvasX, kLowestAnimalX) << "slot " << slot << " code " << p.code;
                EXPECT_LE(canvasX, kHighestAnimalX) << "slot " << slot << " code " << p.code;
            } else {
                EXPECT_GE(p.box.left, 0.0f) << "slot " << slot << " code " << p.code;
                EXPECT_LE(p.box.right, kWindowWidth) << "slot " << slot << " code " << p.code;
            }
        }
    }
}

TEST(LevelTablesTest, GoodsDoNotOverlap) {
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        const std::vector<Placed> items = placedItems(slot);
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Box& a = items[i].box;
                const Box& b = items[j].box;
                // Animals move, so their starting boxes say nothing about lasting overlap.
                if (isAnimal(items[i]) || isAnimal(items[j])) {
                    continue;
                }
                // Boxes overlap only if they share more than one point both across and upwards.
                // With one right edge at 100 and the other left edge at 99.5, the pair still
                // passes.
                const bool overlap =
                    a.left + kOverlapTolerance < b.right && b.left + kOverlapTolerance < a.right &&
                    a.bottom + kOverlapTolerance < b.top && b.bottom + kOverlapTolerance < a.top;
                EXPECT_FALSE(overlap) << "slot " << slot << " entries " << i << " and " << j;
            }
        }
    }
}

TEST(LevelTablesTest, EachMapHidesItsFourGemsOnSeveralLevels) {
    for (int map = 0; map < kLevelMapCount; ++map) {
        for (int bijou : kMapBijous[map]) {
            int levels = 0;
            for (int level = 0; level < kLevelsPerMap; ++level) {
                const int slot = levelSlot(map, level);
                const auto* row = levelItemTypes[slot];
                // The search stops at the count, so a gem past it would not be seen. Each level
                // adds at most one, however often the gem occurs there.
                levels +=
                    std::find(row, row + levelItemCount[slot], bijou) != row + levelItemCount[slot];
            }
            EXPECT_GE(levels, 2) << "map " << map << " gem " << bijou;
        }
        for (int level = 0; level < kLevelsPerMap; ++level) {
            const int slot = levelSlot(map, level);
            const auto* row = levelItemTypes[slot];
            // Counts entries, not different gems. The stray gem is left out because it does not
            // belong to map 1.
            const auto own = std::count_if(row, row + levelItemCount[slot], [&](int code) {
                return belongsToMap(code, map) && code >= kFirstBijou && code <= kLastBijou;
            });
            EXPECT_LT(own, 4) << "map " << map << " level " << level;
        }
    }
    // The stray gem must really be there, otherwise the exception made for it elsewhere would
    // cover nothing.
    const auto* stray = levelItemTypes[kStrayBijouSlot];
    EXPECT_NE(std::find(stray, stray + levelItemCount[kStrayBijouSlot], kStrayBijou),
              stray + levelItemCount[kStrayBijouSlot]);
}

TEST(LevelTablesTest, GemsAreWithinTheShortestRopeAndSafeFromCarts) {
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        const std::vector<Placed> items = placedItems(slot);
        for (const Placed& p : items) {
            if (p.kind.category != kBijou) {
                continue;
            }
            // Reach takes barriers into account here, unlike in the time budget, which skips gems
            // altogether.
            EXPECT_TRUE(reachableWithShortestRope(items, p))
                << "slot " << slot << " gem " << p.code;
            EXPECT_FALSE(liesInACartPath(items, p)) << "slot " << slot << " gem " << p.code;
        }
    }
}

TEST(LevelTablesTest, FieldHoldsComfortablyMoreThanTheTarget) {
    constexpr float kMargin = 1.3f;
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        const int target = GameData::levelTargetFor(slot / kLevelsPerMap, slot % kLevelsPerMap);
        // The first level's target of 741 asks for at least 963.3; its nine items are worth 1235.
        const float needed = isShowpiece(slot) ? 1.0f : kMargin;
        EXPECT_GE(static_cast<float>(fieldValue(slot)), needed * static_cast<float>(target))
            << "slot " << slot;
    }
}

TEST(LevelTablesTest, TimeBudgetReachesTheTarget) {
    constexpr float kMargin = 1.1f;
    constexpr int kLevelsThatMustBeWon = 85;
    int won = 0;
    for (int slot = 0; slot < kLevelSlotCount; ++slot) {
        const int target = GameData::levelTargetFor(slot / kLevelsPerMap, slot % kLevelsPerMap);
        const int gold = budgetedGold(slot);
        // Showpieces still count towards the wins although they are excused from the margin below.
        won += gold >= target;
        if (!isShowpiece(slot)) {
            // For the first level the budget has to bring in at least 815.1 against a target of
            // 741.
            EXPECT_GE(static_cast<float>(gold), kMargin * static_cast<float>(target))
                << "slot " << slot;
        }
    }
    EXPECT_GE(won, kLevelsThatMustBeWon);
}
