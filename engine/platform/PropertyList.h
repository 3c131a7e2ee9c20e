// PropertyList reads and writes XML property lists whose root is a dictionary: dict, array,
// string, integer, real, true and false, plus data (Base64, read as a string of the decoded
// bytes) and date (read as its text). Integers beyond the int range read as doubles. Anything
// else, or a dictionary key without a value, makes the whole list malformed. It owns nothing.
#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace engine {

class PropertyList {
public:
    // On failure `out` is left empty and `problem` says what is wrong.
    static bool parseDictionary(std::string_view xml, ValueMap& out, std::string& problem);
    // Keys are written in sorted order so equal maps give equal files. NONE values are written
    // as empty strings, floats and doubles as reals that read back to the same number.
    static std::string serializeDictionary(const ValueMap& map);
};

} // namespace engine
