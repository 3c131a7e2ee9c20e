// The names of the type codes the level layouts place: a goods index (its picture is
// "goods_<code>.png"), or kAnimalCodeBase plus an animal kind. Treasures are named after
// their pictures; each map has its own gold in four sizes.
#pragma once

#include <cstdint>

namespace levelitem {

enum : std::int32_t {
    LUCKY_BAG = 1,
    EXPLOSIVE = 2,
    STONE_HUGE = 3,
    STONE_BIG = 4,
    STONE_MEDIUM = 5,
    STONE_SMALL = 6,
    // The barriers.
    SLAB = 7,
    POST = 8,

    // Treasures of map 0.
    BONE = 21,
    OLD_COIN = 22,
    CLAY_POT = 23,
    OPAL = 24,
    RING = 25,
    AMMONITE = 26,
    GOLDEN_BOOMERANG = 27,
    // Map 1.
    POCKET_WATCH = 41,
    OLD_BOOT = 42,
    HORSESHOE = 43,
    COW_BELL = 44,
    MILK_JUG = 45,
    ANVIL = 46,
    CHEST = 47,
    // Map 2.
    FISH_BONES = 61,
    TUSK = 62,
    COMPASS = 63,
    PEARL_CLAM = 64,
    TIN_CAN = 65,
    VIKING_HELMET = 66,
    ICE_BLOCK = 67,
    SNOW_CRYSTAL = 68,
    GOLDEN_ANCHOR = 69,
    // Map 3.
    CROWN = 81,
    SKULL = 82,
    LANTERN = 83,
    POTION = 84,
    SCROLL = 85,
    URN = 86,
    DRAGON_EGG = 87,

    // Gold of each map, largest first.
    GOLD0_HUGE = 101,
    GOLD0_BIG = 102,
    GOLD0_MEDIUM = 103,
    GOLD0_SMALL = 104,
    GOLD1_HUGE = 111,
    GOLD1_BIG = 112,
    GOLD1_MEDIUM = 113,
    GOLD1_SMALL = 114,
    GOLD2_HUGE = 121,
    GOLD2_BIG = 122,
    GOLD2_MEDIUM = 123,
    GOLD2_SMALL = 124,
    GOLD3_HUGE = 131,
    GOLD3_BIG = 132,
    GOLD3_MEDIUM = 133,
    GOLD3_SMALL = 134,

    DIAMOND_1 = 141,
    DIAMOND_2 = 142,
    DIAMOND_3 = 143,
    DIAMOND_4 = 144,

    // The eight gems; each map hides four of them.
    GEM_1 = 151,
    GEM_2 = 152,
    GEM_3 = 153,
    GEM_4 = 154,
    GEM_5 = 155,
    GEM_6 = 156,
    GEM_7 = 157,
    GEM_8 = 158,

    // Animals: kAnimalCodeBase plus the animal kind; each map has its own family.
    KANGAROO = 250,
    KANGAROO_DIAMOND = 251,
    KANGAROO_CART = 252,
    PIG = 253,
    PIG_DIAMOND = 254,
    PIG_CART = 255,
    SEAL = 256,
    SEAL_DIAMOND = 257,
    SEAL_CART = 258,
    CAT = 259,
    CAT_DIAMOND = 260,
    CAT_CART = 261,
};

} // namespace levelitem
