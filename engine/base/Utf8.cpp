/*
 * Decodes and checks UTF-8 held in byte strings. One function steps through text and takes each
 * length from the lead byte alone; the other is strict, and tests the lead, the continuation bytes
 * and the decoded value of each sequence.
 */
#include "engine/base/Utf8.h"

namespace engine {

// Needs i < text.size(), and moves i on by at least one byte, so a loop over the text ends. The
// bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
char32_t Utf8::next(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    }
    ++i;
    // A sequence cut off by the end of the text stops there, with the bits gathered so far.
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return cp;
}

bool Utf8::isValid(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    // The smallest code point that needs each length, indexed by the number of continuation bytes.
    // C0 AF decodes to 0x2F, below 0x80, so it is overlong and refused.
    constexpr char32_t FIRST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    constexpr char32_t FIRST_SURROGATE = 0xD800;
    constexpr char32_t LAST_SURROGATE = 0xDFFF;
    constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = lead;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // What remains includes the lead byte, so it must exceed extra: E2 82 at the end has 2
        // bytes left for extra = 2 and fails. This also keeps the loop below inside the text.
        if (text.size() - i <= static_cast<std::size_t>(extra)) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & CONTINUATION_MASK) != CONTINUATION) {
                return false;
            }
            cp = (cp << 6) | (byte & 0x3F);
        }
        if (cp < FIRST_OF_LENGTH[extra] || (cp >= FIRST_SURROGATE && cp <= LAST_SURROGATE) ||
            cp > LAST_CODE_POINT) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace engine
