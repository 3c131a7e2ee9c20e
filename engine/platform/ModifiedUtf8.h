// ModifiedUtf8 converts between the UTF-8 the program uses and the "modified UTF-8" that JNI
// string functions speak: NUL is written as the two bytes C0 80, and characters beyond U+FFFF
// as two three-byte surrogate halves. Malformed input never fails: each bad sequence becomes
// U+FFFD, so text from either side always crosses.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class ModifiedUtf8 {
public:
    static std::string fromUtf8(std::string_view utf8);
    static std::string toUtf8(std::string_view modifiedUtf8);
};

} // namespace engine
