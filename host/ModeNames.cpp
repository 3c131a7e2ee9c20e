/*
 * Turns a mode name into its game mode number by lower-casing it and looking it up in a fixed
 * table.
 */
#include "host/ModeNames.h"

#include "game/data/GameData.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace host {

std::optional<int> ModeNames::modeNamed(const std::string& name) {
    // The keys must be lower case to match the lowered name.
    static const std::map<std::string, int> modes = {
        {"solo", GAME_MODE_SINGLE},       {"single", GAME_MODE_SINGLE},
        {"co-op", GAME_MODE_DOUBLE_COOP}, {"coop", GAME_MODE_DOUBLE_COOP},
        {"battle", GAME_MODE_DOUBLE_PK},  {"contest", GAME_MODE_DOUBLE_PK},
    };
    std::string lower = name;
    // std::tolower is undefined for most negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = modes.find(lower);
    if (found == modes.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace host
