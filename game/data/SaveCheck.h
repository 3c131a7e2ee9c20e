// SaveCheck: whether the settings store holds a saved state the game can have written, before
// any value of it is read. Every save since the first run holds every key the game has always
// stored, so a store with the first-run marker that lacks one of them, or whose marker is
// damaged, or whose values the game reads are not plain text (valid UTF-8 without control
// characters), is a damaged file. Keys the game added later (the gem rows of every map) may be
// missing from an older save: they take their defaults and are no sign of damage.
#pragma once

#include <string>
#include <vector>

namespace engine {
class UserDefault;
}

class SaveCheck {
public:
    // Why the store cannot hold a saved state, or "" when it can (an empty store too).
    static std::string damageIn(const engine::UserDefault& store);
    // The keys every save holds, the first-run marker first.
    static std::vector<std::string> alwaysSavedKeys();
    // The keys added later, which older saves lack.
    static std::vector<std::string> laterKeys();
};
