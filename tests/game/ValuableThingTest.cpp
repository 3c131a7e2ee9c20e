/*
 * Checks the goods tables and the items built from them. An expected row for each listed index is
 * compared first with the raw value, weight and category tables, then with the fields of an item
 * after setIndex(). Further tests cover pictures, reuse of a live item, indices beyond the tables
 * and a missing picture. The last two cover the random value of a lucky bag, by its range over
 * many draws and by its exact formula for a known seed.
 */
#include "game/gameplay/ValuableThing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ItemTestSheets.h"
#include "support/EngineTest.h"

namespace {

// One expected row: the index to look up and the three table entries it must have. A row of -1
// stands for an index without goods.
struct GoodsCase {
    int index;
    int value;
    int weight;
    int category;
};

// Every entry of every range, with the indices just outside them.
const GoodsCase kGoodsCases[] = {
    {0, -1, -1, -1},
    {1, 15, 40, ITEM_LUCKY_BAG},
    {2, 0, 0, ITEM_EXPLOSIVE},
    {3, 25, 250, ITEM_STONE},
    {4, 20, 200, ITEM_STONE},
    {5, 15, 150, ITEM_STONE},
    {6, 10, 100, ITEM_STONE},
    {7, 0, 0, ITEM_BARRIER},
    {8, 0, 0, ITEM_BARRIER},
    {9, -1, -1, -1},
    {21, 40, 40, ITEM_PLAIN},
    {22, 50, 40, ITEM_PLAIN},
    {23, 100, 80, ITEM_PLAIN},
    {24, 200, 40, ITEM_PLAIN},
    {25, 300, 40, ITEM_PLAIN},
    {26, 100, 40, ITEM_PLAIN},
    {27, 200, 60, ITEM_PLAIN},
    {28, -1, -1, -1},
    {41, 100, 60, ITEM_PLAIN},
    {42, 50, 80, ITEM_PLAIN},
    {43, 50, 40, ITEM_PLAIN},
    {44, 100, 60, ITEM_PLAIN},
    {45, 50, 60, ITEM_PLAIN},
    {46, 50, 200, ITEM_PLAIN},
    {47, 300, 120, ITEM_PLAIN},
    {61, 20, 40, ITEM_PLAIN},
    {62, 100, 60, ITEM_PLAIN},
    {63, 100, 60, ITEM_PLAIN},
    {64, 100, 40, ITEM_PLAIN},
    {65, 20, 40, ITEM_PLAIN},
    {66, 80, 60, ITEM_PLAIN},
    {67, 50, 100, ITEM_PLAIN},
    {68, 100, 40, ITEM_PLAIN},
    {69, 150, 60, ITEM_PLAIN},
    {70, -1, -1, -1},
    {81, 100, 60, ITEM_PLAIN},
    {82, 50, 60, ITEM_PLAIN},
    {83, 20, 80, ITEM_PLAIN},
    {84, 200, 40, ITEM_PLAIN},
    {85, 50, 60, ITEM_PLAIN},
    {86, 100, 80, ITEM_PLAIN},
    {87, 150, 100, ITEM_PLAIN},
    {88, -1, -1, -1},
    {101, 300, 200, ITEM_PLAIN},
    {102, 250, 120, ITEM_PLAIN},
    {103, 200, 80, ITEM_PLAIN},
    {104, 100, 60, ITEM_PLAIN},
    {105, -1, -1, -1},
    {111, 300, 200, ITEM_PLAIN},
    {112, 250, 120, ITEM_PLAIN},
    {113, 200, 80, ITEM_PLAIN},
    {114, 100, 60, ITEM_PLAIN},
    {121, 300, 200, ITEM_PLAIN},
    {122, 250, 120, ITEM_PLAIN},
    {123, 200, 80, ITEM_PLAIN},
    {124, 100, 60, ITEM_PLAIN},
    {131, 300, 200, ITEM_PLAIN},
    {132, 250, 120, ITEM_PLAIN},
    {133, 200, 80, ITEM_PLAIN},
    {134, 100, 60, ITEM_PLAIN},
    {141, 600, 10, ITEM_DIAMOND},
    {142, 600, 10, ITEM_DIAMOND},
    {143, 600, 10, ITEM_DIAMOND},
    {144, 600, 10, ITEM_DIAMOND},
    {150, -1, -1, -1},
    {151, 0, 10, ITEM_BIJOU},
    {152, 0, 10, ITEM_BIJOU},
    {153, 0, 10, ITEM_BIJOU},
    {154, 0, 10, ITEM_BIJOU},
    {155, 0, 10, ITEM_BIJOU},
    {156, 0, 10, ITEM_BIJOU},
    {157, 0, 10, ITEM_BIJOU},
    {158, 0, 10, ITEM_BIJOU},
    {159, -1, -1, -1},
};

// The item sheets are loaded before each test because setIndex() also picks the picture, and a
// frame that is not found raises the missing resource count.
class ValuableThingTest : public testsupport::EngineTest {
protected:
    void SetUp() override { itemtests::loadItemSheets(); }
};

TEST_F(ValuableThingTest, TakesItsPropertiesFromTheGoodsTables) {
    // No index outside the cases has goods.
    const auto listed = std::count_if(std::begin(kGoodsCases), std::end(kGoodsCases),
                                      [](const GoodsCase& c) { return c.category != kNoGoods; });
    // The rows name 66 indices with goods, and the loop below confirms them one by one. If the
    // tables also hold exactly 66, none is left over for an unlisted index. This works only while
    // no index appears twice in the rows.
    EXPECT_EQ(std::count_if(std::begin(goodsCategory), std::end(goodsCategory),
                            [](std::int32_t category) { return category != kNoGoods; }),
              listed);
    for (const GoodsCase& c : kGoodsCases) {
        SCOPED_TRACE("goods " + std::to_string(c.index));
        EXPECT_EQ(goodsValue[c.index], c.value);
        EXPECT_EQ(goodsWeight[c.index], c.weight);
        EXPECT_EQ(goodsCategory[c.index], c.category);
        // An index without goods has only its table entries checked here; no item is made for it.
        if (c.category == kNoGoods) {
            continue;
        }
        ValuableThing* thing = ValuableThing::create();
        thing->setIndex(c.index);
        EXPECT_EQ(thing->index, c.index);
        EXPECT_EQ(thing->value, c.value);
        EXPECT_EQ(thing->weight, c.weight);
        EXPECT_EQ(thing->category, c.category);
    }
}

TEST_F(ValuableThingTest, EveryPlacedIndexHasAPicture) {
    for (int index = 0; index < kGoodsIndexCount; ++index) {
        if (goodsCategory[index] == kNoGoods) {
            // An unused index must be empty in all three tables at once, so a value or weight left
            // behind without a category fails here.
            EXPECT_EQ(goodsValue[index], kNoGoods) << index;
            EXPECT_EQ(goodsWeight[index], kNoGoods) << index;
            continue;
        }
        ValuableThing* thing = ValuableThing::create();
        thing->setIndex(index);
        const engine::Size size = thing->getSpriteContentSize();
        EXPECT_GT(size.width, 0.0f) << index;
        EXPECT_GT(size.height, 0.0f) << index;
    }
    // Checked once after the loop, so one picture missing anywhere in the tables fails the test
    // even if the sizes looked right.
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// Goes from index 3 (value 25, weight 250, stone) to 101 (value 300, weight 200, plain), so a
// field left over from the first call would show. The picture must change too, which is checked by
// size and by the frame displayed.
TEST_F(ValuableThingTest, SetIndexAgainTurnsALiveItemIntoAnotherKind) {
    ValuableThing* thing = ValuableThing::create();
    thing->setIndex(3);
    const engine::Size stone = thing->getSpriteContentSize();
    thing->setIndex(101);
    EXPECT_EQ(thing->index, 101);
    EXPECT_EQ(thing->value, 300);
    EXPECT_EQ(thing->weight, 200);
    EXPECT_EQ(thing->category, ITEM_PLAIN);
    EXPECT_NE(thing->getSpriteContentSize(), stone);
    EXPECT_TRUE(thing->getSprite()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("goods_101.png")));
}

TEST_F(ValuableThingTest, AnIndexOutsideTheTablesIsHarmless) {
    // Covers one below the first index, the first one past the end, and one far beyond. The item
    // keeps the index it was given but gets kNoGoods for its properties and an empty picture size.
    for (int index : {-1, kGoodsIndexCount, 1000}) {
        ValuableThing* thing = ValuableThing::create();
        thing->setIndex(index);
        EXPECT_EQ(thing->index, index);
        EXPECT_EQ(thing->value, kNoGoods);
        EXPECT_EQ(thing->weight, kNoGoods);
        EXPECT_EQ(thing->category, kNoGoods);
        EXPECT_EQ(thing->getSpriteContentSize(), engine::Size());
    }
}

TEST_F(ValuableThingTest, AMissingPictureIsCountedAndLeavesTheSpriteEmpty) {
    // Takes away the sheet with the picture while the tables stay as they are. Index 141 must
    // still be worth 600, the item must keep its one child, and the failed lookup must count once.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/comm_goods.plist");
    ValuableThing* thing = ValuableThing::create();
    thing->setIndex(141);
    EXPECT_EQ(thing->value, 600);
    EXPECT_EQ(thing->getSpriteContentSize(), engine::Size());
    EXPECT_EQ(thing->getChildrenCount(), 1u);
    EXPECT_EQ(engine.missingResourceCount(), 1);
}

// Luck moves both ends of the range up by 200 and leaves its width of 200 possible values
// unchanged.
struct LuckyCase {
    bool luckyOn;
    int lowest;
    int highest;
};

TEST_F(ValuableThingTest, LuckyBagValueSpansItsRange) {
    // With 200 possible values, 4000 draws give about 20 for each, so coming within two of both
    // ends is practically certain.
    constexpr int kDraws = 4000;
    // Within a couple of the ends after this many draws.
    constexpr int kSlack = 2;
    for (const LuckyCase& c : {LuckyCase{false, 15, 214}, LuckyCase{true, 215, 414}}) {
        SCOPED_TRACE(c.luckyOn ? "with luck" : "without luck");
        // A fixed seed makes the draws the same on each run, so the result does not vary by
        // chance.
        std::srand(5);
        // The extremes start at the opposite ends, so draws within the range can only pull them
        // apart towards their true places.
        int lowest = c.highest;
        int highest = c.lowest;
        for (int i = 0; i < kDraws; ++i) {
            const int value = ValuableThing::luckyBagValue(goodsValue[1], c.luckyOn);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_GE(lowest, c.lowest);
        EXPECT_LE(lowest, c.lowest + kSlack);
        EXPECT_LE(highest, c.highest);
        EXPECT_GE(highest, c.highest - kSlack);
    }
}

TEST_F(ValuableThingTest, LuckyBagDrawIsATruncatedFractionOfRand) {
    for (unsigned int seed : {1u, 2u, 99u}) {
        // Seeding twice with the same number lets the test see the very rand() result that
        // luckyBagValue() will draw next.
        std::srand(seed);
        const int r = std::rand();
        std::srand(seed);
        // The divisor is 2 to the power 31, so with a 31-bit rand() the fraction stays below 1. A
        // draw of 1073741824 gives 0.5, then 100, and a value of 115. Truncation caps the addition
        // at 199, which makes 214 the highest value.
        EXPECT_EQ(ValuableThing::luckyBagValue(15, false),
                  15 + static_cast<int>(r / 2147483648.0 * 200))
            << seed;
    }
}

} // namespace
