// ZkTools: static helpers shared by the game: decimal text of a number and its atoi-style
// parse, a wall-clock millisecond counter, and the two halves of the saved-state text
// encoding (a Base64-style code over the program's own fixed 64-character alphabet).
// Holds no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ZkTools {
public:
    // The decimal text of the number, as printf's "%d" writes it.
    static std::string zkIntToStr(int value);

    // Parses like atoi: leading white space, an optional sign, then digits up to the first
    // non-digit; no digits give 0. Unlike atoi, results outside int32 clamp to its range.
    static int32_t zkStrToInt(const std::string& text);

    // Wall-clock time in milliseconds (seconds * 1000 + microseconds * 0.001, truncated).
    static int64_t zkGetMillisecond();

    // Encodes bytes three at a time into four alphabet characters; a short last group is
    // written with two or three characters followed by "==" or "=".
    static std::string zkEncodeData(const unsigned char* data, size_t length);

    // The inverse of zkEncodeData. Stops at the first "=" or at the first character outside
    // the alphabet, so damaged text decodes to whatever precedes the damage.
    static std::string zkDecodeData(const std::string& text);
};
