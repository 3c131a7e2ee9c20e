/*
 * Converts text one code point at a time: decode() reads a sequence in either encoding and says
 * how many bytes it used, and encode() writes the code point back out. Both work from the
 * SEQUENCE_FORMS table, so a change to a row affects reading and writing alike. The two public
 * functions differ in what they do between these steps: fromUtf8() splits characters beyond U+FFFF
 * into surrogate halves, toUtf8() joins them again.
 */
#include "engine/platform/ModifiedUtf8.h"

#include <array>

namespace engine {

namespace {

const char32_t REPLACEMENT = 0xFFFD;
const char32_t MAX_CODE_POINT = 0x10FFFF;
const char32_t HIGH_SURROGATE_FIRST = 0xD800;
const char32_t LOW_SURROGATE_FIRST = 0xDC00;
const char32_t SURROGATE_LAST = 0xDFFF;
const char32_t SUPPLEMENTARY_FIRST = 0x10000;
const char32_t SURROGATE_PAYLOAD_MASK = 0x3FF;
const int SURROGATE_PAYLOAD_BITS = 10;

const unsigned char CONTINUATION_MASK = 0xC0;
const unsigned char CONTINUATION_TAG = 0x80;
const unsigned char CONTINUATION_PAYLOAD = 0x3F;
const int CONTINUATION_BITS = 6;

// One row per UTF-8 sequence length: the lead byte's tag and payload, the smallest code point
// that needs this length (shorter encodings are overlong), the largest it can hold.
struct SequenceForm {
    unsigned char leadMask;
    unsigned char leadTag;
    int length;
    char32_t smallest;
    char32_t largest;
};

// Rows run from shortest to longest, since encode() takes the first one whose range holds the code
// point.
const std::array<SequenceForm, 4> SEQUENCE_FORMS = {{
    {0x80, 0x00, 1, 0x0, 0x7F},
    {0xE0, 0xC0, 2, 0x80, 0x7FF},
    {0xF0, 0xE0, 3, 0x800, 0xFFFF},
    {0xF8, 0xF0, 4, 0x10000, MAX_CODE_POINT},
}};

// The two bytes that modified UTF-8 uses for NUL (an overlong form, on purpose).
const std::array<unsigned char, 2> MODIFIED_NUL = {0xC0, 0x80};

bool isSurrogate(char32_t c) {
    return c >= HIGH_SURROGATE_FIRST && c <= SURROGATE_LAST;
}
bool isHighSurrogate(char32_t c) {
    return c >= HIGH_SURROGATE_FIRST && c < LOW_SURROGATE_FIRST;
}
bool isLowSurrogate(char32_t c) {
    return c >= LOW_SURROGATE_FIRST && c <= SURROGATE_LAST;
}

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// Decodes the sequence at `at`. Surrogate halves are returned as they are (the caller decides);
// a malformed sequence gives U+FFFD and consumes one byte.
Decoded decode(std::string_view text, size_t at, bool modified) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // Has to come before the table, whose two-byte row would refuse C0 80 as overlong: its payload
    // is 0, below 0x80.
    if (modified && text.size() - at >= MODIFIED_NUL.size() && byte(0) == MODIFIED_NUL[0] &&
        byte(1) == MODIFIED_NUL[1]) {
        return {0, MODIFIED_NUL.size()};
    }
    for (const SequenceForm& form : SEQUENCE_FORMS) {
        if ((byte(0) & form.leadMask) != form.leadTag) {
            continue;
        }
        if (text.size() - at < static_cast<size_t>(form.length)) {
            return {REPLACEMENT, 1};
        }
        char32_t codePoint = byte(0) & static_cast<unsigned char>(~form.leadMask);
        for (int i = 1; i < form.length; ++i) {
            if ((byte(i) & CONTINUATION_MASK) != CONTINUATION_TAG) {
                return {REPLACEMENT, 1};
            }
            codePoint = (codePoint << CONTINUATION_BITS) | (byte(i) & CONTINUATION_PAYLOAD);
        }
        // Refuses overlong forms: C0 AF carries 0x2F, which fits in one byte. Only C0 is consumed,
        // and AF, no valid lead byte, gives a second U+FFFD on the next call.
        if (codePoint < form.smallest || codePoint > form.largest) {
            return {REPLACEMENT, 1};
        }
        return {codePoint, static_cast<size_t>(form.length)};
    }
    return {REPLACEMENT, 1};
}

void encode(char32_t codePoint, std::string& out) {
    for (const SequenceForm& form : SEQUENCE_FORMS) {
        if (codePoint > form.largest) {
            continue;
        }
        const int shift = CONTINUATION_BITS * (form.length - 1);
        // For U+20AC the shift is 12, so the bytes are E0|02, 80|02 and 80|2C: E2 82 AC.
        out += static_cast<char>(form.leadTag | (codePoint >> shift));
        for (int i = form.length - 2; i >= 0; --i) {
            out += static_cast<char>(
                CONTINUATION_TAG | ((codePoint >> (CONTINUATION_BITS * i)) & CONTINUATION_PAYLOAD));
        }
        return;
    }
    // The recursion ends at once because U+FFFD fits the three-byte row.
    encode(REPLACEMENT, out);
}

} // namespace

std::string ModifiedUtf8::fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const Decoded decoded = decode(utf8, at, false);
        at += decoded.length;
        const char32_t c = isSurrogate(decoded.codePoint) ? REPLACEMENT : decoded.codePoint;
        if (c == 0) {
            out.append(reinterpret_cast<const char*>(MODIFIED_NUL.data()), MODIFIED_NUL.size());
        } else if (c >= SUPPLEMENTARY_FIRST) {
            // U+1F600 has the offset 0xF600: the top ten bits give 0xD83D, the low ten 0xDE00, and
            // each half is then encoded as three bytes.
            const char32_t offset = c - SUPPLEMENTARY_FIRST;
            encode(HIGH_SURROGATE_FIRST + (offset >> SURROGATE_PAYLOAD_BITS), out);
            encode(LOW_SURROGATE_FIRST + (offset & SURROGATE_PAYLOAD_MASK), out);
        } else {
            encode(c, out);
        }
    }
    return out;
}

std::string ModifiedUtf8::toUtf8(std::string_view modifiedUtf8) {
    std::string out;
    out.reserve(modifiedUtf8.size());
    for (size_t at = 0; at < modifiedUtf8.size();) {
        const Decoded decoded = decode(modifiedUtf8, at, true);
        at += decoded.length;
        char32_t c = decoded.codePoint;
        if (isHighSurrogate(c) && at < modifiedUtf8.size()) {
            // Only looks ahead: `at` moves past the second half when the two make a pair.
            // Otherwise that sequence is decoded again on the next pass, and the lone high half
            // becomes U+FFFD.
            const Decoded next = decode(modifiedUtf8, at, true);
            if (isLowSurrogate(next.codePoint)) {
                at += next.length;
                c = SUPPLEMENTARY_FIRST + ((c - HIGH_SURROGATE_FIRST) << SURROGATE_PAYLOAD_BITS) +
                    (next.codePoint - LOW_SURROGATE_FIRST);
            }
        }
        encode(isSurrogate(c) ? REPLACEMENT : c, out);
    }
    return out;
}

} // namespace engine
