// STORE_CATALOGUE: what the store sells, one row per item: the icon frame in the store's
// sheets, the text names of its name and description, and its price in gold. Rows are indexed
// by item type and item index; a prop's index is its kind (the index into propCounts), a
// machine's index its Car type (the index into carOwned).
#pragma once

#include "game/data/GameData.h"

#include <array>
#include <cstdint>

struct StoreCatalogueEntry {
    const char* iconFrame;
    const char* nameText;
    const char* infoText;
    uint32_t price;
};

inline constexpr int STORE_ITEM_TYPE_COUNT = 2;
inline constexpr int STORE_ROW_COUNT = GameData::CAR_COUNT;

// Props fill the first five slots of their row; the sixth is unused.
inline constexpr std::array<std::array<StoreCatalogueEntry, STORE_ROW_COUNT>, STORE_ITEM_TYPE_COUNT>
    STORE_CATALOGUE = {{
        {{
            {"prop_power.png", "prop1_name", "prop1_info", 30},
            {"prop_time.png", "prop2_name", "prop2_info", 15},
            {"prop_luck.png", "prop3_name", "prop3_info", 25},
            {"prop_dimon.png", "prop4_name", "prop4_info", 40},
            {"prop_bomb.png", "prop5_name", "prop5_info", 10},
            {nullptr, nullptr, nullptr, 0},
        }},
        {{
            {"item_car_0.png", "car0_name", "car0_info", 0},
            {"item_car_1.png", "car1_name", "car1_info", 500},
            {"item_car_2.png", "car2_name", "car2_info", 1000},
            {"item_car_3.png", "car3_name", "car3_info", 3000},
            {"item_car_4.png", "car4_name", "car4_info", 10000},
            {"item_car_5.png", "car5_name", "car5_info", 10000},
        }},
    }};

// How many rows of the type are for sale: 5 props, 6 machines, 0 for any other type.
constexpr int storeItemCount(StoreItemType type) {
    switch (type) {
    case STORE_ITEM_PROP:
        return GameData::PROP_KIND_COUNT;
    case STORE_ITEM_EQUIPMENT:
        return GameData::CAR_COUNT;
    }
    return 0;
}

// The row of (type, index), or nullptr outside the catalogue.
constexpr const StoreCatalogueEntry* storeCatalogueEntry(StoreItemType type, int index) {
    if (index < 0 || index >= storeItemCount(type)) {
        return nullptr;
    }
    return &STORE_CATALOGUE[static_cast<std::size_t>(type)][static_cast<std::size_t>(index)];
}
