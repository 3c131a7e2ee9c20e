// Any bytes as a property list (sheet descriptions, text tables): the reader never crashes,
// and a dictionary it accepts is written out in a form it reads back. (The text need not be
// the same: a carriage return inside a string is written as it stands and read as a line
// feed, as XML reads line ends.)
#include "FuzzSupport.h"

#include "engine/platform/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::ValueMap map;
    std::string problem;
    if (!engine::PropertyList::parseDictionary(
            std::string_view(reinterpret_cast<const char*>(data), size), map, problem)) {
        return 0;
    }
    const std::string written = engine::PropertyList::serializeDictionary(map);
    engine::ValueMap back;
    fuzz::require(engine::PropertyList::parseDictionary(written, back, problem),
                  "a written dictionary reads back");
    return 0;
}
