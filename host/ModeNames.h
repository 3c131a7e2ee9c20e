// ModeNames: the game modes by the names a player reads on the mode screen, for the desktop's
// --mode flag and the page's mode setting. "solo", "co-op" and "battle" (any case), and the
// older "single", "coop" and "contest", name GAME_MODE_SINGLE, GAME_MODE_DOUBLE_COOP and
// GAME_MODE_DOUBLE_PK.
#pragma once

#include <optional>
#include <string>

namespace host {

class ModeNames {
public:
    // The names to offer in a message.
    static constexpr const char* CHOICES = "solo, co-op or battle";

    static std::optional<int> modeNamed(const std::string& name);
};

} // namespace host
