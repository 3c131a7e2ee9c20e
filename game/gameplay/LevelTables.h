// The layout of every level: for each level slot (map * kLevelsPerMap + level) the number of
// items, the type code of each item (named in LevelItemKinds.h) and where it stands. Positions are
// authored on a 1024 x 768 canvas with the origin at the bottom left; the play field scales them to
// the window. A type code below kAnimalCodeBase is a goods index, a code of kAnimalCodeBase + k
// places the animal of kind k. Entries past a level's count are not placed. The tables are constant
// data and own nothing.
#pragma once

#include <cstdint>

#include "game/data/LevelCount.h"

inline constexpr int kLevelSlotCount = kLevelMapCount * kLevelsPerMap;
inline constexpr int kLevelItemCapacity = 30;

inline constexpr std::int32_t kAnimalCodeBase = 250;

inline constexpr float kLevelCanvasWidth = 1024.0f;
inline constexpr float kLevelCanvasHeight = 768.0f;

struct LevelItemPosition {
    float x;
    float y;
};

constexpr int levelSlot(int map, int level) {
    return map * kLevelsPerMap + level;
}

extern const std::int32_t levelItemCount[kLevelSlotCount];
extern const std::int32_t levelItemTypes[kLevelSlotCount][kLevelItemCapacity];
extern const LevelItemPosition levelItemPositions[kLevelSlotCount][kLevelItemCapacity];
