#include "game/gameplay/LevelTables.h"

#include <iterator>

#include "game/gameplay/LevelItemKinds.h"

using namespace levelitem;

// Each map has its own treasures, gold and animal family besides the common goods, the diamonds
// and its four gems; within a map the levels grow harder, with rests before the big targets.
// Every gem appears on two levels of its map, where the shortest rope can reach it. Map 1 level
// 21 carries one entry past its count, which is never placed.

// clang-format off
const std::int32_t levelItemCount[] = {
    // map 0
    9, 9, 9, 10, 9, 9, 8, 8, 8, 8, 10, 10, 10, 10, 11, 8, 9, 9, 8, 8, 7, 12, 16,
    // map 1
    11, 12, 11, 11, 11, 10, 11, 10, 10, 10, 9, 9, 11, 9, 10, 8, 9, 8, 8, 8, 7, 7, 19,
    // map 2
    8, 8, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 13,
    // map 3
    9, 9, 8, 8, 10, 24, 11, 10, 11, 8, 12, 10, 10, 11, 13, 12, 10, 11, 13, 12, 13, 10, 12,
};

const std::int32_t levelItemTypes[][kLevelItemCapacity] = {
    // map 0 level 0: first dig: a bag, a stone, treasures and two nuggets
    {LUCKY_BAG, STONE_BIG, OLD_COIN, CLAY_POT, OPAL, RING, GOLDEN_BOOMERANG, GOLD0_BIG,
     GOLD0_SMALL},
    // map 0 level 1: open field, nothing in the way
    {GOLD0_MEDIUM, GOLD0_SMALL, GOLD0_BIG, AMMONITE, AMMONITE, OPAL, STONE_SMALL, STONE_MEDIUM,
     LUCKY_BAG},
    // map 0 level 2: first gem, in plain sight beside the big nugget
    {GOLD0_HUGE, GOLD0_MEDIUM, GOLD0_SMALL, RING, CLAY_POT, OPAL, STONE_SMALL, LUCKY_BAG, GEM_1},
    // map 0 level 3: first kangaroo crosses the middle
    {KANGAROO, GOLD0_BIG, GOLD0_MEDIUM, OPAL, RING, AMMONITE, OPAL, STONE_MEDIUM, LUCKY_BAG,
     GOLD0_SMALL},
    // map 0 level 4: dynamite in the quarry: blowing it opens the way to the treasure below
    {EXPLOSIVE, STONE_HUGE, STONE_BIG, STONE_SMALL, RING, GOLD0_HUGE, RING, GOLD0_MEDIUM, AMMONITE},
    // map 0 level 5: a gem in the deep right corner, a kangaroo walks above
    {KANGAROO, GEM_4, GOLD0_HUGE, RING, GOLDEN_BOOMERANG, OPAL, GOLD0_SMALL, LUCKY_BAG,
     STONE_MEDIUM},
    // map 0 level 6: first diamond, at the bottom behind a big stone
    {DIAMOND_1, STONE_HUGE, STONE_BIG, STONE_MEDIUM, BONE, GOLDEN_BOOMERANG, GOLD0_SMALL, AMMONITE},
    // map 0 level 7: first barriers: one post guards a treasure
    {POST, SLAB, GOLD0_HUGE, OPAL, GOLD0_BIG, CLAY_POT, LUCKY_BAG, RING},
    // map 0 level 8: a kangaroo carries a diamond; a gem waits in the upper left
    {KANGAROO_DIAMOND, GEM_5, BONE, GOLD0_MEDIUM, GOLD0_BIG, BONE, STONE_BIG, BONE},
    // map 0 level 9: gold rush before the first hard level
    {GOLD0_MEDIUM, GOLD0_SMALL, GOLD0_BIG, GOLD0_MEDIUM, GOLD0_MEDIUM, GOLD0_SMALL, STONE_SMALL,
     STONE_SMALL},
    // map 0 level 10: two diamonds under a row of stones; the dynamite takes the nugget with it
    {DIAMOND_1, DIAMOND_2, STONE_HUGE, STONE_HUGE, STONE_SMALL, EXPLOSIVE, AMMONITE, OPAL,
     GOLD0_HUGE, LUCKY_BAG},
    // map 0 level 11: two slabs cover treasures; the gem lies in the shaft between them
    {SLAB, SLAB, GEM_7, STONE_SMALL, RING, BONE, GOLD0_BIG, GOLD0_MEDIUM, AMMONITE, LUCKY_BAG},
    // map 0 level 12: first cart; the diamond lies well below its path
    {KANGAROO_CART, DIAMOND_1, GOLD0_HUGE, GOLD0_MEDIUM, BONE, BONE, OLD_COIN, STONE_MEDIUM,
     GOLD0_SMALL, STONE_BIG},
    // map 0 level 13: second chance for the gem of level 2, below two charges in a stone wall
    {EXPLOSIVE, EXPLOSIVE, STONE_HUGE, STONE_BIG, STONE_HUGE, GEM_1, RING, OPAL, GOLD0_BIG,
     AMMONITE},
    // map 0 level 14: two kangaroos, one with a diamond
    {KANGAROO, KANGAROO_DIAMOND, GOLD0_MEDIUM, GOLD0_SMALL, OLD_COIN, GOLDEN_BOOMERANG, BONE,
     CLAY_POT, STONE_SMALL, LUCKY_BAG, GOLD0_SMALL},
    // map 0 level 15: a diamond between two posts
    {POST, POST, DIAMOND_1, CLAY_POT, BONE, BONE, GOLD0_BIG, GOLD0_SMALL},
    // map 0 level 16: diamond vault: three diamonds on the floor, a diamond kangaroo above
    {DIAMOND_1, DIAMOND_2, DIAMOND_3, STONE_SMALL, KANGAROO_DIAMOND, RING, OPAL, GOLDEN_BOOMERANG,
     OLD_COIN},
    // map 0 level 17: second chance for the gem of level 5, next to a charge
    {GEM_4, EXPLOSIVE, GOLD0_HUGE, GOLD0_BIG, CLAY_POT, AMMONITE, BONE, GOLDEN_BOOMERANG,
     STONE_BIG},
    // map 0 level 18: a cart and a diamond kangaroo, heavy gold below
    {KANGAROO_CART, KANGAROO_DIAMOND, AMMONITE, GOLD0_HUGE, OLD_COIN, BONE, STONE_SMALL,
     GOLD0_MEDIUM},
    // map 0 level 19: second chance for the gem of level 8, between a slab and a post
    {GEM_5, SLAB, POST, GOLD0_HUGE, GOLD0_BIG, RING, CLAY_POT, GOLDEN_BOOMERANG},
    // map 0 level 20: seven rich pieces
    {DIAMOND_1, BONE, OPAL, GOLDEN_BOOMERANG, GOLD0_HUGE, STONE_SMALL, GOLD0_MEDIUM},
    // map 0 level 21: second chance for the gem of level 11; a cart and a kangaroo
    {KANGAROO_CART, KANGAROO, GEM_7, CLAY_POT, DIAMOND_2, GOLD0_HUGE, GOLD0_BIG, AMMONITE, OPAL,
     STONE_SMALL, AMMONITE, LUCKY_BAG},
    // map 0 level 22: finale: four diamonds behind two stones and a charge, treasures on top
    {KANGAROO_DIAMOND, KANGAROO_CART, DIAMOND_1, DIAMOND_2, DIAMOND_3, DIAMOND_4, STONE_MEDIUM,
     STONE_MEDIUM, EXPLOSIVE, RING, RING, OPAL, OPAL, GOLDEN_BOOMERANG, GOLD0_HUGE, LUCKY_BAG},
    // map 1 level 0: the farm: pigs, gold and treasures
    {PIG, GOLD1_HUGE, GOLD1_MEDIUM, GOLD1_SMALL, POCKET_WATCH, COW_BELL, CHEST, HORSESHOE,
     STONE_SMALL, STONE_MEDIUM, LUCKY_BAG},
    // map 1 level 1: a heavy, cheap trap among the gold
    {PIG, GOLD1_BIG, GOLD1_BIG, GOLD1_MEDIUM, CHEST, POCKET_WATCH, POCKET_WATCH, HORSESHOE, ANVIL,
     STONE_SMALL, STONE_HUGE, LUCKY_BAG},
    // map 1 level 2: a post guards the big nugget
    {POST, GOLD1_HUGE, GOLD1_MEDIUM, GOLD1_MEDIUM, POCKET_WATCH, COW_BELL, CHEST, POCKET_WATCH, PIG,
     COW_BELL, LUCKY_BAG},
    // map 1 level 3: first gem of the farm, under a small stone
    {GEM_2, STONE_SMALL, PIG, GOLD1_SMALL, GOLD1_SMALL, GOLD1_BIG, POCKET_WATCH, COW_BELL,
     POCKET_WATCH, ANVIL, STONE_MEDIUM},
    // map 1 level 4: dynamite in the quarry, a pig carries a diamond
    {EXPLOSIVE, STONE_HUGE, STONE_HUGE, STONE_BIG, CHEST, GOLD1_HUGE, GOLD1_BIG, POCKET_WATCH,
     COW_BELL, HORSESHOE, PIG_DIAMOND},
    // map 1 level 5: two pigs, one trap on the floor
    {PIG, PIG, GOLD1_BIG, GOLD1_BIG, CHEST, POCKET_WATCH, COW_BELL, POCKET_WATCH, COW_BELL, ANVIL},
    // map 1 level 6: two slabs, the gem in the open shaft between them
    {SLAB, SLAB, GEM_3, GOLD1_MEDIUM, GOLD1_MEDIUM, CHEST, POCKET_WATCH, COW_BELL, HORSESHOE,
     MILK_JUG, PIG},
    // map 1 level 7: a diamond pig walks over the middle
    {PIG_DIAMOND, GOLD1_SMALL, GOLD1_SMALL, GOLD1_SMALL, ANVIL, OLD_BOOT, MILK_JUG, MILK_JUG,
     STONE_SMALL, STONE_HUGE},
    // map 1 level 8: first cart: it steals the diamond if you are slow
    {PIG_CART, DIAMOND_1, GOLD1_BIG, GOLD1_MEDIUM, POCKET_WATCH, POCKET_WATCH, HORSESHOE, COW_BELL,
     STONE_SMALL, STONE_MEDIUM},
    // map 1 level 9: the gem lies in the deep right, next to a charge
    {GEM_6, EXPLOSIVE, STONE_BIG, GOLD1_HUGE, GOLD1_BIG, CHEST, POCKET_WATCH, COW_BELL, PIG,
     MILK_JUG},
    // map 1 level 10: three diamonds on the floor, the middle one under the trap
    {DIAMOND_1, DIAMOND_2, DIAMOND_3, PIG_DIAMOND, CHEST, CHEST, ANVIL, STONE_SMALL, STONE_SMALL},
    // map 1 level 11: two posts frame the nugget
    {POST, POST, GOLD1_MEDIUM, CHEST, MILK_JUG, MILK_JUG, GOLD1_MEDIUM, GOLD1_MEDIUM, PIG},
    // map 1 level 12: second chance for the gem of level 3; a cart above
    {PIG_CART, GEM_2, GOLD1_HUGE, GOLD1_BIG, CHEST, POCKET_WATCH, COW_BELL, OLD_BOOT, POCKET_WATCH,
     POCKET_WATCH, STONE_MEDIUM},
    // map 1 level 13: a gem on the floor under a stone and a treasure; a charge by the nugget
    {GEM_8, STONE_HUGE, CHEST, GOLD1_MEDIUM, GOLD1_SMALL, MILK_JUG, HORSESHOE, EXPLOSIVE,
     PIG_DIAMOND},
    // map 1 level 14: a cart, a pig and a diamond in the middle
    {PIG_CART, PIG, DIAMOND_2, GOLD1_MEDIUM, OLD_BOOT, OLD_BOOT, GOLD1_MEDIUM, MILK_JUG, ANVIL,
     MILK_JUG},
    // map 1 level 15: second chance for the gem of level 6, behind a post
    {GEM_3, POST, GOLD1_HUGE, GOLD1_BIG, CHEST, MILK_JUG, MILK_JUG, STONE_SMALL},
    // map 1 level 16: a stray gem from the meadow lies here
    {GEM_4, SLAB, GOLD1_HUGE, CHEST, POCKET_WATCH, COW_BELL, GOLD1_MEDIUM, PIG, HORSESHOE},
    // map 1 level 17: a diamond pig and heavy gold
    {PIG_DIAMOND, GOLD1_SMALL, GOLD1_SMALL, MILK_JUG, OLD_BOOT, MILK_JUG, STONE_HUGE, STONE_SMALL},
    // map 1 level 18: second chance for the gem of level 9: the charge clears the trap above it
    {GEM_6, ANVIL, EXPLOSIVE, GOLD1_BIG, GOLD1_BIG, CHEST, POCKET_WATCH, PIG_CART},
    // map 1 level 19: two posts and the big nugget between them
    {POST, POST, GOLD1_MEDIUM, CHEST, GOLD1_SMALL, GOLD1_MEDIUM, POCKET_WATCH, COW_BELL},
    // map 1 level 20: second chance for the gem of level 13, with a diamond
    {GEM_8, DIAMOND_1, CHEST, POCKET_WATCH, GOLD1_HUGE, PIG, MILK_JUG},
    // map 1 level 21: breather before the finale; the eighth entry is never placed
    {GOLD1_BIG, GOLD1_MEDIUM, MILK_JUG, MILK_JUG, MILK_JUG, STONE_SMALL, PIG, DIAMOND_1},
    // map 1 level 22: finale: a heart of sixteen diamonds, three carts
    {DIAMOND_1, DIAMOND_2, DIAMOND_3, DIAMOND_4, DIAMOND_1, DIAMOND_2, DIAMOND_3, DIAMOND_4,
     DIAMOND_1, DIAMOND_2, DIAMOND_3, DIAMOND_4, DIAMOND_1, DIAMOND_2, DIAMOND_3, DIAMOND_4,
     PIG_CART, PIG_CART, PIG_CART},
    // map 2 level 0: the ice: seals and treasures
    {GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, PEARL_CLAM, SNOW_CRYSTAL, GOLDEN_ANCHOR, GOLDEN_ANCHOR,
     SEAL},
    // map 2 level 1: a diamond at the bottom
    {DIAMOND_1, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, PEARL_CLAM, SNOW_CRYSTAL, GOLDEN_ANCHOR,
     SEAL},
    // map 2 level 2: the gem lies under a charge: set it off to reach it
    {GEM_1, EXPLOSIVE, STONE_SMALL, DIAMOND_1, GOLD2_HUGE, GOLDEN_ANCHOR, PEARL_CLAM, SNOW_CRYSTAL,
     COMPASS},
    // map 2 level 3: two seals cross the field
    {SEAL, SEAL, GOLD2_BIG, GOLD2_BIG, GOLDEN_ANCHOR, GOLDEN_ANCHOR, GOLDEN_ANCHOR, PEARL_CLAM,
     SNOW_CRYSTAL},
    // map 2 level 4: a chain of two charges in a stone wall
    {EXPLOSIVE, EXPLOSIVE, STONE_HUGE, STONE_BIG, DIAMOND_1, GOLD2_HUGE, GOLDEN_ANCHOR, PEARL_CLAM,
     SNOW_CRYSTAL},
    // map 2 level 5: first cart on the ice, the gem at the right
    {GEM_2, SEAL_CART, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, FISH_BONES, FISH_BONES, TUSK,
     DIAMOND_1, STONE_MEDIUM},
    // map 2 level 6: two slabs, a diamond seal above
    {SLAB, SLAB, SEAL_DIAMOND, GOLD2_HUGE, GOLD2_MEDIUM, TUSK, PEARL_CLAM, SNOW_CRYSTAL,
     VIKING_HELMET, VIKING_HELMET},
    // map 2 level 7: two diamonds at the sides
    {DIAMOND_1, DIAMOND_2, SEAL, GOLD2_HUGE, ICE_BLOCK, GOLDEN_ANCHOR, GOLDEN_ANCHOR, PEARL_CLAM,
     SNOW_CRYSTAL, STONE_SMALL},
    // map 2 level 8: the gem on the floor under a treasure; the charge beside it opens the way
    {GEM_6, ICE_BLOCK, EXPLOSIVE, SEAL_CART, DIAMOND_1, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR,
     PEARL_CLAM, SNOW_CRYSTAL},
    // map 2 level 9: two diamonds on the floor, two seals above
    {SEAL, SEAL, DIAMOND_1, DIAMOND_2, GOLD2_HUGE, GOLDEN_ANCHOR, GOLDEN_ANCHOR, STONE_BIG,
     STONE_BIG, PEARL_CLAM, LUCKY_BAG},
    // map 2 level 10: charges next to the gold: aim with care
    {EXPLOSIVE, EXPLOSIVE, DIAMOND_1, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, TUSK, COMPASS,
     PEARL_CLAM, SNOW_CRYSTAL, STONE_MEDIUM},
    // map 2 level 11: two posts; the gem lies at the right
    {GEM_7, POST, POST, GOLD2_HUGE, GOLDEN_ANCHOR, DIAMOND_1, GOLD2_BIG, PEARL_CLAM, SNOW_CRYSTAL,
     VIKING_HELMET, SEAL},
    // map 2 level 12: second chance for the gem of level 2; a cart
    {GEM_1, SEAL_CART, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, FISH_BONES, FISH_BONES, DIAMOND_1,
     STONE_HUGE, STONE_SMALL, LUCKY_BAG},
    // map 2 level 13: a diamond seal; a charge next to a treasure
    {SEAL_DIAMOND, SEAL, GOLD2_HUGE, GOLD2_HUGE, GOLDEN_ANCHOR, GOLDEN_ANCHOR, COMPASS, PEARL_CLAM,
     SNOW_CRYSTAL, EXPLOSIVE, STONE_SMALL},
    // map 2 level 14: second chance for the gem of level 5, between two posts
    {GEM_2, POST, POST, SEAL_CART, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, GOLDEN_ANCHOR, PEARL_CLAM,
     DIAMOND_1, COMPASS, LUCKY_BAG},
    // map 2 level 15: two seals and a field of treasures
    {SEAL, SEAL, GOLD2_HUGE, GOLD2_HUGE, GOLDEN_ANCHOR, GOLDEN_ANCHOR, GOLDEN_ANCHOR, TUSK,
     GOLD2_BIG, PEARL_CLAM, SNOW_CRYSTAL, LUCKY_BAG},
    // map 2 level 16: a cart and a diamond seal
    {SEAL_CART, SEAL_DIAMOND, DIAMOND_1, TUSK, GOLD2_HUGE, GOLDEN_ANCHOR, GOLDEN_ANCHOR, EXPLOSIVE,
     PEARL_CLAM, SNOW_CRYSTAL, SLAB, STONE_SMALL},
    // map 2 level 17: second chance for the gem of level 8; a diamond behind a stone and a charge
    {DIAMOND_1, VIKING_HELMET, VIKING_HELMET, SEAL_DIAMOND, GOLD2_MEDIUM, GOLD2_MEDIUM,
     GOLDEN_ANCHOR, VIKING_HELMET, STONE_BIG, STONE_BIG, EXPLOSIVE, GEM_6},
    // map 2 level 18: a cart and a post
    {SEAL_CART, SEAL, DIAMOND_1, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, GOLDEN_ANCHOR, TUSK, COMPASS,
     STONE_MEDIUM, POST, ICE_BLOCK},
    // map 2 level 19: a diamond seal, a charge in the middle
    {SEAL_DIAMOND, SEAL, DIAMOND_1, ICE_BLOCK, GOLD2_HUGE, GOLDEN_ANCHOR, GOLDEN_ANCHOR, PEARL_CLAM,
     SNOW_CRYSTAL, EXPLOSIVE, STONE_HUGE, STONE_SMALL},
    // map 2 level 20: second chance for the gem of level 11; a cart
    {GEM_7, SEAL_CART, DIAMOND_1, GOLD2_HUGE, GOLD2_BIG, GOLDEN_ANCHOR, GOLDEN_ANCHOR, PEARL_CLAM,
     SNOW_CRYSTAL, ICE_BLOCK, LUCKY_BAG, STONE_SMALL, STONE_MEDIUM},
    // map 2 level 21: a diamond seal, charges among the treasures
    {SEAL_DIAMOND, SEAL, DIAMOND_1, VIKING_HELMET, GOLD2_MEDIUM, VIKING_HELMET, VIKING_HELMET,
     VIKING_HELMET, COMPASS, EXPLOSIVE, STONE_BIG, STONE_BIG, LUCKY_BAG},
    // map 2 level 22: finale: two charges guard the diamond
    {SEAL_CART, SEAL, COMPASS, DIAMOND_2, TUSK, EXPLOSIVE, EXPLOSIVE, GOLD2_HUGE, GOLD2_BIG,
     VIKING_HELMET, VIKING_HELMET, STONE_SMALL, FISH_BONES},
    // map 3 level 0: the alley: cats and rich treasures
    {GOLD3_HUGE, GOLD3_BIG, POTION, POTION, CROWN, URN, DRAGON_EGG, CAT, STONE_SMALL},
    // map 3 level 1: a diamond at the bottom, a post
    {DIAMOND_1, GOLD3_HUGE, GOLD3_MEDIUM, POTION, CROWN, URN, POST, SCROLL, CAT},
    // map 3 level 2: a slab covers the big nugget
    {SLAB, GOLD3_HUGE, GOLD3_BIG, GOLD3_MEDIUM, POTION, POTION, DRAGON_EGG, LANTERN},
    // map 3 level 3: first gem of the alley, behind a post
    {GEM_3, POST, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, URN, CAT},
    // map 3 level 4: a diamond cat; a charge in the middle
    {CAT_DIAMOND, DIAMOND_1, URN, GOLD3_HUGE, POTION, POTION, DRAGON_EGG, EXPLOSIVE, STONE_MEDIUM,
     SCROLL},
    // map 3 level 5: a field of twenty-four diamonds
    {141, 142, 143, 144, 141, 142, 143, 144, 141, 142, 143, 144, 141, 142, 143, 144, 141, 142, 143,
     144, 141, 142, 143, 144},
    // map 3 level 6: the gem on the floor between two slabs; a cart
    {GEM_4, SLAB, SLAB, CAT_CART, DIAMOND_1, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, CROWN, URN},
    // map 3 level 7: two cats and heavy gold
    {CAT, CAT, GOLD3_MEDIUM, GOLD3_HUGE, POTION, DRAGON_EGG, DRAGON_EGG, POTION, POTION, POTION},
    // map 3 level 8: a diamond cat; a post in the middle
    {CAT_DIAMOND, DIAMOND_1, DRAGON_EGG, POST, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, DRAGON_EGG,
     STONE_SMALL, SCROLL},
    // map 3 level 9: second gem of the alley, at the left
    {GEM_5, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, DRAGON_EGG, EXPLOSIVE, CAT},
    // map 3 level 10: a cart and two diamonds
    {CAT_CART, CAT, DIAMOND_1, DIAMOND_2, GOLD3_HUGE, POTION, POTION, DRAGON_EGG, URN, STONE_MEDIUM,
     SCROLL, LUCKY_BAG},
    // map 3 level 11: two posts and a slab
    {POST, POST, SLAB, GOLD3_HUGE, DIAMOND_1, POTION, POTION, GOLD3_BIG, DRAGON_EGG, CAT},
    // map 3 level 12: a gem at the right, a cart below
    {GEM_8, CAT_CART, GOLD3_MEDIUM, GOLD3_SMALL, POTION, POTION, DRAGON_EGG, DIAMOND_1, STONE_HUGE,
     STONE_SMALL},
    // map 3 level 13: second chance for the gem of level 3; a diamond cat
    {GEM_3, POST, CAT_DIAMOND, DIAMOND_1, GOLD3_MEDIUM, GOLD3_SMALL, SKULL, POTION, DRAGON_EGG,
     LANTERN, STONE_MEDIUM},
    // map 3 level 14: two diamonds beside a slab
    {CAT_CART, CAT, DIAMOND_1, DIAMOND_2, DRAGON_EGG, GOLD3_HUGE, GOLD3_BIG, POTION, POTION,
     DRAGON_EGG, SLAB, EXPLOSIVE, STONE_SMALL},
    // map 3 level 15: second chance for the gem of level 6; two cats
    {GEM_4, POST, CAT_DIAMOND, CAT, DIAMOND_1, DIAMOND_2, GOLD3_MEDIUM, GOLD3_BIG, POTION, POTION,
     DRAGON_EGG, STONE_HUGE},
    // map 3 level 16: a cart, a diamond beside a post
    {CAT_CART, DIAMOND_1, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, DRAGON_EGG, URN, POST, EXPLOSIVE},
    // map 3 level 17: two slabs; a diamond cat
    {CAT, CAT_DIAMOND, DIAMOND_1, DIAMOND_2, GOLD3_HUGE, POTION, POTION, DRAGON_EGG, SLAB, SLAB,
     CROWN},
    // map 3 level 18: second chance for the gem of level 9, between two posts
    {GEM_5, POST, POST, DRAGON_EGG, CAT_CART, DIAMOND_1, URN, GOLD3_HUGE, GOLD3_BIG, POTION, POTION,
     URN, LUCKY_BAG},
    // map 3 level 19: a diamond cat among stones
    {CAT_DIAMOND, CAT, GOLD3_MEDIUM, GOLD3_MEDIUM, SKULL, POTION, POTION, DRAGON_EGG, LANTERN,
     STONE_HUGE, STONE_BIG, LANTERN},
    // map 3 level 20: a cart, two diamonds beside a post, a charge
    {CAT_CART, CAT, DIAMOND_1, DIAMOND_2, POST, GOLD3_HUGE, GOLD3_BIG, POTION, POTION, DRAGON_EGG,
     EXPLOSIVE, STONE_SMALL, SCROLL},
    // map 3 level 21: second chance for the gem of level 12
    {GEM_8, CAT_CART, GOLD3_HUGE, GOLD3_BIG, GOLD3_HUGE, POTION, POTION, DRAGON_EGG, POST, POTION},
    // map 3 level 22: finale: two diamonds, one of them under a slab
    {CAT, CAT_CART, DIAMOND_1, DIAMOND_2, URN, SLAB, GOLD3_HUGE, GOLD3_BIG, POTION, POTION,
     DRAGON_EGG, EXPLOSIVE},
};

const LevelItemPosition levelItemPositions[][kLevelItemCapacity] = {
    // map 0 level 0
    {{640, 189}, {135, 192}, {667, 383}, {836, 132}, {322, 356}, {497, 301}, {115, 447}, {861, 345},
     {365, 113}},
    // map 0 level 1
    {{300, 330}, {700, 360}, {520, 200}, {180, 420}, {820, 250}, {420, 420}, {640, 300}, {250, 150},
     {760, 120}},
    // map 0 level 2
    {{500, 110}, {260, 300}, {760, 330}, {880, 170}, {150, 200}, {640, 420}, {380, 420}, {640, 250},
     {400, 230}},
    // map 0 level 3
    {{1000, 300}, {200, 160}, {780, 150}, {430, 420}, {620, 110}, {900, 420}, {120, 420},
     {500, 190}, {330, 120}, {700, 420}},
    // map 0 level 4
    {{500, 250}, {400, 260}, {600, 260}, {500, 380}, {500, 120}, {170, 150}, {850, 160}, {830, 390},
     {200, 400}},
    // map 0 level 5
    {{-50, 220}, {760, 110}, {300, 380}, {560, 350}, {880, 370}, {150, 110}, {450, 100}, {650, 110},
     {940, 150}},
    // map 0 level 6
    {{510, 70}, {510, 210}, {380, 120}, {650, 120}, {200, 330}, {820, 340}, {120, 150}, {900, 160}},
    // map 0 level 7
    {{330, 290}, {700, 250}, {720, 120}, {300, 150}, {120, 380}, {880, 400}, {520, 380},
     {540, 170}},
    // map 0 level 8
    {{1068, 180}, {150, 400}, {640, 380}, {300, 320}, {800, 330}, {500, 60}, {250, 70}, {800, 60}},
    // map 0 level 9
    {{250, 180}, {770, 180}, {510, 330}, {150, 400}, {880, 400}, {510, 90}, {350, 380}, {680, 380}},
    // map 0 level 10
    {{420, 60}, {600, 60}, {330, 170}, {690, 170}, {510, 170}, {510, 240}, {160, 330}, {860, 330},
     {510, 360}, {300, 420}},
    // map 0 level 11
    {{300, 250}, {720, 250}, {510, 110}, {510, 250}, {300, 130}, {720, 130}, {150, 380}, {880, 380},
     {510, 400}, {120, 170}},
    // map 0 level 12
    {{1068, 300}, {200, 120}, {760, 150}, {420, 160}, {620, 420}, {150, 420}, {900, 420},
     {300, 420}, {560, 70}, {950, 70}},
    // map 0 level 13
    {{400, 200}, {620, 200}, {300, 120}, {510, 120}, {720, 120}, {510, 40}, {170, 380}, {850, 380},
     {510, 380}, {900, 200}},
    // map 0 level 14
    {{1068, 330}, {-50, 200}, {250, 90}, {780, 80}, {500, 90}, {130, 440}, {880, 440}, {400, 440},
     {650, 440}, {960, 100}, {640, 80}},
    // map 0 level 15
    {{400, 260}, {620, 260}, {510, 110}, {200, 150}, {830, 200}, {170, 400}, {860, 400},
     {510, 420}},
    // map 0 level 16
    {{300, 80}, {510, 60}, {720, 80}, {510, 200}, {1068, 330}, {150, 420}, {880, 420}, {330, 250},
     {700, 250}},
    // map 0 level 17
    {{820, 130}, {700, 150}, {300, 300}, {560, 180}, {150, 150}, {420, 420}, {700, 400}, {900, 330},
     {420, 100}},
    // map 0 level 18
    {{1068, 200}, {-50, 370}, {180, 80}, {760, 90}, {500, 80}, {120, 280}, {350, 90}, {640, 270}},
    // map 0 level 19
    {{510, 50}, {400, 170}, {640, 170}, {200, 250}, {830, 250}, {510, 300}, {120, 420}, {900, 420}},
    // map 0 level 20
    {{510, 120}, {250, 250}, {770, 250}, {150, 420}, {870, 120}, {510, 260}, {400, 420}},
    // map 0 level 21
    {{1068, 200}, {-50, 330}, {200, 80}, {510, 60}, {790, 80}, {360, 80}, {640, 90}, {150, 430},
     {880, 430}, {400, 430}, {640, 430}, {960, 90}},
    // map 0 level 22
    {{1068, 330}, {-50, 200}, {220, 90}, {420, 60}, {620, 60}, {820, 110}, {330, 200}, {620, 150},
     {520, 150}, {150, 430}, {870, 430}, {360, 430}, {660, 430}, {960, 250}, {90, 80}, {760, 300}},
    // map 1 level 0
    {{1068, 300}, {510, 110}, {250, 180}, {780, 200}, {150, 420}, {870, 420}, {640, 420},
     {380, 420}, {400, 110}, {650, 140}, {180, 150}},
    // map 1 level 1
    {{-50, 260}, {200, 120}, {820, 120}, {510, 160}, {510, 420}, {250, 380}, {780, 380}, {120, 420},
     {380, 130}, {650, 110}, {960, 350}, {850, 430}},
    // map 1 level 2
    {{510, 250}, {510, 100}, {280, 160}, {760, 160}, {150, 300}, {880, 300}, {400, 420}, {640, 420},
     {1068, 360}, {250, 400}, {760, 420}},
    // map 1 level 3
    {{300, 80}, {300, 200}, {1068, 330}, {150, 250}, {870, 250}, {600, 120}, {510, 420}, {250, 420},
     {760, 420}, {760, 110}, {450, 250}},
    // map 1 level 4
    {{510, 200}, {410, 230}, {610, 170}, {510, 320}, {510, 90}, {170, 150}, {850, 150}, {200, 400},
     {820, 400}, {640, 420}, {-50, 280}},
    // map 1 level 5
    {{1068, 340}, {-50, 180}, {300, 110}, {720, 110}, {510, 260}, {150, 300}, {880, 300},
     {400, 420}, {640, 420}, {510, 60}},
    // map 1 level 6
    {{300, 230}, {720, 230}, {510, 90}, {300, 110}, {720, 110}, {510, 300}, {130, 400}, {890, 400},
     {380, 420}, {640, 420}, {1068, 340}},
    // map 1 level 7
    {{1068, 250}, {200, 100}, {510, 60}, {820, 110}, {380, 160}, {650, 170}, {300, 400}, {720, 400},
     {510, 400}, {120, 380}},
    // map 1 level 8
    {{1068, 280}, {510, 280}, {200, 130}, {800, 140}, {150, 420}, {870, 420}, {380, 420},
     {640, 420}, {350, 190}, {680, 60}},
    // map 1 level 9
    {{820, 90}, {900, 150}, {960, 250}, {300, 150}, {560, 170}, {150, 350}, {420, 400}, {700, 400},
     {-50, 280}, {900, 420}},
    // map 1 level 10
    {{350, 90}, {510, 60}, {670, 90}, {1068, 330}, {150, 400}, {870, 400}, {510, 230}, {350, 200},
     {670, 200}},
    // map 1 level 11
    {{380, 200}, {640, 200}, {510, 80}, {510, 300}, {150, 250}, {870, 250}, {200, 420}, {820, 420},
     {1068, 350}},
    // map 1 level 12
    {{-50, 330}, {200, 200}, {510, 100}, {800, 120}, {350, 110}, {120, 420}, {900, 420}, {510, 420},
     {680, 230}, {650, 420}, {950, 220}},
    // map 1 level 13
    {{510, 40}, {510, 170}, {510, 300}, {200, 150}, {820, 150}, {150, 400}, {880, 400}, {120, 60},
     {1068, 240}},
    // map 1 level 14
    {{1068, 200}, {-50, 380}, {510, 90}, {250, 120}, {780, 120}, {200, 300}, {820, 300}, {510, 300},
     {380, 420}, {650, 420}},
    // map 1 level 15
    {{150, 300}, {250, 300}, {510, 100}, {800, 200}, {400, 200}, {650, 400}, {380, 420},
     {900, 420}},
    // map 1 level 16
    {{800, 100}, {300, 250}, {300, 120}, {510, 120}, {150, 380}, {880, 380}, {510, 330},
     {1068, 250}, {350, 420}},
    // map 1 level 17
    {{-50, 300}, {200, 110}, {820, 110}, {510, 150}, {350, 400}, {680, 400}, {510, 330},
     {120, 300}},
    // map 1 level 18
    {{510, 50}, {510, 170}, {400, 120}, {200, 200}, {820, 200}, {300, 400}, {720, 400},
     {1068, 300}},
    // map 1 level 19
    {{300, 250}, {720, 250}, {510, 90}, {510, 250}, {150, 120}, {870, 130}, {200, 420}, {820, 420}},
    // map 1 level 20
    {{800, 300}, {510, 80}, {300, 250}, {720, 200}, {200, 90}, {1068, 400}, {510, 300}},
    // map 1 level 21
    {{300, 200}, {700, 200}, {510, 400}, {200, 400}, {820, 400}, {510, 150}, {1068, 300},
     {510, 60}},
    // map 1 level 22
    {{476, 57}, {432, 126}, {370, 181}, {310, 238}, {270, 310}, {288, 389}, {356, 431}, {435, 412},
     {476, 343}, {517, 412}, {596, 431}, {664, 389}, {682, 310}, {642, 238}, {582, 181}, {520, 126},
     {886, 202}, {875, 374}, {870, 487}},
    // map 2 level 0
    {{510, 120}, {250, 200}, {780, 200}, {150, 400}, {870, 400}, {400, 400}, {640, 400},
     {1068, 300}},
    // map 2 level 1
    {{510, 70}, {250, 150}, {780, 150}, {510, 300}, {180, 400}, {850, 400}, {650, 400}, {-50, 250}},
    // map 2 level 2
    {{510, 60}, {510, 200}, {620, 230}, {300, 100}, {750, 110}, {150, 380}, {880, 380}, {640, 420},
     {380, 420}},
    // map 2 level 3
    {{1068, 330}, {-50, 170}, {300, 80}, {720, 80}, {510, 250}, {150, 420}, {870, 420}, {400, 420},
     {640, 420}},
    // map 2 level 4
    {{400, 220}, {500, 260}, {300, 240}, {660, 250}, {600, 70}, {850, 150}, {150, 150}, {200, 420},
     {820, 420}},
    // map 2 level 5
    {{850, 300}, {1068, 200}, {300, 100}, {650, 90}, {510, 300}, {150, 380}, {380, 420}, {700, 400},
     {150, 280}, {920, 120}},
    // map 2 level 6
    {{300, 220}, {720, 220}, {1068, 330}, {300, 100}, {720, 100}, {510, 120}, {150, 400},
     {870, 400}, {400, 420}, {640, 420}},
    // map 2 level 7
    {{200, 120}, {820, 120}, {1068, 280}, {510, 90}, {510, 250}, {300, 350}, {720, 350}, {150, 430},
     {880, 430}, {510, 420}},
    // map 2 level 8
    {{510, 40}, {510, 160}, {440, 140}, {-50, 300}, {850, 150}, {200, 150}, {680, 300}, {350, 420},
     {880, 420}, {150, 400}},
    // map 2 level 9
    {{1068, 350}, {-50, 200}, {300, 80}, {720, 80}, {510, 110}, {200, 280}, {820, 280}, {130, 160},
     {890, 160}, {510, 420}, {880, 420}},
    // map 2 level 10
    {{300, 180}, {720, 180}, {510, 70}, {250, 300}, {780, 300}, {510, 260}, {150, 420}, {880, 420},
     {400, 420}, {640, 420}, {820, 120}},
    // map 2 level 11
    {{900, 200}, {380, 230}, {640, 230}, {510, 100}, {510, 300}, {200, 150}, {820, 150}, {150, 420},
     {380, 420}, {640, 420}, {1068, 330}},
    // map 2 level 12
    {{150, 150}, {1068, 250}, {400, 90}, {700, 110}, {510, 330}, {250, 400}, {780, 400}, {880, 180},
     {300, 220}, {600, 230}, {120, 400}},
    // map 2 level 13
    {{-50, 250}, {1068, 380}, {200, 120}, {820, 120}, {510, 120}, {350, 300}, {680, 300},
     {150, 430}, {880, 430}, {600, 190}, {510, 420}},
    // map 2 level 14
    {{510, 40}, {420, 120}, {600, 120}, {1068, 300}, {250, 120}, {780, 120}, {200, 400}, {820, 400},
     {510, 300}, {330, 60}, {650, 420}, {120, 250}},
    // map 2 level 15
    {{1068, 200}, {-50, 380}, {300, 90}, {720, 90}, {510, 110}, {200, 290}, {820, 290}, {400, 290},
     {620, 290}, {510, 430}, {960, 120}, {120, 430}},
    // map 2 level 16
    {{1068, 330}, {-50, 180}, {510, 60}, {820, 200}, {250, 100}, {380, 250}, {640, 250}, {510, 180},
     {150, 430}, {880, 430}, {300, 400}, {720, 420}},
    // map 2 level 17
    {{300, 80}, {720, 80}, {510, 330}, {1068, 380}, {150, 200}, {870, 200}, {380, 420}, {640, 420},
     {400, 170}, {620, 170}, {510, 140}, {150, 330}},
    // map 2 level 18
    {{-50, 250}, {1068, 400}, {510, 80}, {250, 130}, {780, 130}, {380, 330}, {640, 330}, {150, 380},
     {880, 380}, {400, 200}, {300, 300}, {700, 60}},
    // map 2 level 19
    {{1068, 200}, {-50, 350}, {200, 100}, {820, 100}, {510, 100}, {350, 260}, {680, 260},
     {150, 420}, {880, 420}, {510, 250}, {510, 420}, {700, 420}},
    // map 2 level 20
    {{220, 90}, {1068, 320}, {510, 60}, {380, 150}, {680, 150}, {200, 250}, {820, 250}, {380, 420},
     {640, 420}, {620, 250}, {120, 420}, {900, 420}, {850, 100}},
    // map 2 level 21
    {{-50, 180}, {1068, 380}, {350, 70}, {670, 70}, {510, 160}, {200, 300}, {820, 300}, {380, 420},
     {640, 420}, {510, 300}, {150, 120}, {880, 130}, {900, 420}},
    // map 2 level 22
    {{1068, 250}, {-50, 380}, {250, 100}, {510, 60}, {770, 100}, {400, 160}, {620, 160}, {150, 380},
     {870, 380}, {380, 420}, {640, 420}, {380, 300}, {640, 260}},
    // map 3 level 0
    {{510, 110}, {250, 200}, {780, 250}, {150, 400}, {880, 400}, {400, 400}, {650, 400},
     {1068, 300}, {800, 100}},
    // map 3 level 1
    {{510, 70}, {250, 150}, {780, 150}, {510, 300}, {150, 400}, {870, 400}, {380, 250}, {650, 420},
     {-50, 330}},
    // map 3 level 2
    {{510, 230}, {510, 100}, {250, 130}, {780, 130}, {200, 380}, {820, 380}, {510, 380},
     {380, 420}},
    // map 3 level 3
    {{820, 100}, {700, 200}, {300, 120}, {560, 150}, {150, 380}, {880, 380}, {510, 330},
     {1068, 250}},
    // map 3 level 4
    {{1068, 330}, {300, 80}, {720, 80}, {510, 130}, {150, 300}, {870, 300}, {510, 300}, {400, 200},
     {620, 200}, {510, 430}},
    // map 3 level 5
    {{80, 70}, {250, 70}, {420, 70}, {590, 70}, {760, 70}, {930, 70}, {125, 180}, {295, 180},
     {465, 180}, {635, 180}, {805, 180}, {975, 180}, {80, 290}, {250, 290}, {420, 290}, {590, 290},
     {760, 290}, {930, 290}, {125, 400}, {295, 400}, {465, 400}, {635, 400}, {805, 400},
     {975, 400}},
    // map 3 level 6
    {{510, 40}, {380, 150}, {640, 150}, {1068, 280}, {150, 200}, {300, 300}, {780, 300}, {200, 430},
     {820, 430}, {510, 330}, {880, 150}},
    // map 3 level 7
    {{-50, 200}, {1068, 380}, {250, 100}, {770, 100}, {510, 280}, {300, 300}, {720, 300},
     {150, 430}, {880, 430}, {510, 110}},
    // map 3 level 8
    {{1068, 250}, {350, 70}, {670, 70}, {510, 200}, {150, 150}, {870, 150}, {250, 380}, {770, 380},
     {510, 380}, {510, 100}, {100, 400}},
    // map 3 level 9
    {{150, 250}, {510, 100}, {780, 200}, {300, 400}, {720, 400}, {510, 300}, {250, 150},
     {1068, 330}},
    // map 3 level 10
    {{1068, 220}, {-50, 380}, {510, 60}, {250, 120}, {760, 110}, {150, 330}, {870, 330}, {380, 330},
     {640, 330}, {380, 200}, {510, 430}, {120, 430}},
    // map 3 level 11
    {{300, 200}, {720, 200}, {510, 330}, {510, 110}, {150, 120}, {150, 380}, {880, 380}, {300, 60},
     {720, 80}, {1068, 260}},
    // map 3 level 12
    {{880, 300}, {-50, 160}, {300, 300}, {650, 250}, {150, 420}, {510, 420}, {780, 420}, {510, 60},
     {640, 130}, {200, 120}},
    // map 3 level 13
    {{200, 100}, {330, 150}, {1068, 330}, {700, 70}, {510, 150}, {820, 200}, {150, 400}, {880, 400},
     {400, 400}, {640, 400}, {400, 280}},
    // map 3 level 14
    {{1068, 330}, {-50, 180}, {300, 80}, {720, 80}, {510, 250}, {150, 250}, {870, 250}, {380, 430},
     {640, 430}, {510, 430}, {510, 140}, {200, 130}, {880, 130}},
    // map 3 level 15
    {{780, 70}, {820, 200}, {-50, 300}, {1068, 420}, {250, 90}, {510, 60}, {380, 200}, {640, 250},
     {150, 380}, {880, 380}, {510, 330}, {510, 160}},
    // map 3 level 16
    {{1068, 250}, {510, 90}, {250, 140}, {780, 140}, {150, 400}, {880, 400}, {380, 380}, {640, 380},
     {420, 230}, {600, 110}},
    // map 3 level 17
    {{-50, 320}, {1068, 180}, {300, 70}, {720, 70}, {510, 110}, {200, 420}, {820, 420}, {510, 420},
     {380, 250}, {640, 250}, {150, 250}},
    // map 3 level 18
    {{510, 40}, {420, 90}, {600, 90}, {510, 250}, {1068, 330}, {250, 110}, {780, 110}, {200, 250},
     {820, 250}, {380, 420}, {640, 420}, {150, 420}, {880, 430}},
    // map 3 level 19
    {{-50, 250}, {1068, 400}, {300, 90}, {720, 90}, {510, 150}, {150, 330}, {870, 330}, {380, 330},
     {640, 330}, {200, 150}, {820, 160}, {510, 430}},
    // map 3 level 20
    {{-50, 200}, {1068, 380}, {350, 80}, {670, 80}, {510, 130}, {150, 300}, {870, 300}, {300, 430},
     {720, 430}, {510, 300}, {400, 200}, {600, 200}, {510, 430}},
    // map 3 level 21
    {{150, 200}, {1068, 330}, {510, 90}, {300, 120}, {750, 130}, {250, 420}, {780, 420}, {510, 250},
     {640, 330}, {900, 250}},
    // map 3 level 22
    {{1068, 350}, {-50, 200}, {280, 80}, {510, 50}, {740, 80}, {510, 170}, {150, 300}, {870, 300},
     {380, 430}, {640, 430}, {510, 320}, {620, 200}},
};
// clang-format on

// A level added to or left out of one table shows here rather than as an empty level.
static_assert(std::size(levelItemCount) == kLevelSlotCount, "one item count per level");
static_assert(std::size(levelItemTypes) == kLevelSlotCount, "one row of types per level");
static_assert(std::size(levelItemPositions) == kLevelSlotCount, "one row of positions per level");
