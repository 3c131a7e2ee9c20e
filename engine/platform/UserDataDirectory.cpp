/*
 * Builds the directory name from two environment variables, with the password database standing in
 * for an empty HOME. get() gathers the inputs and resolve() applies the rule to them without
 * reading the environment itself.
 */
#include "engine/platform/UserDataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

const char* const APP_DIRECTORY = "ravelstone/";
const char* const HOME_DATA_DIRECTORY = "/.local/share/";
const size_t PASSWD_BUFFER_SIZE = 4096;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Gives an empty string when the lookup fails or finds no entry, which sends resolve() on to its
// relative fallback.
std::string homeFromPasswordDatabase() {
    std::vector<char> buffer(PASSWD_BUFFER_SIZE);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir) {
        return result->pw_dir;
    }
    return "";
}

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

} // namespace

std::string UserDataDirectory::resolve(const std::string& xdgDataHome, const std::string& home) {
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return withSlash(xdgDataHome) + APP_DIRECTORY;
    }
    if (!home.empty()) {
        std::string base = home;
        // Trailing slashes go first because the appended part starts with one: "/home/p//" gives
        // "/home/p/.local/share/ravelstone/". A lone "/" survives the loop and is dropped below.
        while (base.size() > 1 && base.back() == '/') {
            base.pop_back();
        }
        return (base == "/" ? "" : base) + HOME_DATA_DIRECTORY + APP_DIRECTORY;
    }
    // With no usable variable and no home, the directory is relative to the working directory.
    return std::string("./") + APP_DIRECTORY;
}

std::string UserDataDirectory::get() {
    std::string home = environment("HOME");
    if (home.empty()) {
        home = homeFromPasswordDatabase();
    }
    return resolve(environment("XDG_DATA_HOME"), home);
}

} // namespace engine
