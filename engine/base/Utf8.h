#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Steps through UTF-8 text one code point at a time, for the text code that measures, breaks
// and checks characters. A byte that does not start a valid sequence decodes as itself.
namespace engine {

class Utf8 {
public:
    // The code point at text[i]; advances i past it.
    static char32_t next(const std::string& text, std::size_t& i);
    // Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no
    // overlong forms, no surrogates, nothing past U+10FFFF.
    static bool isValid(std::string_view text);
};

} // namespace engine
