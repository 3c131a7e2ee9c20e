#pragma once
// Lookup side of the painter registry that Art.h fills: finds the painter whose pattern
// matches a name (longest pattern wins; ties go to the pattern registered first).
#include "tools/resgen/Art.h"

#include <string>

namespace resgen {

// True when pattern ('*' matches any run of characters) matches the whole of name.
bool matchesPattern(const std::string& pattern, const std::string& name);

// The painter for name, or nullptr when no pattern matches.
const ArtFunction* findArt(const std::string& name);

} // namespace resgen
