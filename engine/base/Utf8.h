#pragma once

#include <cstddef>
#include <string>

// Steps through UTF-8 text one code point at a time, for the text code that measures, breaks
// and checks characters. A byte that does not start a valid sequence decodes as itself.
namespace engine {

class Utf8 {
public:
    // The code point at text[i]; advances i past it.
    static char32_t next(const std::string& text, std::size_t& i);
};

} // namespace engine
