// ValuableThing: a catchable item that lies still on the field (gold, stones, treasures,
// diamonds, lucky bags, explosives, barriers and gems). Its value, weight, category and
// picture ("goods_<index>.png" from the loaded sheets) all follow from its goods index, so
// setIndex on a live item turns it into another kind at once. The goods tables below are
// indexed by goods index; an index that no item has holds -1 in all three. A lucky bag's
// worth is only drawn when a hook brings it in.
#pragma once

#include <cstdint>

#include "game/gameplay/ItemCatch.h"

inline constexpr int kGoodsIndexCount = 160;
inline constexpr std::int32_t kNoGoods = -1;

extern const std::int32_t goodsValue[kGoodsIndexCount];
extern const std::int32_t goodsWeight[kGoodsIndexCount];
extern const std::int32_t goodsCategory[kGoodsIndexCount];

class ValuableThing : public ItemCatch {
public:
    CREATE_FUNC(ValuableThing)

    // An index outside the tables is logged and gives the properties of an unused index.
    void setIndex(int index) override;

    // A lucky bag adds a draw of 0 to LUCKY_BAG_DRAWS - 1, and LUCK_BONUS more with luck.
    static constexpr std::int32_t LUCKY_BAG_DRAWS = 200;
    static constexpr std::int32_t LUCK_BONUS = 200;

    // What a lucky bag is worth when it arrives: its own value plus a random 0-199 drawn with
    // rand(), and 200 more with the run's luck.
    static std::int32_t luckyBagValue(std::int32_t bagValue, bool luckyOn);

protected:
    ValuableThing() = default;
};
