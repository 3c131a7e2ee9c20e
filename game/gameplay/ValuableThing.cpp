/*
 * Holds the goods tables and turns a goods index into an item's picture, value, weight and
 * category. setIndex copies the numbers into the item, so code that changes a live item's value,
 * as paying for a lucky bag does, leaves the tables untouched. The three tables are read at the
 * same index and have to be kept in step row by row.
 */
#include "game/gameplay/ValuableThing.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

// Rows of ten goods indices each; the comment gives the range of the row.
const std::int32_t goodsValue[kGoodsIndexCount] = {
    -1, 15,  0,   25,  20,  15,  10,  0,   0,   -1,  // 0-9
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 10-19
    -1, 40,  50,  100, 200, 300, 100, 200, -1,  -1,  // 20-29
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 30-39
    -1, 100, 50,  50,  100, 50,  50,  300, -1,  -1,  // 40-49
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 50-59
    -1, 20,  100, 100, 100, 20,  80,  50,  100, 150, // 60-69
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 70-79
    -1, 100, 50,  20,  200, 50,  100, 150, -1,  -1,  // 80-89
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 90-99
    -1, 300, 250, 200, 100, -1,  -1,  -1,  -1,  -1,  // 100-109
    -1, 300, 250, 200, 100, -1,  -1,  -1,  -1,  -1,  // 110-119
    -1, 300, 250, 200, 100, -1,  -1,  -1,  -1,  -1,  // 120-129
    -1, 300, 250, 200, 100, -1,  -1,  -1,  -1,  -1,  // 130-139
    -1, 600, 600, 600, 600, -1,  -1,  -1,  -1,  -1,  // 140-149
    -1, 0,   0,   0,   0,   0,   0,   0,   0,   -1,  // 150-159
};

// Player compares these with its limit of 100 to decide whether the miner strains. Stones 3 to 6
// weigh ten times their value, so stone 3 brings 25 for a weight of 250.
const std::int32_t goodsWeight[kGoodsIndexCount] = {
    -1, 40,  0,   250, 200, 150, 100, 0,   0,  -1, // 0-9
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, -1, // 10-19
    -1, 40,  40,  80,  40,  40,  40,  60,  -1, -1, // 20-29
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, -1, // 30-39
    -1, 60,  80,  40,  60,  60,  200, 120, -1, -1, // 40-49
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, -1, // 50-59
    -1, 40,  60,  60,  40,  40,  60,  100, 40, 60, // 60-69
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, -1, // 70-79
    -1, 60,  60,  80,  40,  60,  80,  100, -1, -1, // 80-89
    -1, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1, -1, // 90-99
    -1, 200, 120, 80,  60,  -1,  -1,  -1,  -1, -1, // 100-109
    -1, 200, 120, 80,  60,  -1,  -1,  -1,  -1, -1, // 110-119
    -1, 200, 120, 80,  60,  -1,  -1,  -1,  -1, -1, // 120-129
    -1, 200, 120, 80,  60,  -1,  -1,  -1,  -1, -1, // 130-139
    -1, 10,  10,  10,  10,  -1,  -1,  -1,  -1, -1, // 140-149
    -1, 10,  10,  10,  10,  10,  10,  10,  10, -1, // 150-159
};

// Plain numbers that must match ItemCategory, as Player switches on them. The gold rows from 101
// to 134 are 0, so a stone turned into gold stops being a stone.
const std::int32_t goodsCategory[kGoodsIndexCount] = {
    -1, 4,  2,  7,  7,  7,  7,  1,  1,  -1, // 0-9
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 10-19
    -1, 0,  0,  0,  0,  0,  0,  0,  -1, -1, // 20-29
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 30-39
    -1, 0,  0,  0,  0,  0,  0,  0,  -1, -1, // 40-49
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 50-59
    -1, 0,  0,  0,  0,  0,  0,  0,  0,  0,  // 60-69
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 70-79
    -1, 0,  0,  0,  0,  0,  0,  0,  -1, -1, // 80-89
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 90-99
    -1, 0,  0,  0,  0,  -1, -1, -1, -1, -1, // 100-109
    -1, 0,  0,  0,  0,  -1, -1, -1, -1, -1, // 110-119
    -1, 0,  0,  0,  0,  -1, -1, -1, -1, -1, // 120-129
    -1, 0,  0,  0,  0,  -1, -1, -1, -1, -1, // 130-139
    -1, 5,  5,  5,  5,  -1, -1, -1, -1, -1, // 140-149
    -1, 6,  6,  6,  6,  6,  6,  6,  6,  -1, // 150-159
};

namespace {

// Random fractions are rand() / 2^31.
constexpr double kRandomRange = 2147483648.0;

std::string goodsFrameName(int index) {
    return "goods_" + std::to_string(index) + ".png";
}

} // namespace

void ValuableThing::setIndex(int newIndex) {
    ItemCatch::setIndex(newIndex);
    // The base class has already stored the index, so after a bad one index keeps that number and
    // the picture stays, while the three properties become -1. An unused index inside the tables,
    // such as 12, ends with the same -1s but without a log line.
    if (newIndex < 0 || newIndex >= kGoodsIndexCount) {
        engine::log("ValuableThing: goods index %d is outside the goods tables", newIndex);
        value = kNoGoods;
        weight = kNoGoods;
        category = kNoGoods;
        return;
    }
    // A missing frame is counted by the frame cache and leaves the picture as it was.
    sprite->setSpriteFrame(goodsFrameName(newIndex));
    value = goodsValue[newIndex];
    weight = goodsWeight[newIndex];
    category = goodsCategory[newIndex];
}

std::int32_t ValuableThing::luckyBagValue(std::int32_t bagValue, bool luckyOn) {
    // The cast rounds down, so a fraction below 1 draws at most 199. With rand() at 2^30 the
    // fraction is 0.5 and the draw 100; a bag of value 15 is then worth 115, or 315 with luck.
    auto draw = static_cast<std::int32_t>(std::rand() / kRandomRange * LUCKY_BAG_DRAWS);
    if (luckyOn) {
        draw += LUCK_BONUS;
    }
    return draw + bagValue;
}
