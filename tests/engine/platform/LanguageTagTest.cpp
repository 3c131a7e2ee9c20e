// A language given by hand is a language tag or is refused; one the game has no texts in
// falls back to English with one log line.
#include "engine/platform/DeviceLanguage.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DeviceLanguage;
using engine::LanguageType;

// An override is one setting shared by the whole process, set through static calls, so each test
// clears it on the way out. Left in place, a tag chosen in one test would decide the language seen
// by the next.
class LanguageTagTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceLanguage::clearOverride(); }
};

TEST_F(LanguageTagTest, CodesAndLocaleNamesAreTagsAndPathsAreNot) {
    // The two long names sit on either side of the length limit: "aa-" and 32 letters make 35
    // characters and pass, while one letter more is refused.
    const struct {
        std::string name;
        bool tag;
    } cases[] = {
        {"en", true},
        {"fr_FR.UTF-8", true},
        {"fr_FR@euro", true},
        {"zh-Hant-TW", true},
        {"C", true},
        {"POSIX", true},
        {"xx", true},
        {std::string(35, 'a').replace(2, 1, "-"), true},
        {std::string(36, 'a').replace(2, 1, "-"), false},
        {"", false},
        {"../..", false},
        {"fr/FR", false},
        {"..", false},
        {"fr\\FR", false},
        {"en US", false},
        {"en\n", false},
        {"123", false},
        {"-en", false},
        {"abcdefghi", false},
        {"caf\xC3\xA9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::isLanguageTag(c.name), c.tag) << c.name;
    }
}

TEST_F(LanguageTagTest, ALanguageWithoutTextsIsEnglishWithOneLogLine) {
    platform_test::LogCapture logs;
    ASSERT_TRUE(DeviceLanguage::setOverride("xx"));
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::OTHERS);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.countContaining("\"xx\""), 1u);
    EXPECT_EQ(logs.countContaining("English"), 1u);

    // The same capture is still running, so a count that stays at 1 means this switch logged
    // nothing.
    ASSERT_TRUE(DeviceLanguage::setOverride("fr_FR.UTF-8"));
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::FRENCH);
    EXPECT_EQ(logs.lines().size(), 1u) << "a language with texts says nothing";
}

// Japanese is set first so that a kept language can be told from the English fallback. "ko/../.."
// begins with a well-formed code, so it is refused only if the whole string is checked.
TEST_F(LanguageTagTest, ANonTagIsRefusedAndKeepsTheLanguageBefore) {
    ASSERT_TRUE(DeviceLanguage::setOverride("ja"));
    for (const std::string& name :
         {std::string("../.."), std::string(40, 'k'), std::string("ko/../..")}) {
        EXPECT_FALSE(DeviceLanguage::setOverride(name)) << name;
        EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::JAPANESE);
    }
}

} // namespace
