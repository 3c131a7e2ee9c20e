// How many maps the game has and how many levels each: the one place these numbers are set.
// The level layouts (gameplay/LevelTables) and the level targets (GameData) are sized by them,
// and both check at compile time that they hold a row for every level.
#pragma once

inline constexpr int kLevelMapCount = 4;
inline constexpr int kLevelsPerMap = 23;
