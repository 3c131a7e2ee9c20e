// The line breaker with a stand-in font of 10 pixels per code point, so every expected line
// can be worked out by hand.
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr int kAdvance = 10;

int codePoints(const std::string& s) {
    int n = 0;
    for (const char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

int advanceWidth(const std::string& s) {
    return kAdvance * codePoints(s);
}

Lines linesOf(const std::string& text, const std::string& language, int width) {
    return engine::LineBreaker(text, language, advanceWidth).lines(width);
}

struct Case {
    const char* what;
    const char* language;
    std::string text;
    int width;
    Lines expected;
};

TEST(LineBreaker, BreaksWhereTheLanguageAllows) {
    const std::vector<Case> cases{
        {"words at spaces, spaces dropped", "en", "one two three", 80, {"one two", "three"}},
        {"balanced: no lone last word", "en", "aaa bbb ccc d", 110, {"aaa bbb", "ccc d"}},
        {"after a hyphen", "en", "self-service", 70, {"self-", "service"}},
        {"no break before closing punctuation", "en", "go (now)!", 60, {"go", "(now)!"}},
        {"Korean between words only",
         "ko",
         "들어 올라올 열렸어요.",
         50,
         {"들어", "올라올", "열렸어요."}},
        {"Korean keeps a word whole even when a line has room",
         "ko",
         "가나 다라마바",
         50,
         {"가나", "다라마바"}},
        {"Japanese: no small kana or full stop at a line start",
         "ja",
         "ちょっと。テスト",
         30,
         {"ちょっ", "と。テ", "スト"}},
        {"Chinese: punctuation stays with the character before",
         "zh-cn",
         "抓取金块，在时间",
         30,
         {"抓取金", "块，在", "时间"}},
        {"French: no break at a no-break space",
         "fr",
         "Attention\u202f: boum\u00a0! «\u202fmot\u202f»",
         120,
         {"Attention\u202f:", "boum\u00a0!", "«\u202fmot\u202f»"}},
        {"a word wider than the line is split", "en", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"an accent stays on its letter",
         "en",
         "e\u0301e\u0301e\u0301",
         10,
         {"e\u0301", "e\u0301", "e\u0301"}},
        {"line feeds", "en", "a\nb", 100, {"a", "b"}},
        {"a final line feed gives an empty line", "en", "a\n", 100, {"a", ""}},
        {"an empty line between", "en", "a\n\nb", 100, {"a", "", "b"}},
        {"CR LF", "en", "a\r\nb", 100, {"a", "b"}},
        {"empty text", "en", "", 100, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.text, c.language, c.width), c.expected) << c.what;
    }
}

// At every width a word fits, in every language: no line starts with closing punctuation or a small
// kana, none ends with opening punctuation, and the lines are the text with only spaces taken out.
TEST(LineBreaker, NoLineStartsOrEndsWithAForbiddenCharacter) {
    const std::vector<std::string> forbiddenStarts{"。", "、", "！", "？", "」", "ょ", "ッ", "ー",
                                                   ":",  "!",  "?",  ";",  "»",  ")",  ","};
    const std::vector<std::string> forbiddenEnds{"「", "«", "("};
    const std::vector<std::pair<std::string, std::string>> texts{
        {"ja", "「テスト」です。ちょっと待って！キャンセルしますか？ゲームー、はい。"},
        {"zh-cn", "抓取金块和宝石，在时间结束前赚够目标金币！「好」？"},
        {"fr",
         "Bombe\u202f: elle fait sauter les pierres\u00a0! «\u202fOui\u202f» (dit-il)\u202f?"},
        {"en", "Grab gold, gems (and more) before the time runs out; go!"},
    };
    for (const auto& [language, text] : texts) {
        const engine::LineBreaker breaker(text, language, advanceWidth);
        // Narrower than its widest word a text must split a word, anywhere.
        for (int width = breaker.widestPiece(); width <= 30 * kAdvance; width += kAdvance) {
            std::string joined;
            for (const std::string& line : breaker.lines(width)) {
                joined += line;
                for (const std::string& start : forbiddenStarts) {
                    EXPECT_NE(line.rfind(start, 0), 0u)
                        << language << " at " << width << ": \"" << line << "\"";
                }
                for (const std::string& end : forbiddenEnds) {
                    EXPECT_FALSE(line.size() >= end.size() &&
                                 line.compare(line.size() - end.size(), end.size(), end) == 0)
                        << language << " at " << width << ": \"" << line << "\"";
                }
            }
            std::string unspaced = text;
            std::erase(unspaced, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, unspaced) << language << " at " << width;
        }
    }
}

TEST(LineBreaker, WidestPieceIsTheWidestWord) {
    EXPECT_EQ(engine::LineBreaker("a bbbb cc", "en", advanceWidth).widestPiece(), 4 * kAdvance);
    EXPECT_EQ(engine::LineBreaker("열렸어요 가", "ko", advanceWidth).widestPiece(), 4 * kAdvance);
}

// Sums of piece widths leave out what the font does across them (kerning); a line that is
// wider as drawn moves its last word down.
TEST(LineBreaker, LinesAreCheckedAsDrawn) {
    auto widerTogether = [](const std::string& s) {
        const bool twoWords = s.find(' ') != std::string::npos && s.back() != ' ';
        return advanceWidth(s) + (twoWords ? 3 * kAdvance : 0);
    };
    EXPECT_EQ(engine::LineBreaker("aa bb", "en", widerTogether).lines(5 * kAdvance),
              (Lines{"aa", "bb"}));
}

// Each piece is measured once and each line about once, so a long text costs a few times its
// length in measured characters, however it breaks.
TEST(LineBreaker, MeasuresAboutLinearlyInTheLength) {
    std::string latin;
    std::string cjk;
    std::string oneWord;
    while (latin.size() < 4096) {
        latin += "gold gems ";
        cjk += "金块宝石，";
        oneWord += "x";
    }
    for (const auto& [text, language] : std::vector<std::pair<std::string, std::string>>{
             {latin, "en"}, {cjk, "zh-cn"}, {oneWord, "en"}}) {
        long measured = 0;
        const engine::LineBreaker breaker(text, language, [&measured](const std::string& s) {
            measured += codePoints(s);
            return advanceWidth(s);
        });
        const Lines lines = breaker.lines(40 * kAdvance);
        EXPECT_GT(lines.size(), 10u);
        EXPECT_LE(measured, 5L * codePoints(text)) << language << " " << lines.size();
    }
}

} // namespace
