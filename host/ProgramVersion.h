// ProgramVersion: the program's name and version as both programs show them (the desktop's
// --version, the about box).
#pragma once

#include <string>

namespace host {

class ProgramVersion {
public:
    // "ravelstone " and the version number.
    static std::string text();
};

} // namespace host
