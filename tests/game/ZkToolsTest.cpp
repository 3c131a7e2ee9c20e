/*
 * Checks the small tools for number text, for a Base64-like encoding and for the millisecond
 * clock. Parsing follows atoi but clamps numbers out of range. The encoder packs three bytes into
 * four characters with the usual padding, but over the Base64 characters in another order. The
 * decoder reverses it and stops at the first character outside that alphabet, keeping the bytes
 * completed so far.
 */
#include "game/data/ZkTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

namespace {

// The standard Base64 order, used to check which characters the encoder may produce and that its
// own order differs.
const std::string STANDARD_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Passes the size along with the pointer, so zero bytes inside the data are encoded like others.
std::string encode(const std::string& bytes) {
    return ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size());
}

TEST(ZkTools, IntToStrWritesPrintfDecimal) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-1, "-1"},
        {200, "200"},
        {std::numeric_limits<int>::max(), "2147483647"},
        {std::numeric_limits<int>::min(), "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ZkTools::zkIntToStr(value), text);
    }
}

// A sign counts only when a digit follows directly, so "- 5" and "--5" give 0. Blanks are skipped
// at the front alone: "1 2" stops at 1. One step past either end of the range, as with 2147483648,
// gives the nearest limit.
TEST(ZkTools, StrToIntParsesLikeAtoiAndClampsToInt32) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"42", 42},
        {"-1", -1},
        {"+17", 17},
        {" \t\n\v\f\r 9", 9},
        {"12abc", 12},
        {"1 2", 1},
        {"- 5", 0},
        {"--5", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-2147483649", std::numeric_limits<int32_t>::min()},
        {"99999999999999999999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ZkTools::zkStrToInt(text), value) << '"' << text << '"';
    }
}

TEST(ZkTools, StrToIntStopsAtAnEmbeddedZeroByte) {
    // The explicit length 5 keeps the zero byte and the digits behind it in the string. The
    // literal is split because "\034" in one piece would be read as a single octal escape.
    EXPECT_EQ(ZkTools::zkStrToInt(std::string("12\0"
                                              "34",
                                              5)),
              12);
}

// Each character carries six bits: 4 bytes are 32 bits and need 6 characters, and 2 padding signs
// fill the group up to 8.
TEST(ZkTools, EncodedLengthAndPadding) {
    struct Case {
        size_t bytes;
        size_t alphabetCharacters;
        size_t padding;
    };
    const Case cases[] = {{0, 0, 0}, {1, 2, 2}, {2, 3, 1}, {3, 4, 0},
                          {4, 6, 2}, {5, 7, 1}, {6, 8, 0}, {11, 15, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes");
        const std::string text = encode(std::string(c.bytes, 'x'));
        ASSERT_EQ(text.size(), c.alphabetCharacters + c.padding);
        // The first padding sign must come right after the alphabet characters; with the count
        // below, this means padding stands only at the end.
        EXPECT_EQ(text.find('='), c.padding == 0 ? std::string::npos : c.alphabetCharacters);
        EXPECT_EQ(std::count(text.begin(), text.end(), '='), static_cast<long>(c.padding));
        for (size_t i = 0; i < c.alphabetCharacters; ++i) {
            EXPECT_NE(STANDARD_ALPHABET.find(text[i]), std::string::npos);
        }
    }
    // A null pointer gives empty text even with a length of 3, so the data is not read.
    EXPECT_EQ(ZkTools::zkEncodeData(nullptr, 3), "");
}

TEST(ZkTools, AlphabetIsAPrivatePermutationOfBase64) {
    // Bytes 00 10 83 10 51 87 ... spell the six-bit numbers 0, 1, 2, ..., 63 in order.
    std::string bytes;
    for (unsigned n = 0; n < 64; n += 4) {
        // Packs four six-bit numbers into 24 bits: for n = 0 these are 0, 1, 2 and 3, which make
        // 0x001083, the bytes 00 10 83.
        const unsigned bits = (n << 18) | ((n + 1) << 12) | ((n + 2) << 6) | (n + 3);
        bytes.push_back(static_cast<char>(bits >> 16));
        bytes.push_back(static_cast<char>((bits >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(bits & 0xFF));
    }
    // Since the input spells 0 to 63 in order, the character at position i is the one the encoder
    // uses for the number i.
    const std::string alphabet = encode(bytes);
    ASSERT_EQ(alphabet.size(), 64u);
    // 64 characters that form the same set as the standard 64 means that each occurs exactly once,
    // without which decoding would be ambiguous.
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()),
              std::set<char>(STANDARD_ALPHABET.begin(), STANDARD_ALPHABET.end()));
    EXPECT_NE(alphabet, STANDARD_ALPHABET);
    EXPECT_EQ(ZkTools::zkDecodeData(alphabet), bytes);
}

TEST(ZkTools, DecodeInvertsEncodeForAnyBytes) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte.push_back(static_cast<char>(b));
    }
    // 256 bytes are 85 groups of three and one byte over, so the padded tail is covered as well.
    EXPECT_EQ(ZkTools::zkDecodeData(encode(everyByte)), everyByte);

    // A fixed seed repeats the same sequence with a given C library, so a failing round can be run
    // again.
    std::srand(20240517);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 23, so empty input and all three tail sizes can occur.
        std::string bytes(static_cast<size_t>(std::rand() % 24), '\0');
        for (char& b : bytes) {
            b = static_cast<char>(std::rand() % 256);
        }
        ASSERT_EQ(ZkTools::zkDecodeData(encode(bytes)), bytes) << "round " << round;
    }
}

// Two characters carry 12 bits, which make one byte and leave four bits to be dropped. In the row
// with a blank after six characters, four give "123" and two more give "4"; what follows the blank
// is ignored, although it is valid by itself.
TEST(ZkTools, DecodeStopsAtPaddingOrAForeignCharacter) {
    const std::string full = encode("123456");
    ASSERT_EQ(full.size(), 8u);
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"=", ""},
        {"!!!!", ""},
        {full.substr(0, 1), ""},   // one leftover character gives nothing
        {full.substr(0, 2), "1"},  // two give one byte
        {full.substr(0, 3), "12"}, // three give two
        {full.substr(0, 4) + "=" + full.substr(4), "123"},
        {full.substr(0, 4) + "!" + full.substr(4), "123"},
        {full.substr(0, 6) + " " + full.substr(6), "1234"},
        {full + "=", "123456"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(ZkTools::zkDecodeData(text), bytes) << '"' << text << '"';
    }
}

TEST(ZkTools, MillisecondClockFollowsTheWallClock) {
    using namespace std::chrono;
    // Reading the same clock before and after the call brackets the result. Equal values are
    // allowed because all three readings may fall within one millisecond.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t now = ZkTools::zkGetMillisecond();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

} // namespace
