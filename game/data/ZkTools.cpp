/*
 * Converts between integers and decimal text, reads the wall clock in milliseconds, and turns
 * bytes into text and back with a Base64 code over a private character order. The encoder picks
 * characters from ALPHABET and the decoder looks them up in REVERSE_ALPHABET, which is built from
 * that same text at compile time, so the two halves agree. The build stops if the text is not a
 * rearrangement of the standard characters. No state passes from one call to the next.
 */
#include "game/data/ZkTools.h"

#include <array>
#include <chrono>
#include <limits>

namespace {

// The program's own order of the 64 Base64 characters. Stores written with one order cannot
// be read with another, so this text must never change.
constexpr char ALPHABET[] = "pmcCDfv5rdI6jNnEWXAz4RJY9OslQx2o3gu1/VK8iZBthPb0LS7eMywqakTG+HFU";
constexpr size_t ALPHABET_SIZE = sizeof(ALPHABET) - 1;
constexpr char PAD = '=';
constexpr int NOT_IN_ALPHABET = -1;

constexpr size_t BYTES_PER_GROUP = 3;
constexpr size_t CHARS_PER_GROUP = 4;
constexpr unsigned SIX_BITS = 0x3Fu;
constexpr unsigned EIGHT_BITS = 0xFFu;
constexpr size_t BYTE_VALUES = 256;
constexpr int64_t DECIMAL_BASE = 10;

// Characters missing from the alphabet must hold -1 and not 0, because 0 is the valid position of
// the first character.
constexpr std::array<int, BYTE_VALUES> makeReverseAlphabet() {
    std::array<int, BYTE_VALUES> positions{};
    for (int& position : positions) {
        position = NOT_IN_ALPHABET;
    }
    for (size_t i = 0; i < ALPHABET_SIZE; ++i) {
        positions[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    }
    return positions;
}

constexpr std::array<int, BYTE_VALUES> REVERSE_ALPHABET = makeReverseAlphabet();

// Equal length plus every standard character found leaves no room for a duplicate: a repeated
// character would push another one out. It also keeps '=' free to serve as padding.
constexpr bool isBase64Permutation() {
    constexpr char standard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (ALPHABET_SIZE != sizeof(standard) - 1) {
        return false;
    }
    for (size_t i = 0; i < ALPHABET_SIZE; ++i) {
        if (REVERSE_ALPHABET[static_cast<unsigned char>(standard[i])] == NOT_IN_ALPHABET) {
            return false;
        }
    }
    return true;
}

static_assert(isBase64Permutation(), "the alphabet must hold each Base64 character once");

constexpr int64_t MICROS_PER_SECOND = 1000000;
constexpr double MILLIS_PER_SECOND = 1000.0;
constexpr double MILLIS_PER_MICRO = 0.001;

bool isAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string ZkTools::zkIntToStr(int value) {
    return std::to_string(value);
}

// For example "  -42x" skips two spaces, notes the sign, gathers 42, stops at 'x' and returns -42.
int32_t ZkTools::zkStrToInt(const std::string& text) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    size_t i = 0;
    while (i < text.size() && isAtoiSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulates the magnitude and stops growing once it is past either bound.
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The bound is 2147483648, the magnitude of the lowest int32, so "-2147483648" is still
        // read exactly. The largest value ever stored is 21474836489, far inside int64; further
        // digits are passed over without being added.
        if (magnitude <= highest + 1) {
            magnitude = magnitude * DECIMAL_BASE + (text[i] - '0');
        }
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < lowest) {
        return static_cast<int32_t>(lowest);
    }
    if (value > highest) {
        return static_cast<int32_t>(highest);
    }
    return static_cast<int32_t>(value);
}

// The system clock can be set back, so a later call may return a smaller number than an earlier
// one.
int64_t ZkTools::zkGetMillisecond() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    // Splitting first keeps the arithmetic in the documented form: 1234567 microseconds become 1
    // and 234567, then 1000.0 + 234.567, cut to 1234.
    const int64_t seconds = micros / MICROS_PER_SECOND;
    const int64_t microsInSecond = micros % MICROS_PER_SECOND;
    return static_cast<int64_t>(static_cast<double>(seconds) * MILLIS_PER_SECOND +
                                static_cast<double>(microsInSecond) * MILLIS_PER_MICRO);
}

// A null pointer gives an empty text whatever the length. Otherwise data must hold at least length
// readable bytes.
std::string ZkTools::zkEncodeData(const unsigned char* data, size_t length) {
    std::string text;
    if (data == nullptr) {
        return text;
    }
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((length + BYTES_PER_GROUP - 1) / BYTES_PER_GROUP * CHARS_PER_GROUP);
    for (size_t i = 0; i < length; i += BYTES_PER_GROUP) {
        // Bytes left for this group, 1 to 3. Absent ones are read as zero below, so nothing past
        // the end of data is touched.
        const size_t present = length - i < BYTES_PER_GROUP ? length - i : BYTES_PER_GROUP;
        const unsigned b0 = data[i];
        const unsigned b1 = present > 1 ? data[i + 1] : 0u;
        const unsigned b2 = present > 2 ? data[i + 2] : 0u;
        const std::array<unsigned, CHARS_PER_GROUP> sextets = {
            b0 >> 2, ((b0 << 4) | (b1 >> 4)) & SIX_BITS, ((b1 << 2) | (b2 >> 6)) & SIX_BITS,
            b2 & SIX_BITS};
        // n bytes give n + 1 characters; the rest of the group is padding.
        for (size_t c = 0; c < CHARS_PER_GROUP; ++c) {
            text.push_back(c <= present ? ALPHABET[sextets[c]] : PAD);
        }
    }
    return text;
}

// The result holds raw bytes, zero bytes included, so its length must be taken from size().
std::string ZkTools::zkDecodeData(const std::string& text) {
    std::string bytes;
    std::array<unsigned, CHARS_PER_GROUP> sextets{};
    size_t count = 0;
    const auto flush = [&bytes, &sextets](size_t characters) {
        const std::array<unsigned, BYTES_PER_GROUP> group = {
            (sextets[0] << 2) | (sextets[1] >> 4),
            ((sextets[1] << 4) | (sextets[2] >> 2)) & EIGHT_BITS,
            ((sextets[2] << 6) | sextets[3]) & EIGHT_BITS};
        // k characters carry k - 1 whole bytes.
        for (size_t b = 0; b + 1 < characters; ++b) {
            // With 2 characters only group[0] is written, with 3 also group[1], and with 4 all
            // three.
            bytes.push_back(static_cast<char>(group[b]));
        }
    };
    for (const char c : text) {
        const int position =
            c == PAD ? NOT_IN_ALPHABET : REVERSE_ALPHABET[static_cast<unsigned char>(c)];
        if (position == NOT_IN_ALPHABET) {
            break;
        }
        sextets[count++] = static_cast<unsigned>(position);
        if (count == CHARS_PER_GROUP) {
            flush(CHARS_PER_GROUP);
            count = 0;
            sextets = {};
        }
    }
    // A single leftover character carries just 6 bits, less than one byte, and is dropped.
    if (count > 1) {
        flush(count);
    }
    return bytes;
}
