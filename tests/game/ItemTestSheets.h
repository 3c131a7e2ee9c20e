// The sprite sheets a level run loads for its items and claws, for the item and hook tests.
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

} // namespace itemtests
