// Any bytes as the settings file, read the way the game reads it at start: the store's reader
// sets a damaged file aside and falls back, the game state's reader range-checks what it
// loads, and nothing crashes. Every loaded index must then be usable.
#include "FuzzSupport.h"

#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// In memory where the system offers it: every run writes and syncs files.
std::filesystem::path folder() {
    static const std::filesystem::path made = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "ravelstone-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    std::string problem;
    engine::UserDefault::parseText(text, values, problem);

    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    const std::filesystem::path file = folder() / "settings.xml";
    std::ofstream(file, std::ios::binary) << text;
    GameData::releaseInstance();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setFilePath(file.string());
    const GameData* state = GameData::getInstance();
    fuzz::require(state->currentMap.getValue() < GameData::MAP_COUNT, "the map is an index");
    fuzz::require(state->currentLevel.getValue() < GameData::LEVELS_PER_MAP,
                  "the level is an index");
    fuzz::require(state->equippedCar.getValue() < GameData::CAR_COUNT, "the machine is one");
    fuzz::require(state->money.getValue() <= GameData::MONEY_LIMIT, "the gold is in range");
    GameData::releaseInstance();
    engine::UserDefault::destroyInstance();
    return 0;
}
