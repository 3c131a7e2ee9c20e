// The six text tables: each is a dictionary of strings holding exactly the committed text
// names, every text is filled in and tidy, format placeholders appear only where the game
// formats the text, and the pack ships the tables as they are in the sources.
#include "resources/TextTables.h"
#include "resources/PackFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

using texttables::Table;

// Texts the game formats as printf patterns, with the conversions each must hold (in order)
// and the argument the game passes.
struct FormatRule {
    const char* name;
    std::vector<std::string> conversions;
    int argument;
};
const std::vector<FormatRule> kFormatRules{{"view_ad_reward", {"%d"}, 100}};
// The game formats "view_ad_reward" into a 64-byte buffer.
constexpr size_t kFormatBuffer = 64;

std::map<std::string, Table> loadAll() {
    std::map<std::string, Table> tables;
    for (const std::string& language : texttables::languages()) {
        tables[language] = texttables::load(texttables::sourcePath(language));
    }
    return tables;
}

// Every "%..." conversion of text, up to and including its conversion letter.
std::vector<std::string> conversionsOf(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        size_t end = i + 1;
        while (end < text.size() && !std::isalpha(static_cast<unsigned char>(text[end])) &&
               text[end] != '%') {
            ++end;
        }
        found.push_back(text.substr(i, end - i + 1));
        i = end;
    }
    return found;
}

TEST(TextTables, EachIsADictionaryOfStrings) {
    for (const auto& [language, table] : loadAll()) {
        EXPECT_TRUE(table.problems.empty())
            << texttables::fileName(language) << ": " << table.problems.front();
        EXPECT_FALSE(table.strings.empty()) << texttables::fileName(language);
    }
}

TEST(TextTables, EachHoldsExactlyTheTextNames) {
    const std::vector<std::string> names = texttables::textNames();
    ASSERT_FALSE(names.empty());
    const std::set<std::string> expected(names.begin(), names.end());
    EXPECT_EQ(expected.size(), names.size()) << "a text name is listed twice";
    for (const auto& [language, table] : loadAll()) {
        for (const std::string& name : names) {
            EXPECT_TRUE(table.strings.count(name)) << name << " missing from " << language;
        }
        for (const auto& [name, value] : table.strings) {
            EXPECT_TRUE(expected.count(name))
                << name << " in " << language << " is not a text name";
        }
    }
}

TEST(TextTables, EveryTextIsFilledInAndTidy) {
    for (const auto& [language, table] : loadAll()) {
        for (const auto& [name, value] : table.strings) {
            const std::string where = language + " " + name;
            ASSERT_FALSE(value.empty()) << where;
            bool utf8 = false;
            const std::u32string codes = texttables::decodeUtf8(value, utf8);
            EXPECT_TRUE(utf8) << where << " is not UTF-8";
            EXPECT_NE(value.front(), ' ') << where;
            EXPECT_NE(value.back(), ' ') << where;
            // Line breaks are written as backslashes; none may start, end or double up.
            EXPECT_NE(value.front(), '\\') << where;
            EXPECT_NE(value.back(), '\\') << where;
            EXPECT_EQ(value.find("\\\\"), std::string::npos) << where;
            for (char32_t c : codes) {
                EXPECT_GE(c, U' ') << where << " holds a control character";
            }
        }
    }
}

TEST(TextTables, PlaceholdersOnlyWhereTheGameFormats) {
    std::map<std::string, const FormatRule*> rules;
    for (const FormatRule& rule : kFormatRules) {
        rules[rule.name] = &rule;
    }
    for (const auto& [language, table] : loadAll()) {
        for (const auto& [name, value] : table.strings) {
            const auto rule = rules.find(name);
            const std::vector<std::string> found = conversionsOf(value);
            if (rule == rules.end()) {
                EXPECT_TRUE(found.empty()) << language << " " << name << " holds " << found.front();
                continue;
            }
            EXPECT_EQ(found, rule->second->conversions) << language << " " << name;
            char formatted[kFormatBuffer];
            const int length =
                std::snprintf(formatted, sizeof formatted, value.c_str(), rule->second->argument);
            EXPECT_LT(length, static_cast<int>(kFormatBuffer))
                << language << " " << name << " is cut short when formatted";
        }
    }
}

// French sets a no-break space (U+00A0 or U+202F) before : ! ? ; and », and after «, so that a
// line never starts with the sign or ends with the opening quote.
TEST(TextTables, FrenchPunctuationKeepsItsNoBreakSpace) {
    const std::string plainBefore[] = {" :", " !", " ?", " ;", " »"};
    for (const auto& [name, value] : texttables::load(texttables::sourcePath("fr")).strings) {
        for (const std::string& wrong : plainBefore) {
            EXPECT_EQ(value.find(wrong), std::string::npos)
                << name << ": a plain space before \"" << wrong.substr(1) << "\"";
        }
        EXPECT_EQ(value.find("« "), std::string::npos)
            << name << ": a plain space after the opening quote";
    }
}

TEST(TextTables, ThePackShipsTheSourceTables) {
    for (const std::string& language : texttables::languages()) {
        const auto source = packfiles::readFile(texttables::sourcePath(language));
        const auto shipped =
            packfiles::readFile(packfiles::packDir() / texttables::fileName(language));
        ASSERT_TRUE(source) << texttables::sourcePath(language);
        ASSERT_TRUE(shipped) << texttables::fileName(language) << " is not in the pack";
        EXPECT_TRUE(*source == *shipped) << texttables::fileName(language) << " differs";
    }
}

} // namespace
