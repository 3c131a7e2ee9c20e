/*
 * Joins the program name and RAVELSTONE_VERSION with a space into one string.
 */
#include "host/ProgramVersion.h"

namespace host {

namespace {

constexpr const char* PROGRAM_NAME = "ravelstone";

} // namespace

std::string ProgramVersion::text() {
    return std::string(PROGRAM_NAME) + " " + RAVELSTONE_VERSION;
}

} // namespace host
