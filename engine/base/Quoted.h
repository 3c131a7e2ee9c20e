// Quoted: a value from outside (a flag, a script word, a page setting) as a message may show
// it: in double quotes, control characters, quotes, backslashes and bytes that are not UTF-8
// as \xNN, and cut after MAX_SHOWN characters with the full length said, so that a huge or
// hostile value can neither flood a terminal nor drive it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Quoted {
public:
    static constexpr std::size_t MAX_SHOWN = 60;

    static constexpr std::size_t MAX_LINE = 240;

    // "value", or "first 60 characters"... (N bytes in all).
    static std::string of(std::string_view value);
    // A whole message from elsewhere that may hold such a value: escaped alike (quotes
    // excepted), without quotes, cut after MAX_LINE characters.
    static std::string line(std::string_view text);
    // The value escaped and cut alike, without quotes, for a caller that frames it itself.
    static std::string escaped(std::string_view value);
};

} // namespace engine
