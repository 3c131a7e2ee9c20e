// GameData: the one process-wide game state. It holds the saved progress (gold, machines
// owned and equipped, prop counts, per-map progress and gems, per-level best results, the
// chosen map, level and mode, the tutorial flag) and the working values of the level run in
// progress. Every screen reads and changes its fields directly. The first getInstance()
// builds it with the defaults below and loads the settings store at once; saveData() writes
// it back (the moments are chosen by the callers).
#pragma once

#include "game/data/LevelCount.h"
#include "game/data/ZkEncryptData.h"
#include "game/data/ZkGameData.h"

#include <array>
#include <cstdint>

enum StoreItemType {
    STORE_ITEM_PROP = 0,
    STORE_ITEM_EQUIPMENT = 1,
};

enum GameModeType {
    GAME_MODE_SINGLE = 0,
    GAME_MODE_DOUBLE_COOP = 1,
    GAME_MODE_DOUBLE_PK = 2,
};

// Results of GameData::getEquiptStateByIndex.
enum EquipStateType {
    EQUIP_STATE_EQUIPPED = 0,
    EQUIP_STATE_OWNED = 1,
    EQUIP_STATE_NOT_OWNED = 2,
};

class GameData : public ZkGameData {
public:
    static constexpr int MAP_COUNT = kLevelMapCount;
    static constexpr int LEVELS_PER_MAP = kLevelsPerMap;
    static constexpr int CAR_COUNT = 6;
    static constexpr int PROP_KIND_COUNT = 5;
    static constexpr int BIJOU_KIND_COUNT = 8;
    static constexpr int LEVEL_RECORD_COUNT = 110;
    static constexpr int RUN_PURSE_COUNT = 2;
    static constexpr int GAME_MODE_COUNT = 3;
    static constexpr int32_t MAP_LOCKED = -1;
    // The most gold a player can hold; gains beyond it are dropped.
    static constexpr uint32_t MONEY_LIMIT = 999'999'999u;

    // Base gold target of every level, and the per-map factor it is scaled by (also the
    // results panel's bonus divisor).
    static constexpr int32_t LEVEL_TARGET_BASE[MAP_COUNT][LEVELS_PER_MAP] = {
        {1140, 1020, 1295, 1425, 1000, 1200, 1120, 1090, 1225, 925,  2160, 1004,
         1385, 990,  1600, 1255, 3400, 1185, 1530, 1280, 1815, 2000, 4300},
        {980,  1285, 1165, 804, 1305, 1265, 1040, 1025, 875,  1025, 3050, 1025,
         1315, 1275, 1275, 960, 1130, 1015, 1030, 1080, 1450, 600,  12697},
        {1010, 1400, 1165, 1045, 1090, 1250, 1235, 1485, 1455, 1675, 1590, 1355,
         1185, 1450, 1250, 1260, 1425, 1935, 1560, 1675, 1540, 1585, 1435},
        {980,  1060, 815,  820,  1535, 15200, 1250, 1100, 1580, 820,  1700, 1200,
         1100, 1425, 1650, 1710, 1330, 1410,  1610, 1230, 1530, 1160, 1500},
    };
    static constexpr float LEVEL_TARGET_FACTOR[MAP_COUNT] = {0.65f, 0.7f, 0.8f, 0.9f};

    static GameData* getInstance();
    static void releaseInstance();

    // The gold target of a level, computed in single precision; 0 outside the table.
    static int32_t levelTargetFor(int map, int level);

    // Sets musicOn and restarts (or stops) the music of the screen showing: the game music
    // when a game scene is showing, else the menu music. Neither saves nor notifies.
    void setMusic(bool on, bool gameSceneShowing);
    // The index of the last unlocked map.
    int getCurrentMap();
    // Adds to the gold, held within 0..MONEY_LIMIT; neither saves nor notifies.
    void gainGold(int amount);
    // gainGold, then notifies the listeners.
    void addMoney(int amount);
    // Prepares the run values for a level run on currentMap / currentLevel.
    void resetLevelData();
    // A prop's count + 1, or a machine marked owned. Takes no gold, neither saves nor notifies.
    void buyItemByTypeAndIndex(StoreItemType type, int index);
    // An EquipStateType value for the machine.
    int getEquiptStateByIndex(int index);
    void equiptWeaponByIndex(int index);

    void saveData() override;
    void readData() override;

    // Saved progress.
    std::array<int32_t, MAP_COUNT> mapProgress = {0, MAP_LOCKED, MAP_LOCKED, MAP_LOCKED};
    ZkEncryptData money = 200u;
    std::array<std::array<ZkEncryptData, BIJOU_KIND_COUNT>, MAP_COUNT> mapBijous{};
    std::array<ZkEncryptData, CAR_COUNT> carOwned = {1u, 0u, 0u, 0u, 0u, 0u};
    std::array<ZkEncryptData, PROP_KIND_COUNT> propCounts = {4u, 4u, 4u, 4u, 4u};
    std::array<ZkEncryptData, LEVEL_RECORD_COUNT> levelRecords{};
    ZkEncryptData equippedCar;
    ZkEncryptData currentMap;
    int32_t gameMode = GAME_MODE_SINGLE;
    ZkEncryptData currentLevel;
    bool showTeach = true;

    // The level run in progress; never saved.
    ZkEncryptData levelTarget;
    std::array<ZkEncryptData, RUN_PURSE_COUNT> runMoney{};
    ZkEncryptData extraTime;
    int32_t holdCount = 0;
    float powerRate = 1.0f;
    float moneyRate = 1.0f;
    bool luckyOn = false;
    bool fogOn = false;

    // Saved and loaded; nothing else reads or sets it.
    bool reservedFlag = false;

private:
    GameData() = default;
    ~GameData() override = default;

    // Puts every field this class saves into the store, without flushing.
    void storeGameValues();
    void writeNumbers();
    // Reads every number; out-of-range values take the defaults of `fresh`.
    void readNumbers(const GameData& fresh);

    static GameData* instance;
};
