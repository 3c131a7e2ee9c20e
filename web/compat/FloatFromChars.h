// The browser toolchain's C++ library has std::from_chars for integers only. The engine and the
// desktop host's script reader parse decimal numbers with it, so the browser build gets the two
// floating-point overloads, with from_chars' rules (no leading space or "+", no hexadecimal
// prefix, the longest decimal number that fits), on top of strtod in the "C" locale.
// Force-included into the browser build only.
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace std {

template <typename Number, Number (*Parse)(const char*, char**)>
from_chars_result floatFromChars(const char* first, const char* last, Number& value) {
    const std::string text(first, last);
    const bool hex = text.size() > 1 && (text[0] == '0' || text[0] == '-') &&
                     (text.find("0x") == (text[0] == '-' ? 1 : 0) ||
                      text.find("0X") == (text[0] == '-' ? 1 : 0));
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        hex) {
        return {first, errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    const Number parsed = Parse(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) {
        return {first, errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {stop, errc::result_out_of_range};
    }
    value = parsed;
    return {stop, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return floatFromChars<double, std::strtod>(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return floatFromChars<float, std::strtof>(first, last, value);
}

} // namespace std
