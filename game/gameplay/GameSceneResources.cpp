/*
 * Builds the load, remove and release lists of picture files for one level run. Each call
 * assembles them afresh from constant path tables, with a map index and a machine index choosing
 * the variable entries. Nothing is loaded or unloaded here: the lists are plain data for
 * SceneResources to act on.
 */
#include "game/gameplay/GameSceneResources.h"

#include "game/data/GameData.h"

#include <array>

namespace {

using Resource = SceneResources::Resource;

// The map tables are parallel, so one index picks matching files from each. A raised MAP_COUNT
// without new paths still compiles and leaves null pointers at the end, which the size check in
// listFor lets through.
constexpr std::array<const char*, GameData::MAP_COUNT> GOODS_SHEETS = {
    "res/map_goods_0.plist", "res/map_goods_1.plist", "res/map_goods_2.plist",
    "res/map_goods_3.plist"};
constexpr std::array<const char*, GameData::MAP_COUNT> GOODS_TEXTURES = {
    "res/map_goods_0.png", "res/map_goods_1.png", "res/map_goods_2.png", "res/map_goods_3.png"};
constexpr std::array<const char*, GameData::MAP_COUNT> BACKGROUNDS = {
    "imgs/map_bg_0.png", "imgs/map_bg_1.png", "imgs/map_bg_2.png", "imgs/map_bg_3.png"};
constexpr std::array<const char*, GameData::CAR_COUNT> ROPES = {
    "imgs/rope_0.png", "imgs/rope_1.png", "imgs/rope_2.png",
    "imgs/rope_3.png", "imgs/rope_4.png", "imgs/rope_5.png"};

constexpr const char* COMMON_GOODS_SHEET = "res/comm_goods.plist";
constexpr const char* HERO_SHEET = "res/hero.plist";
constexpr const char* GAME_SHEET = "res/game_scene.plist";
constexpr const char* CARS_SHEET = "res/cars.plist";
constexpr const char* COMMON_GOODS_TEXTURE = "res/comm_goods.png";
constexpr const char* HERO_TEXTURE = "res/hero.png";
constexpr const char* GAME_TEXTURE = "res/game_scene.png";
constexpr const char* CARS_TEXTURE = "res/cars.png";

} // namespace

// For map 2 and machine 5, load gets 7 entries (3 fixed sheets, 2 for the map, the cars sheet, 1
// rope), remove gets 12 and release 3.
SceneResources::List GameSceneResources::listFor(uint32_t mapIndex, uint32_t carIndex) {
    // The indices are unsigned, so an upper bound is enough. This one check also covers
    // GOODS_TEXTURES and BACKGROUNDS, which share the same size.
    const bool knownMap = mapIndex < GOODS_SHEETS.size();
    const bool knownCar = carIndex < ROPES.size();
    SceneResources::List list;
    list.load = {{Resource::SHEET, COMMON_GOODS_SHEET},
                 {Resource::SHEET, HERO_SHEET},
                 {Resource::SHEET, GAME_SHEET}};
    if (knownMap) {
        list.load.push_back({Resource::SHEET, GOODS_SHEETS[mapIndex]});
        list.load.push_back({Resource::IMAGE, BACKGROUNDS[mapIndex]});
    }
    list.load.push_back({Resource::SHEET, CARS_SHEET});
    if (knownCar) {
        list.load.push_back({Resource::IMAGE, ROPES[carIndex]});
    }

    // Removal names each sheet's .png as well as its .plist, though load names only the .plist. A
    // sheet added to load needs both entries here.
    list.remove = {{Resource::SHEET, COMMON_GOODS_SHEET}, {Resource::SHEET, HERO_SHEET},
                   {Resource::SHEET, GAME_SHEET},         {Resource::IMAGE, COMMON_GOODS_TEXTURE},
                   {Resource::IMAGE, HERO_TEXTURE},       {Resource::IMAGE, GAME_TEXTURE}};
    if (knownMap) {
        list.remove.push_back({Resource::SHEET, GOODS_SHEETS[mapIndex]});
        list.remove.push_back({Resource::IMAGE, GOODS_TEXTURES[mapIndex]});
        list.remove.push_back({Resource::IMAGE, BACKGROUNDS[mapIndex]});
    }
    list.remove.push_back({Resource::SHEET, CARS_SHEET});
    list.remove.push_back({Resource::IMAGE, CARS_TEXTURE});
    if (knownCar) {
        list.remove.push_back({Resource::IMAGE, ROPES[carIndex]});
    }
    // Nothing of a level run shows the common background, and only panels show the common
    // sheet, which load it back (SceneResources::loadCommonSheet).
    list.release = {{Resource::SHEET, SceneResources::COMMON_SHEET},
                    {Resource::IMAGE, SceneResources::COMMON_TEXTURE},
                    {Resource::IMAGE, SceneResources::COMMON_BACKGROUND}};
    return list;
}

// Reads the state at the moment of the call, so a later call can name different files.
SceneResources::List GameSceneResources::listForCurrentState() {
    const GameData* data = GameData::getInstance();
    return listFor(data->currentMap.getValue(), data->equippedCar.getValue());
}
