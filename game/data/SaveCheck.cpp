/*
 * Judges whether a loaded store can be a complete save, and returns a description of the first
 * problem found, or an empty string if there is none. It tests the marker, then the required keys,
 * then the keys that may be absent. Only presence and readable text are checked; number ranges are
 * left to GameData's loading.
 */
#include "game/data/SaveCheck.h"

#include "engine/base/Utf8.h"
#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"
#include "game/data/SavedKeys.h"

#include <algorithm>

namespace {

constexpr const char* MARKER_TRUE = "true";
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE_CHARACTER = 0x7F;

void addArray(std::vector<std::string>& keys, const char* base, int count) {
    for (int index = 0; index < count; ++index) {
        keys.push_back(base + std::to_string(index));
    }
}

bool isPlainText(const std::string& text) {
    return engine::Utf8::isValid(text) && std::none_of(text.begin(), text.end(), [](char c) {
               // Without the cast, a signed char would make UTF-8 bytes such as 0xE5 negative,
               // hence below 0x20, and valid text would be refused.
               const auto byte = static_cast<unsigned char>(c);
               return byte < FIRST_PRINTABLE || byte == DELETE_CHARACTER;
           });
}

} // namespace

// A missing key here condemns the whole save. Raising CAR_COUNT from 6 to 7, for example, would
// make every existing save lack a key; additions that old saves cannot have belong in laterKeys().
std::vector<std::string> SaveCheck::alwaysSavedKeys() {
    std::vector<std::string> keys = {
        SavedKeys::SAVE_FILE_MARKER, SavedKeys::MUSIC_ON,    SavedKeys::RESERVED_FLAG,
        SavedKeys::SHOW_TEACH,       SavedKeys::MONEY,       SavedKeys::EQUIPPED_CAR,
        SavedKeys::CURRENT_LEVEL,    SavedKeys::CURRENT_MAP, SavedKeys::GAME_MODE,
    };
    addArray(keys, SavedKeys::MAP_PROGRESS, GameData::MAP_COUNT);
    addArray(keys, SavedKeys::CURRENT_BIJOUS, GameData::BIJOU_KIND_COUNT);
    addArray(keys, SavedKeys::CAR_OWNED, GameData::CAR_COUNT);
    addArray(keys, SavedKeys::PROP_COUNTS, GameData::PROP_KIND_COUNT);
    addArray(keys, SavedKeys::LEVEL_RECORDS, GameData::LEVEL_RECORD_COUNT);
    return keys;
}

// Covers the 4 * 8 = 32 flattened gem keys. Their absence is accepted, but a value that is present
// must still be plain text.
std::vector<std::string> SaveCheck::laterKeys() {
    std::vector<std::string> keys;
    addArray(keys, SavedKeys::ALL_BIJOUS, GameData::MAP_COUNT * GameData::BIJOU_KIND_COUNT);
    return keys;
}

std::string SaveCheck::damageIn(const engine::UserDefault& store) {
    // An empty store is a first run, not damage; this also lets the caller's rejection loop end.
    if (store.isEmpty()) {
        return "";
    }
    // The game writes the marker as true, and only together with every other key.
    if (store.getStringForKey(SavedKeys::SAVE_FILE_MARKER) != MARKER_TRUE) {
        return "the first-run marker is damaged";
    }
    for (const std::string& key : alwaysSavedKeys()) {
        if (!store.hasKey(key)) {
            return "the key \"" + key + "\" is missing";
        }
        if (!isPlainText(store.getStringForKey(key))) {
            return "the value of \"" + key + "\" is not plain text";
        }
    }
    for (const std::string& key : laterKeys()) {
        if (store.hasKey(key) && !isPlainText(store.getStringForKey(key))) {
            return "the value of \"" + key + "\" is not plain text";
        }
    }
    return "";
}
