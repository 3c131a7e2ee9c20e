// The sprite sheets a level run loads for its items and claws, and a maker for field items,
// for the item, hook, miner and level-run tests.
#pragma once

#include <string>

#include "engine/cache/SpriteFrameCache.h"

namespace itemtests {

inline constexpr int kMapCount = 4;

inline void loadItemSheets() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("res/comm_goods.plist");
    for (int map = 0; map < kMapCount; ++map) {
        cache->addSpriteFramesWithFile("res/map_goods_" + std::to_string(map) + ".plist");
    }
    cache->addSpriteFramesWithFile("res/cars.plist");
}

// A goods item or an animal of that index at (x, y), on no node yet.
template <class Item> Item* makeItem(int index, float x, float y) {
    Item* item = Item::create();
    item->setIndex(index);
    item->setPosition(x, y);
    return item;
}

} // namespace itemtests
