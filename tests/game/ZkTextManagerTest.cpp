/*
 * Checks the text manager: how it picks a table for the device language, looks up texts, replaces
 * substrings and names localized images. The tests write their own tables, then set the language,
 * then ask the manager, and this order matters because the table is read once and kept. A language
 * without its own table falls back to English. Lookups turn backslashes into line feeds, and an
 * unknown or overlong text gives an empty string and is recorded as missing.
 */
#include "game/ui/ZkTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/cache/MissingResources.h"
#include "engine/platform/FileUtils.h"

namespace {

using uitest::UiTestFixture;

const std::string GREETING = "greeting";

// Only the tables a test writes are on the search path.
class ZkTextManagerTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        hidePackTables();
    }

    // A table per language code whose greeting names the language.
    void writeTables(const std::vector<std::string>& codes) {
        for (const std::string& code : codes) {
            writeTable("zkgameinfo_" + code + ".plist", {{GREETING, code + " hello"}});
        }
    }
};

struct LanguageCase {
    const char* device;
    // The language codes whose tables exist in this case; an empty list means that not even the
    // English fallback can be found.
    std::vector<std::string> shipped;
    const char* greeting;
    bool useFontFile;
};

TEST_F(ZkTextManagerTest, DeviceLanguageChoosesTheTableAndTheFont) {
    const std::vector<LanguageCase> cases = {
        {"en", {"en"}, "en hello", false},
        {"de", {"en", "fr"}, "en hello", false},
        {"zh", {"en", "zh"}, "zh hello", false},
        {"fr", {"en", "fr"}, "fr hello", false},
        {"ru", {"en", "ru"}, "ru hello", false},
        {"ko", {"en", "ko"}, "ko hello", false},
        {"ja", {"en", "ja"}, "ja hello", false},
        // No file of its own: English stands in, drawn with the game's font file.
        {"ko", {"en"}, "en hello", true},
        {"zh", {"en", "ja"}, "en hello", true},
        {"ja", {}, "", true},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " with " + std::to_string(c.shipped.size()) +
                     " tables");
        // A new directory for each row, and the only one on the search path, so tables written for
        // earlier rows cannot be found.
        testsupport::TestFiles tables;
        engine::FileUtils::getInstance()->setSearchPaths({tables.directory()});
        for (const std::string& code : c.shipped) {
            ASSERT_TRUE(tables.writeText("zkgameinfo_" + code + ".plist",
                                         uitest::textTablePlist({{GREETING, code + " hello"}})));
        }
        // Comes after the tables are written, since the manager does not notice files that change
        // once it has loaded.
        useLanguage(c.device);
        ZkTextManager* texts = ZkTextManager::getInstance();
        EXPECT_EQ(texts->getStringByName(GREETING), c.greeting);
        EXPECT_EQ(texts->isUseFontFile(), c.useFontFile);
    }
}

TEST_F(ZkTextManagerTest, LookupsTurnBackslashesIntoLineFeeds) {
    // In the source, two backslashes stand for one. The second text is therefore a\b\\c, and each
    // of its backslashes becomes a line feed, which leaves an empty line before the c.
    writeTable(
        ENGLISH_TABLE,
        {{"two_lines", "Tap to fire\\the hook"}, {"three_lines", "a\\b\\\\c"}, {"plain", "Store"}});
    useLanguage("en");
    ZkTextManager* texts = ZkTextManager::getInstance();
    EXPECT_EQ(texts->getStringByName("two_lines"), "Tap to fire\nthe hook");
    EXPECT_EQ(texts->getStringByName("three_lines"), "a\nb\n\nc");
    EXPECT_EQ(texts->getStringByName("plain"), "Store");
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(ZkTextManagerTest, UnknownNameGivesEmptyTextEveryTimeAndIsCountedOnce) {
    writeTable(ENGLISH_TABLE, {{GREETING, "hello"}});
    useLanguage("en");
    ZkTextManager* texts = ZkTextManager::getInstance();
    EXPECT_EQ(texts->getStringByName("no_such_text"), "");
    EXPECT_EQ(texts->getStringByName("no_such_text"), "");
    // Two lookups of the same unknown name leave one record, so a text asked for again and again
    // does not flood the list.
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::TEXT), 1);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{"text: no_such_text"});
    EXPECT_EQ(texts->getStringByName(GREETING), "hello");
}

TEST_F(ZkTextManagerTest, TheTableIsLoadedOnceForTheProcess) {
    writeTable(ENGLISH_TABLE, {{GREETING, "first"}});
    useLanguage("en");
    ZkTextManager* texts = ZkTextManager::getInstance();
    // The file changes after the load, so "first" below proves that the lookup uses the copy in
    // memory.
    writeTable(ENGLISH_TABLE, {{GREETING, "second"}});
    EXPECT_EQ(ZkTextManager::getInstance(), texts);
    EXPECT_EQ(texts->getStringByName(GREETING), "first");
    // An explicit load reads the file again and replaces the texts in the same manager object.
    texts->loadZkStringData();
    EXPECT_EQ(texts->getStringByName(GREETING), "second");
}

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

// The search goes on behind each replacement. "aaa" with a -> aa therefore ends at six letters and
// does not grow forever, and "aaaa" with aa -> a gives "aa", where a second pass would shrink it
// to "a". An empty search string leaves the text alone.
TEST(ZkTextManagerReplaceAll, ReplacesLeftToRightWithoutRescanningReplacements) {
    const std::vector<ReplaceCase> cases = {
        {"a-b-c", "-", "+", "a+b+c"}, {"%d gold, %d gems", "%d", "12", "12 gold, 12 gems"},
        {"aaa", "a", "aa", "aaaaaa"}, {"abab", "ab", "", ""},
        {"aaaa", "aa", "a", "aa"},    {"no match", "x", "y", "no match"},
        {"", "a", "b", ""},           {"keep", "", "x", "keep"},
    };
    for (const ReplaceCase& c : cases) {
        std::string text = c.text;
        std::string& result = ZkTextManager::replaceAll(text, c.from, c.to);
        // The result is the caller's own string, edited in place, and not a copy.
        EXPECT_EQ(&result, &text);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.from << " -> " << c.to;
    }
}

struct LocalImageCase {
    const char* device;
    const char* name;
    const char* expected;
};

TEST_F(ZkTextManagerTest, LocalImageNamesGetTheEnglishSuffixOutsideChinese) {
    // With an English table alone, Chinese and Korean both read English texts, yet only Chinese
    // keeps the plain image name. The suffix follows the device language and not the table in use.
    writeTables({"en"});
    const std::vector<LocalImageCase> cases = {
        {"zh", "str_store.png", "str_store.png"},
        {"en", "str_store.png", "str_store_en.png"},
        {"de", "str_store.png", "str_store_en.png"},
        {"ko", "title.jpg", "title_en.jpg"},
        {"en", "a.b", "a.b"},
    };
    for (const LocalImageCase& c : cases) {
        // The suffix goes before the extension, so "title.jpg" becomes "title_en.jpg"; "a.b" shows
        // that a dot in the name is not enough to get one.
        useLanguage(c.device);
        EXPECT_EQ(ZkTextManager::getInstance()->getLocalImg(c.name), c.expected)
            << c.device << " " << c.name;
    }
}

} // namespace

TEST_F(ZkTextManagerTest, TextsOverFourKilobytesAreRefusedAsMissing) {
    writeTable(ENGLISH_TABLE,
               {{"longest", std::string(4096, 'a')}, {"too_long", std::string(100000, 'b')}});
    useLanguage("en");
    ZkTextManager* texts = ZkTextManager::getInstance();
    // A text of exactly 4096 bytes still comes back whole.
    EXPECT_EQ(texts->getStringByName("longest").size(), 4096u);
    // The overlong text is not cut to fit: the caller gets an empty string, and both lookups
    // together leave a single missing entry.
    EXPECT_EQ(texts->getStringByName("too_long"), "");
    EXPECT_EQ(texts->getStringByName("too_long"), "");
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{"text: too_long"});
}
