/*
 * A level run started directly borrows the shared GameData: the shortcut writes the chosen map,
 * level, mode and perhaps a machine into it, and the player's own values must survive any save
 * made meanwhile. The tests set up a known player state, call lend, change the data as play would,
 * then call putBack as before a save and lendAgain as after it. Snapshots of the fields concerned
 * are compared at each stage, so both the saved state and the continuing run are checked.
 */
#include "host/LevelShortcut.h"

#include "game/data/GameData.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using host::LevelChoice;
using host::LevelPlay;
using host::LevelShortcut;

// It differs from machine 2, which the player has equipped, so a lent machine left behind after
// putBack shows up in the snapshot.
constexpr unsigned kLentMachine = 5;
// This is the furthest level index reached on map 0. The cases lie around it: starting at 4 can
// extend the progress, starting at 10 must not.
constexpr int32_t kOwnProgress = 4;
constexpr uint32_t kOwnGold = 500;

// The fields a save writes that the shortcut may touch, plus the gold it must not.
struct Saved {
    uint32_t map;
    uint32_t level;
    int mode;
    uint32_t car;
    uint32_t lentMachineOwned;
    int32_t firstMapProgress;
    int32_t secondMapProgress;
    uint32_t gold;

    // The defaulted comparison covers each field, so a field added to this struct is compared too,
    // but readSaved and the expected values must then supply it.
    bool operator==(const Saved&) const = default;
};

// With this operator a failed comparison prints named values instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Saved& s) {
    return out << "map " << s.map << " level " << s.level << " mode " << s.mode << " car " << s.car
               << " owned " << s.lentMachineOwned << " progress " << s.firstMapProgress << "/"
               << s.secondMapProgress << " gold " << s.gold;
}

Saved readSaved(const GameData& data) {
    // The values are matched to the fields of Saved by position, so the order here must follow the
    // declaration.
    return {data.currentMap.getValue(),  data.currentLevel.getValue(), data.gameMode,
            data.equippedCar.getValue(), data.carOwned[kLentMachine],  data.mapProgress[0],
            data.mapProgress[1],         data.money.getValue()};
}

struct Choice {
    LevelChoice place;
    LevelPlay play;
};

// An empty machine means that none is lent and the player's equipped one stays in use.
Choice choice(unsigned map, unsigned level, int mode, std::optional<unsigned> machine) {
    Choice c;
    c.place.map = map;
    c.place.level = level;
    c.play.mode = mode;
    c.play.machine = machine;
    return c;
}

class LevelShortcutTest : public testsupport::EngineTest {
protected:
    // GameData is a shared instance that outlives a single test, so it is released before and
    // after each one to keep their states apart.
    void SetUp() override { GameData::releaseInstance(); }
    void TearDown() override {
        GameData::releaseInstance();
        EngineTest::TearDown();
    }

    // The player's own state: map 0 reached up to index 4, map 1 locked, machine 2 equipped.
    static GameData& ownState(bool ownsLentMachine) {
        // Each field that readSaved reads is written here, so the cases of one test can reuse the
        // same instance without inheriting values from the case before.
        GameData& data = *GameData::getInstance();
        data.currentMap = ZkEncryptData(0u);
        data.currentLevel = ZkEncryptData(2u);
        data.gameMode = GAME_MODE_DOUBLE_COOP;
        data.carOwned[2] = ZkEncryptData(1u);
        data.carOwned[kLentMachine] = ZkEncryptData(ownsLentMachine ? 1u : 0u);
        data.equippedCar = ZkEncryptData(2u);
        data.mapProgress[0] = kOwnProgress;
        data.mapProgress[1] = GameData::MAP_LOCKED;
        data.money = ZkEncryptData(kOwnGold);
        return data;
    }
};

TEST_F(LevelShortcutTest, ASaveKeepsWhatTheRunEarnedAndNothingItWasLent) {
    // Stands in for finishing a level. The level goes up by one, and the map's progress is raised
    // to it only if the map is unlocked and the new level is further. From level 4 with progress
    // 4, both become 5.
    const auto passLevel = [](GameData& d) {
        d.currentLevel += 1u;
        const auto reached = static_cast<int32_t>(d.currentLevel.getValue());
        const uint32_t map = d.currentMap.getValue();
        if (d.mapProgress[map] != GameData::MAP_LOCKED && d.mapProgress[map] < reached) {
            d.mapProgress[map] = reached;
        }
    };
    // This is what ownState writes when the lent machine is not owned, and so what a save must
    // hold when the run earned nothing that counts.
    const Saved own = {0,       2, GAME_MODE_DOUBLE_COOP, 2, 0, kOwnProgress, GameData::MAP_LOCKED,
                       kOwnGold};
    // The rows separate lent values from changed ones. A mode or machine still as lent goes back
    // to the player's own, but one changed during play is kept: machine 5 is lent, and the save
    // holds 2 if nothing happens but 0 if the store equips machine 0. Gold is simply carried over,
    // 500 + 120 here.
    const struct {
        const char* name;
        bool ownsLentMachine;
        Choice choice;
        std::function<void(GameData&)> play;
        Saved expected;
    } cases[] = {
        {"an idle run leaves the player's own state", false,
         choice(0, 3, GAME_MODE_DOUBLE_PK, kLentMachine), [](GameData&) {}, own},
        {"gold earned is kept",
         false,
         choice(0, 3, GAME_MODE_SINGLE, kLentMachine),
         [](GameData& d) { d.addMoney(120); },
         {0, 2, GAME_MODE_DOUBLE_COOP, 2, 0, kOwnProgress, GameData::MAP_LOCKED, kOwnGold + 120}},
        {"passing the furthest level reached records it, as from the level grid",
         false,
         choice(0, kOwnProgress, GAME_MODE_SINGLE, std::nullopt),
         passLevel,
         {0, kOwnProgress + 1, GAME_MODE_DOUBLE_COOP, 2, 0, kOwnProgress + 1, GameData::MAP_LOCKED,
          kOwnGold}},
        {"passing a level not yet reached unlocks nothing", false,
         choice(0, 10, GAME_MODE_SINGLE, std::nullopt), passLevel, own},
        {"a locked map stays locked and is not made current", false,
         choice(1, 0, GAME_MODE_SINGLE, std::nullopt), passLevel, own},
        {"a machine equipped in the store during the run stays equipped",
         false,
         choice(0, 1, GAME_MODE_SINGLE, kLentMachine),
         [](GameData& d) { d.equippedCar = ZkEncryptData(0u); },
         {0, 2, GAME_MODE_DOUBLE_COOP, 0, 0, kOwnProgress, GameData::MAP_LOCKED, kOwnGold}},
        {"a machine the player owns stays owned",
         true,
         choice(0, 1, GAME_MODE_SINGLE, kLentMachine),
         [](GameData&) {},
         {0, 2, GAME_MODE_DOUBLE_COOP, 2, 1, kOwnProgress, GameData::MAP_LOCKED, kOwnGold}},
        {"a mode chosen during the run stays chosen",
         false,
         choice(0, 1, GAME_MODE_DOUBLE_PK, std::nullopt),
         [](GameData& d) { d.gameMode = GAME_MODE_SINGLE; },
         {0, 2, GAME_MODE_SINGLE, 2, 0, kOwnProgress, GameData::MAP_LOCKED, kOwnGold}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData& data = ownState(c.ownsLentMachine);
        LevelShortcut shortcut(c.choice.place, c.choice.play);
        shortcut.lend(data);
        EXPECT_EQ(data.currentMap.getValue(), c.choice.place.map);
        EXPECT_EQ(data.currentLevel.getValue(), c.choice.place.level);
        EXPECT_EQ(data.gameMode, c.choice.play.mode);
        if (c.choice.play.machine) {
            EXPECT_EQ(data.equippedCar.getValue(), *c.choice.play.machine);
            // Equipping by index alone is not enough: the query by index must also report the lent
            // machine as equipped, even when the player does not own it.
            EXPECT_EQ(data.getEquiptStateByIndex(static_cast<int>(*c.choice.play.machine)),
                      EQUIP_STATE_EQUIPPED);
        }
        c.play(data);
        // Taken before putBack, because that call overwrites the run's values; lendAgain has to
        // bring back exactly this state, including what play changed.
        const Saved inRun = readSaved(data);

        shortcut.putBack(data);
        EXPECT_EQ(readSaved(data), c.expected);
        shortcut.lendAgain(data);
        EXPECT_EQ(readSaved(data), inRun) << "play goes on with the run's values";
    }
}

TEST_F(LevelShortcutTest, EverySaveOfARunPutsBackTheSame) {
    GameData& data = ownState(false);
    const Choice lent = choice(3, 7, GAME_MODE_DOUBLE_PK, kLentMachine);
    LevelShortcut shortcut(lent.place, lent.play);
    shortcut.lend(data);
    // Repeating the pair catches a shortcut that mistakes lent values for the player's own on a
    // later save, or that loses the lent ones after the first.
    for (int save = 0; save < 3; ++save) {
        shortcut.putBack(data);
        EXPECT_EQ(readSaved(data), Saved({0, 2, GAME_MODE_DOUBLE_COOP, 2, 0, kOwnProgress,
                                          GameData::MAP_LOCKED, kOwnGold}));
        shortcut.lendAgain(data);
        EXPECT_EQ(data.currentMap.getValue(), 3u);
        EXPECT_EQ(data.equippedCar.getValue(), kLentMachine);
    }
}

} // namespace
