// UserDataDirectory names the directory where the program keeps the player's files (the
// settings store, anything else written at run time), following the XDG base-directory rules:
// `$XDG_DATA_HOME/ravelstone/`, or `~/.local/share/ravelstone/` when the variable is unset or
// not an absolute path. It only computes the name; nothing is created here.
#pragma once

#include <string>

namespace engine {

class UserDataDirectory {
public:
    // With a trailing slash.
    static std::string get();

    // The same rule applied to given variable values (empty = unset), for tests.
    static std::string resolve(const std::string& xdgDataHome, const std::string& home);
};

} // namespace engine
