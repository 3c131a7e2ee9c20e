/*
 * Checks the conversion between standard UTF-8 and the modified form Java uses, where NUL takes
 * two bytes and characters above U+FFFF are a pair of three-byte surrogates. Well-formed text is
 * converted in both directions from one table. Two further tables feed each direction malformed
 * input and expect replacement characters instead of a failure.
 */
#include "engine/platform/ModifiedUtf8.h"

#include <gtest/gtest.h>

using engine::ModifiedUtf8;

namespace {

// Builds the string from the list's length, so zero bytes and invalid sequences are kept as given.
std::string bytes(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

TEST(ModifiedUtf8Test, ConvertsBothWays) {
    // For U+1F600, subtracting 0x10000 leaves 0xF600, which splits into D83D and DE00; encoding
    // each in three bytes gives ED A0 BD ED B8 80.
    const struct {
        std::string utf8;
        std::string modified;
    } cases[] = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"金币 Золото é", "金币 Золото é"},
        {std::string("a\0b", 3), bytes({'a', 0xC0, 0x80, 'b'})},
        {"\U0001F600", bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
        {"x\U00010000y", bytes({'x', 0xED, 0xA0, 0x80, 0xED, 0xB0, 0x80, 'y'})},
        {"\U0010FFFF", bytes({0xED, 0xAF, 0xBF, 0xED, 0xBF, 0xBF})},
        {"\uFFFF", bytes({0xEF, 0xBF, 0xBF})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModifiedUtf8::fromUtf8(c.utf8), c.modified) << c.utf8;
        EXPECT_EQ(ModifiedUtf8::toUtf8(c.modified), c.utf8) << c.utf8;
    }
}

TEST(ModifiedUtf8Test, MalformedUtf8BecomesReplacementCharacters) {
    const std::string replacement = "\uFFFD";
    // The number of replacements matters: the cut-off E4 B8 gives two and the out-of-range F4 90
    // 80 80 gives four, one per byte, but a whole encoded surrogate, ED A0 80, gives just one.
    const struct {
        std::string utf8;
        std::string modified;
    } cases[] = {
        {bytes({0xFF}), replacement},
        {bytes({'a', 0x80, 'b'}), "a" + replacement + "b"},
        {bytes({0xC3}), replacement},
        {bytes({0xE4, 0xB8}), replacement + replacement},
        {bytes({0xC0, 0xAF}), replacement + replacement},
        {bytes({0xED, 0xA0, 0x80}), replacement},
        {bytes({0xF4, 0x90, 0x80, 0x80}), replacement + replacement + replacement + replacement},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModifiedUtf8::fromUtf8(c.utf8), c.modified);
    }
}

TEST(ModifiedUtf8Test, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::string replacement = "\uFFFD";
    // Two high halves in a row do not pair, so each is replaced. The last row shows that an
    // ordinary four-byte sequence is also accepted on the way in.
    const struct {
        std::string modified;
        std::string utf8;
    } cases[] = {
        {bytes({0xED, 0xA0, 0xBD}), replacement},
        {bytes({0xED, 0xB8, 0x80, 'z'}), replacement + "z"},
        {bytes({0xED, 0xA0, 0xBD, 'z'}), replacement + "z"},
        {bytes({0xED, 0xA0, 0xBD, 0xED, 0xA0, 0xBD}), replacement + replacement},
        {bytes({0xF0, 0x9F, 0x98, 0x80}), "\U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModifiedUtf8::toUtf8(c.modified), c.utf8);
    }
}

} // namespace
