// ProgramVersion: the program's name and version as both programs show them (the desktop's
// --version, the about box).
#pragma once

#include <string>

namespace desktop {

class ProgramVersion {
public:
    // "ravelstone " and the version number.
    static std::string text();
};

} // namespace desktop
