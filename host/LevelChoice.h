// LevelChoice and LevelPlay: the level a start straight into a run opens (the desktop's --level
// flag, the page's level parameter), and how it is played.
#pragma once

#include <optional>

namespace host {

// A level to open directly, skipping the splash and the menus. Both counted from 0: the
// level grid's first level of the first map is 0:0.
struct LevelChoice {
    unsigned map = 0;
    unsigned level = 0;

    bool operator==(const LevelChoice&) const = default;
};

// How that level is played.
struct LevelPlay {
    // A GameModeType value.
    int mode = 0;
    // The machine to lend for the run; none: the player's equipped one.
    std::optional<unsigned> machine;

    bool operator==(const LevelPlay&) const = default;
};

} // namespace host
