// StoreDigest: the check a settings file carries of its own entries. Every flush writes it
// under KEY; a load whose entries do not give the same digest is a damaged file. The digest
// covers every key and value but its own entry, each with its length, so a changed, added,
// removed or renamed entry shows. It guards against damage, not against a deliberate edit.
#pragma once

#include <map>
#include <string>

namespace engine {

class StoreDigest {
public:
    static constexpr const char* KEY = "store_digest";

    // Sixteen lowercase hexadecimal digits.
    static std::string of(const std::map<std::string, std::string>& values);
};

} // namespace engine
