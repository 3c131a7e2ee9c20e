// LevelShortcut: the level that --level opens, and what it lends the game state for the run.
// It sets the chosen map, level, mode and (when one is named) machine, marking the machine
// owned. The shortcut unlocks and gives nothing: before every save the player's own values are
// put back wherever the run still holds the lent ones, and, when the chosen level was not yet
// reached, the map progress the run recorded is put back too, together with a current level
// the player has not reached; after the save the run's values return, so play goes on as
// before. What the run earns (gold, best results, and progress on a level already reached) is
// saved as playing the level from the level grid saves it.
#pragma once

#include "host/LevelChoice.h"

#include "game/data/GameData.h"

#include <array>
#include <cstdint>

namespace host {

class LevelShortcut {
public:
    LevelShortcut(const LevelChoice& choice, const LevelPlay& play);

    // Remembers the player's own values, then sets the chosen ones.
    void lend(GameData& data);
    // Before a save: the player's own values back where the rules above say so.
    void putBack(GameData& data);
    // After the save: the run's values as they were before putBack.
    void lendAgain(GameData& data);

private:
    // The part of the saved state the shortcut may lend or put back.
    struct Lendable {
        std::uint32_t map = 0;
        std::uint32_t level = 0;
        int mode = 0;
        std::uint32_t car = 0;
        std::array<std::uint32_t, GameData::CAR_COUNT> carOwned{};
        std::array<std::int32_t, GameData::MAP_COUNT> mapProgress{};
    };

    static Lendable read(const GameData& data);
    static void write(const Lendable& values, GameData& data);
    // Whether the player has reached the level (its map open and its index within progress).
    static bool isReached(const Lendable& values, std::uint32_t map, std::uint32_t level);

    LevelChoice choice;
    LevelPlay play;
    Lendable own;
    Lendable lent;
    Lendable inRun;
    bool choiceReached = false;
    bool restored = false;
};

} // namespace host
