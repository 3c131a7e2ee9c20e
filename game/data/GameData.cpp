/*
 * Keeps the game state in memory and moves it to and from the settings store. Loading first
 * rejects damaged generations, then either writes a complete fresh save or reads each value
 * against an allowed range, so that later table lookups can rely on the indices. Saving writes the
 * same keys back and flushes once at the end. Numbers pass through the store as signed 32-bit
 * values, and the guarded fields are converted on the way in and out. The writer, the reader and
 * the key lists in SaveCheck must agree on key names and array sizes.
 */
#include "game/data/GameData.h"

#include "engine/platform/UserDefault.h"
#include "game/data/SaveCheck.h"
#include "game/data/SavedKeys.h"
#include "game/data/SavedValues.h"

#include <algorithm>
#include <string>

namespace {

constexpr bool DEFAULT_RESERVED_FLAG = false;
constexpr bool DEFAULT_SHOW_TEACH = true;

constexpr const char* MUSIC_GAME = "sounds/game_background.mp3";
constexpr const char* MUSIC_MENU = "sounds/menu_bg.mp3";

// Array elements are stored one per key, the index appended in decimal: index 12 adds "12" to the
// base.
std::string elementKey(const char* base, int index) {
    return base + std::to_string(index);
}

void writeNumber(const std::string& key, int32_t value) {
    SavedValues::writeNumber(key, value);
}

// Guarded values are reinterpreted as signed, so values of 2^31 and above are written as
// negative numbers.
void writeNumber(const std::string& key, const ZkEncryptData& value) {
    writeNumber(key, static_cast<int32_t>(value.getValue()));
}

// Undoes the signed cast made when writing: 3000000000 is stored as -1294967296 and becomes
// 3000000000 again here.
ZkEncryptData guarded(int32_t value) {
    return ZkEncryptData(static_cast<uint32_t>(value));
}

int32_t plain(const ZkEncryptData& value) {
    return static_cast<int32_t>(value.getValue());
}

// What the game itself can produce.
constexpr SavedValues::Range MONEY_RANGE = {0, static_cast<int32_t>(GameData::MONEY_LIMIT)};
// A target row one entry short would leave a level with a target of 0.
constexpr bool everyLevelHasATarget() {
    for (const auto& row : GameData::LEVEL_TARGET_BASE) {
        for (const int32_t target : row) {
            if (target <= 0) {
                return false;
            }
        }
    }
    return true;
}
static_assert(everyLevelHasATarget(), "every level needs its target");
// Now 110 slots for 4 * 23 = 92 levels. Reducing the slots below that, or adding maps or levels
// past it, stops the build.
static_assert(GameData::LEVEL_RECORD_COUNT >= GameData::MAP_COUNT * GameData::LEVELS_PER_MAP,
              "a best result for every level");

// From -1 for a locked map up to 23, one past the last level index.
constexpr SavedValues::Range PROGRESS_RANGE = {GameData::MAP_LOCKED, GameData::LEVELS_PER_MAP};
constexpr SavedValues::Range FLAG_RANGE = {0, 1};
constexpr SavedValues::Range COUNT_RANGE = {0, INT32_MAX};
constexpr SavedValues::Range ANY_NUMBER = {INT32_MIN, INT32_MAX};

// Turns a table size into its valid indices: 6 machines give 0..5.
constexpr SavedValues::Range indexRange(int count) {
    return {0, count - 1};
}

// For indices taken straight from guarded values; being unsigned, they need no check against zero.
bool isIndexBelow(uint32_t index, int count) {
    return index < static_cast<uint32_t>(count);
}

bool isIndexBelow(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

GameData* GameData::instance = nullptr;

// The pointer is set before readData() runs, so a call made during loading gets this same object
// instead of building a second one.
GameData* GameData::getInstance() {
    if (instance == nullptr) {
        instance = new GameData();
        instance->readData();
    }
    return instance;
}

// Does not save, so unsaved changes are lost. The next getInstance() builds a new object and loads
// again; pointers kept from before are then invalid.
void GameData::releaseInstance() {
    delete instance;
    instance = nullptr;
}

void GameData::setMusic(bool on, bool gameSceneShowing) {
    musicOn = on;
    playSoundBG(gameSceneShowing ? MUSIC_GAME : MUSIC_MENU);
}

// Stops at the first locked map after map 0, which itself is not tested, so the result is at least
// 0. Progress of {23, 4, -1, -1} gives map 1; with no locked map it is the last one.
int GameData::getCurrentMap() {
    for (int map = 1; map < MAP_COUNT; ++map) {
        if (mapProgress[map] < 0) {
            return map - 1;
        }
    }
    return MAP_COUNT - 1;
}

void GameData::gainGold(int amount) {
    // The sum is made in 64 bits so it cannot wrap before it is clamped: 200 gold with an amount
    // of -500 ends at 0, and 999999900 plus 500 ends at 999999999.
    const int64_t sum = static_cast<int64_t>(money.getValue()) + amount;
    money = ZkEncryptData(
        static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, static_cast<int64_t>(MONEY_LIMIT))));
}

void GameData::addMoney(int amount) {
    gainGold(amount);
    dataChanged();
}

int32_t GameData::levelTargetFor(int map, int level) {
    if (!isIndexBelow(map, MAP_COUNT) || !isIndexBelow(level, LEVELS_PER_MAP)) {
        return 0;
    }
    const float target =
        static_cast<float>(LEVEL_TARGET_BASE[map][level]) * LEVEL_TARGET_FACTOR[map];
    // The fraction is cut off, not rounded: map 0, level 2 has 1295 * 0.65 = 841.75, so the target
    // is 841.
    return static_cast<int32_t>(target);
}

void GameData::resetLevelData() {
    // currentLevel passes the last level once a map is finished; there is no target there.
    // Indices beyond the int range turn negative here, so they too fall outside the table.
    levelTarget = ZkEncryptData(static_cast<uint32_t>(levelTargetFor(
        static_cast<int>(currentMap.getValue()), static_cast<int>(currentLevel.getValue()))));
    // Run values belong to one level only; anything left here would carry over into the next.
    // Saved progress is not touched.
    for (ZkEncryptData& purse : runMoney) {
        purse = ZkEncryptData(0u);
    }
    holdCount = 0;
    powerRate = 1.0f;
    moneyRate = 1.0f;
    extraTime = ZkEncryptData(0u);
    luckyOn = false;
    fogOn = false;
}

// An index outside the chosen kind's table, or another type, changes nothing. Buying an owned
// machine again leaves it at 1, whereas each prop purchase adds one.
void GameData::buyItemByTypeAndIndex(StoreItemType type, int index) {
    if (type == STORE_ITEM_PROP && isIndexBelow(index, PROP_KIND_COUNT)) {
        propCounts[index] += 1u;
    } else if (type == STORE_ITEM_EQUIPMENT && isIndexBelow(index, CAR_COUNT)) {
        carOwned[index] = ZkEncryptData(1u);
    }
}

int GameData::getEquiptStateByIndex(int index) {
    // The bounds test must come first, because it keeps carOwned from being read outside the
    // array. An unknown machine therefore counts as not owned.
    if (!isIndexBelow(index, CAR_COUNT) || carOwned[index] == 0u) {
        return EQUIP_STATE_NOT_OWNED;
    }
    return equippedCar == static_cast<uint32_t>(index) ? EQUIP_STATE_EQUIPPED : EQUIP_STATE_OWNED;
}

// Ignoring a bad index keeps equippedCar usable as a table index. Ownership is not checked here,
// so callers have to do that.
void GameData::equiptWeaponByIndex(int index) {
    if (isIndexBelow(index, CAR_COUNT)) {
        equippedCar = ZkEncryptData(static_cast<uint32_t>(index));
    }
}

void GameData::saveData() {
    ZkGameData::saveData();
    storeGameValues();
    // Comes after both groups of values are stored, so that this flush covers them together.
    engine::UserDefault::getInstance()->flush();
}

void GameData::storeGameValues() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(SavedKeys::RESERVED_FLAG, reservedFlag);
    store->setBoolForKey(SavedKeys::SHOW_TEACH, showTeach);
    writeNumbers();
}

void GameData::readData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Each rejection loads the other generation or empties the store, so this ends.
    for (std::string problem = SaveCheck::damageIn(*store); !problem.empty();
         problem = SaveCheck::damageIn(*store)) {
        store->rejectLoadedGeneration(problem);
    }
    if (store->isEmpty()) {
        // The whole fresh state and its marker in one write: a first run cut short leaves
        // either no file or a whole one.
        storeMusicFlag();
        storeGameValues();
        // SaveCheck treats a non-empty store without this marker as damaged, so it has to go out
        // with the values.
        store->setBoolForKey(SavedKeys::SAVE_FILE_MARKER, true);
        store->flush();
        return;
    }
    // A new reader for this load, so that the replaced count tested at the end does not include an
    // earlier load.
    savedValues = SavedValues();
    ZkGameData::readData();
    reservedFlag = savedValues.readFlag(SavedKeys::RESERVED_FLAG, DEFAULT_RESERVED_FLAG);
    showTeach = savedValues.readFlag(SavedKeys::SHOW_TEACH, DEFAULT_SHOW_TEACH);
    // Supplies the declared defaults even when this object already holds other values, as on a
    // repeated load.
    const GameData fresh;
    readNumbers(fresh);
    // A file with values replaced must not become the intact generation; the next save
    // writes the repaired state to both.
    if (savedValues.getReplacedCount() == 0) {
        store->keepLoadedGeneration();
    }
}

void GameData::writeNumbers() {
    writeNumber(SavedKeys::MONEY, money);
    writeNumber(SavedKeys::EQUIPPED_CAR, equippedCar);
    writeNumber(SavedKeys::CURRENT_LEVEL, currentLevel);
    writeNumber(SavedKeys::CURRENT_MAP, currentMap);
    writeNumber(SavedKeys::GAME_MODE, gameMode);
    for (int map = 0; map < MAP_COUNT; ++map) {
        writeNumber(elementKey(SavedKeys::MAP_PROGRESS, map), mapProgress[map]);
    }
    // The row the loader will fill from these keys: an out-of-range map loads as map 0.
    const uint32_t map = currentMap.getValue();
    const auto& currentRow = mapBijous[isIndexBelow(map, MAP_COUNT) ? map : 0u];
    for (int kind = 0; kind < BIJOU_KIND_COUNT; ++kind) {
        writeNumber(elementKey(SavedKeys::CURRENT_BIJOUS, kind), currentRow[kind]);
    }
    for (int map = 0; map < MAP_COUNT; ++map) {
        for (int kind = 0; kind < BIJOU_KIND_COUNT; ++kind) {
            // Flattens map and kind into one index: map 2, kind 3 is 2 * 8 + 3 = 19. The reader
            // uses the same formula; changing BIJOU_KIND_COUNT would shift the keys of every map
            // after the first.
            writeNumber(elementKey(SavedKeys::ALL_BIJOUS, map * BIJOU_KIND_COUNT + kind),
                        mapBijous[map][kind]);
        }
    }
    for (int car = 0; car < CAR_COUNT; ++car) {
        writeNumber(elementKey(SavedKeys::CAR_OWNED, car), carOwned[car]);
    }
    for (int prop = 0; prop < PROP_KIND_COUNT; ++prop) {
        writeNumber(elementKey(SavedKeys::PROP_COUNTS, prop), propCounts[prop]);
    }
    for (int slot = 0; slot < LEVEL_RECORD_COUNT; ++slot) {
        writeNumber(elementKey(SavedKeys::LEVEL_RECORDS, slot), levelRecords[slot]);
    }
}

void GameData::readNumbers(const GameData& fresh) {
    SavedValues& values = savedValues;
    // Reads one guarded field: the default goes in as a signed number to match the range, and the
    // accepted result is wrapped again.
    const auto guardedIn = [&values](const std::string& key, SavedValues::Range range,
                                     const ZkEncryptData& fallback) {
        return guarded(values.readNumberIn(key, range, plain(fallback)));
    };
    money = guardedIn(SavedKeys::MONEY, MONEY_RANGE, fresh.money);
    // A damaged store must not steer later table lookups out of bounds.
    equippedCar = guardedIn(SavedKeys::EQUIPPED_CAR, indexRange(CAR_COUNT), fresh.equippedCar);
    currentLevel =
        guardedIn(SavedKeys::CURRENT_LEVEL, indexRange(LEVELS_PER_MAP), fresh.currentLevel);
    currentMap = guardedIn(SavedKeys::CURRENT_MAP, indexRange(MAP_COUNT), fresh.currentMap);
    gameMode =
        values.readNumberIn(SavedKeys::GAME_MODE, indexRange(GAME_MODE_COUNT), fresh.gameMode);
    for (int map = 0; map < MAP_COUNT; ++map) {
        mapProgress[map] = values.readNumberIn(elementKey(SavedKeys::MAP_PROGRESS, map),
                                               PROGRESS_RANGE, fresh.mapProgress[map]);
    }
    // The full rows first; the legacy keys then fill the current row, so a store written
    // before the full rows existed still restores it.
    for (int map = 0; map < MAP_COUNT; ++map) {
        for (int kind = 0; kind < BIJOU_KIND_COUNT; ++kind) {
            mapBijous[map][kind] =
                guardedIn(elementKey(SavedKeys::ALL_BIJOUS, map * BIJOU_KIND_COUNT + kind),
                          FLAG_RANGE, fresh.mapBijous[map][kind]);
        }
    }
    // Relies on currentMap having been range-checked above; reading it later than this would index
    // with an old value.
    auto& currentRow = mapBijous[currentMap.getValue()];
    for (int kind = 0; kind < BIJOU_KIND_COUNT; ++kind) {
        currentRow[kind] = guardedIn(elementKey(SavedKeys::CURRENT_BIJOUS, kind), FLAG_RANGE,
                                     fresh.mapBijous[currentMap.getValue()][kind]);
    }
    for (int car = 0; car < CAR_COUNT; ++car) {
        carOwned[car] =
            guardedIn(elementKey(SavedKeys::CAR_OWNED, car), FLAG_RANGE, fresh.carOwned[car]);
    }
    for (int prop = 0; prop < PROP_KIND_COUNT; ++prop) {
        propCounts[prop] = guardedIn(elementKey(SavedKeys::PROP_COUNTS, prop), COUNT_RANGE,
                                     fresh.propCounts[prop]);
    }
    for (int slot = 0; slot < LEVEL_RECORD_COUNT; ++slot) {
        // No range applies, because large unsigned results are stored as negative numbers and must
        // survive the round trip.
        levelRecords[slot] = guardedIn(elementKey(SavedKeys::LEVEL_RECORDS, slot), ANY_NUMBER,
                                       fresh.levelRecords[slot]);
    }
}
