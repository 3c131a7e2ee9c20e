// The pack's font: SDL2_ttf opens it under its ".ttf" name and it has a glyph for every
// character of every text table, and of the fixed notices of the splash screen, which are
// drawn with the same font.
#include "resources/FontFile.h"
#include "resources/TextTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The splash screen's built-in texts (age badge, health notice), not looked up by name.
const std::vector<std::string> kSplashTexts{
    "8+",
    "CADPA",
    "适龄提示",
    "健康游戏忠告",
    "抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
    "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
};

std::string hex(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// The characters of texts that the font cannot draw, as "U+XXXX" (line feeds are breaks; a
// no-break space without a glyph of its own is drawn as the font's space).
std::set<std::string> missingGlyphs(FontFile& font, const std::vector<std::string>& texts) {
    std::set<std::string> missing;
    for (const std::string& text : texts) {
        bool utf8 = false;
        for (char32_t c : texttables::decodeUtf8(text, utf8)) {
            const bool noBreakSpace = c == U'\u00a0' || c == U'\u202f';
            if (noBreakSpace && font.hasGlyph(U' ')) {
                continue;
            }
            if (c != U'\n' && !font.hasGlyph(c)) {
                missing.insert(hex(c));
            }
        }
    }
    return missing;
}

std::string joined(const std::set<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += item + " ";
    }
    return out;
}

TEST(Font, OpensUnderItsPackName) {
    FontFile font;
    ASSERT_TRUE(std::filesystem::exists(FontFile::path())) << FontFile::path();
    EXPECT_NE(font.at(32), nullptr) << TTF_GetError();
}

TEST(Font, HasAGlyphForEveryCharacterOfEveryTable) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    for (const std::string& language : texttables::languages()) {
        std::vector<std::string> texts;
        for (const auto& [name, value] :
             texttables::load(texttables::sourcePath(language)).strings) {
            texts.push_back(texttables::shown(value));
        }
        ASSERT_FALSE(texts.empty()) << language;
        const std::set<std::string> missing = missingGlyphs(font, texts);
        EXPECT_TRUE(missing.empty()) << language << " needs " << joined(missing);
    }
}

TEST(Font, HasAGlyphForTheSplashNotices) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    const std::set<std::string> missing = missingGlyphs(font, kSplashTexts);
    EXPECT_TRUE(missing.empty()) << joined(missing);
}

// The check itself must be able to fail: a private-use character is in no font.
TEST(Font, ReportsACharacterItLacks) {
    FontFile font;
    ASSERT_NE(font.at(32), nullptr) << FontFile::path();
    EXPECT_FALSE(font.hasGlyph(U'\uE000'));
}

} // namespace
