// PageSettings: what the page's address asks of the game, read once at start-up. The page
// passes the address's parameters on; every value is checked here, and the first one that is
// not understood is the error the page shows instead of starting.
//   script=TEXT     timed inputs in the desktop script format; frames then take exactly 1/60 s
//   level=MAP:LEVEL open that level's run (mode=solo|co-op|battle, machine=0-5 with it)
//   splash=0        open on the main menu instead of the splash
//   seed=N          the random seed (scripted runs use 1 unless told)
//   lang=CODE       the device language for the text tables
//   ads=simulated   simulated advertisements instead of none
#pragma once

#include "host/LevelShortcut.h"

#include <map>
#include <optional>
#include <string>

namespace web {

struct PageSettings {
    std::string script;
    std::optional<host::LevelChoice> level;
    host::LevelPlay levelPlay;
    bool splash = true;
    std::optional<unsigned> seed;
    std::string language;
    bool simulatedAds = false;

    struct Result;
    static Result read(const std::map<std::string, std::string>& parameters);
};

struct PageSettings::Result {
    PageSettings settings;
    // Empty when every parameter was understood.
    std::string error;
};

} // namespace web
