/*
 * Picks the background from a table indexed by map number and centres it on the window; a map
 * number outside the table is logged and still yields a layer.
 */
#include "game/gameplay/GameBackgroundLayer.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"

namespace {

constexpr std::array<const char*, GameData::MAP_COUNT> BACKGROUND_FILES = {
    "imgs/map_bg_0.png", "imgs/map_bg_1.png", "imgs/map_bg_2.png", "imgs/map_bg_3.png"};

} // namespace

const char* GameBackgroundLayer::backgroundFileForMap(unsigned int map) {
    // The index is unsigned, so this one upper bound also turns away a wrapped negative map
    // number.
    return map < BACKGROUND_FILES.size() ? BACKGROUND_FILES[map] : nullptr;
}

bool GameBackgroundLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const unsigned int map = GameData::getInstance()->currentMap.getValue();
    const char* file = backgroundFileForMap(map);
    if (file == nullptr) {
        engine::log("GameBackgroundLayer: no background for map %u", map);
        // An empty sprite stands in for the missing picture, so getSprite() is not null once
        // init() has succeeded.
        sprite = engine::Sprite::create();
    } else {
        sprite = engine::Sprite::create(file);
    }
    if (sprite == nullptr) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    sprite->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(sprite);
    return true;
}
