// Values from outside are shown quoted, escaped and cut, so no value floods or drives a
// terminal.
#include "engine/base/Quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Quoted;

// Quotes and backslashes are escaped too, so one inside a value cannot be taken for the closing
// quote. C3 opens a two-byte character that "(" cannot continue, so C3 is escaped and "(" stays.
// ED A0 80 encodes a surrogate, which UTF-8 forbids, so all three bytes are escaped.
TEST(QuotedTest, ControlBytesQuotesAndBrokenUtf8AreEscapedAndLetterStay) {
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"single", "\"single\""},
        {"", "\"\""},
        {"\x1B[2J", "\"\\x1B[2J\""},
        {"a\nb\tc\x7F", "\"a\\x0Ab\\x09c\\x7F\""},
        {"say \"hi\" \\o/", "\"say \\x22hi\\x22 \\x5Co/\""},
        {"caf\xC3\xA9 \xE5\x9C\xB0", "\"caf\xC3\xA9 \xE5\x9C\xB0\""},
        {"\xFF\xC3(", "\"\\xFF\\xC3(\""},
        {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quoted::of(c.value), c.shown);
    }
}

TEST(QuotedTest, ALongValueIsCutAfterSixtyCharactersWithItsLengthSaid) {
    const std::string huge(10 * 1024 * 1024, 'w');
    EXPECT_EQ(Quoted::of(huge), "\"" + std::string(60, 'w') + "\"... (10485760 bytes in all)");
    // Sixty is the longest length shown whole: no dots and no byte count follow.
    EXPECT_EQ(Quoted::of(std::string(60, 'w')), "\"" + std::string(60, 'w') + "\"");
    // Characters, not bytes: a cut never splits one.
    std::string letters;
    for (int i = 0; i < 70; ++i) {
        letters += "\xC3\xA9";
    }
    std::string sixty;
    for (int i = 0; i < 60; ++i) {
        sixty += "\xC3\xA9";
    }
    // Of 70 two-byte letters the cut keeps 60 characters, 120 bytes, while the total is given as
    // 140 bytes.
    EXPECT_EQ(Quoted::of(letters), "\"" + sixty + "\"... (140 bytes in all)");
    EXPECT_EQ(Quoted::escaped(huge), std::string(60, 'w') + "... (10485760 bytes in all)");
}

TEST(QuotedTest, AWholeLineKeepsItsQuotesAndIsCutLater) {
    // Quotes stay as they are but the byte 07 is still escaped; the cut comes at 240 characters,
    // not 60.
    EXPECT_EQ(Quoted::line("--mode: \"x\"\x07"), "--mode: \"x\"\\x07");
    const std::string line = Quoted::line(std::string(100000, 'x'));
    EXPECT_EQ(line, std::string(240, 'x') + "... (100000 bytes in all)");
}

} // namespace
