/*
 * Checks how a locale name is turned into one of the engine's languages and which source of that
 * name wins. The tests go from parsing a single name, through choosing among three environment
 * values, to the current language, where an override beats the environment. A name without a
 * language part gives nullopt, which differs from OTHERS, the answer for a language that is named
 * but not supported.
 */
#include "engine/platform/DeviceLanguage.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using engine::DeviceLanguage;
using engine::LanguageType;

namespace {

TEST(DeviceLanguageTest, LanguageComesFromTheLanguagePartOfTheLocaleName) {
    const struct {
        const char* locale;
        LanguageType language;
    } cases[] = {
        {"zh_CN.UTF-8", LanguageType::CHINESE}, {"zh_TW", LanguageType::CHINESE},
        {"zh", LanguageType::CHINESE},          {"fr_FR@euro", LanguageType::FRENCH},
        {"fr_CA.UTF-8", LanguageType::FRENCH},  {"ru_RU.KOI8-R", LanguageType::RUSSIAN},
        {"ko_KR.UTF-8", LanguageType::KOREAN},  {"ja_JP.eucJP", LanguageType::JAPANESE},
        {"en_GB.UTF-8", LanguageType::ENGLISH}, {"en", LanguageType::ENGLISH},
        {"C", LanguageType::ENGLISH},           {"C.UTF-8", LanguageType::ENGLISH},
        {"POSIX", LanguageType::ENGLISH},       {"de_DE.UTF-8", LanguageType::OTHERS},
        {"pt-BR", LanguageType::OTHERS},        {"FR_fr", LanguageType::FRENCH},
        {"zhx_XX", LanguageType::OTHERS},       {"j", LanguageType::OTHERS},
    };
    // Only the part before the separator counts, in either case, and it must match whole: FR_fr is
    // French, but zhx and j are OTHERS. C and POSIX read as English.
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::fromLocaleName(c.locale), c.language) << c.locale;
    }
    // Nothing stands before the separator, so there is no language to report, not even OTHERS.
    for (const char* empty : {"", "_US", ".UTF-8", "@euro"}) {
        EXPECT_EQ(DeviceLanguage::fromLocaleName(empty), std::nullopt) << empty;
    }
}

TEST(DeviceLanguageTest, LcAllThenLcMessagesThenLangDecide) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        LanguageType language;
    } cases[] = {
        {"ja_JP.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", LanguageType::JAPANESE},
        {"", "fr_FR.UTF-8", "ru_RU.UTF-8", LanguageType::FRENCH},
        {"", "", "ru_RU.UTF-8", LanguageType::RUSSIAN},
        {"", "", "", LanguageType::ENGLISH},
        {"C", "", "ko_KR.UTF-8", LanguageType::ENGLISH},
        {".UTF-8", "", "ko_KR.UTF-8", LanguageType::ENGLISH},
    };
    // The first non-empty value decides alone. In the last row .UTF-8 names no language, yet the
    // search stops there and falls back to English instead of going on to the Korean LANG.
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::fromEnvironment(c.lcAll, c.lcMessages, c.lang), c.language)
            << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
    }
}

TEST(DeviceLanguageTest, OverrideWinsOverTheEnvironmentUntilCleared) {
    testsupport::ScopedEnvironment environment;
    // LC_ALL outranks the other two variables, so the settings of the machine running the test
    // cannot change the result.
    environment.set("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::KOREAN);
    EXPECT_TRUE(DeviceLanguage::setOverride("ru"));
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::RUSSIAN);
    EXPECT_FALSE(DeviceLanguage::setOverride("")) << "an empty flag keeps the override";
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::RUSSIAN);
    // The override lasts across static calls, so clearing it also keeps it from reaching later
    // tests.
    DeviceLanguage::clearOverride();
    EXPECT_EQ(DeviceLanguage::getCurrentLanguage(), LanguageType::KOREAN);
}

TEST(DeviceLanguageTest, CodesNameTheShippedLanguages) {
    const struct {
        LanguageType language;
        const char* code;
    } cases[] = {
        {LanguageType::ENGLISH, "en"}, {LanguageType::CHINESE, "zh"},
        {LanguageType::FRENCH, "fr"},  {LanguageType::RUSSIAN, "ru"},
        {LanguageType::KOREAN, "ko"},  {LanguageType::JAPANESE, "ja"},
        {LanguageType::OTHERS, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::codeOf(c.language), c.code);
        // OTHERS has an empty code, which would parse to nullopt, so only real codes are checked
        // for the round trip.
        if (*c.code) {
            EXPECT_EQ(DeviceLanguage::fromLocaleName(c.code), c.language);
        }
    }
}

} // namespace
