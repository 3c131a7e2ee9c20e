/*
 * Checks the size, line count, font choice and pixels of labels made from digit strips, font files
 * and system fonts. The fixture first looks up a Latin font on the machine and skips or fails if
 * there is none, so the tests that use it can rely on a valid path. Most expectations are relative
 * to sizes measured from a probe label or to the label's own texture, which keeps them independent
 * of the font that was found. Strip images are written by the tests themselves, with widths and
 * colours chosen so that the results can be computed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_ttf.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/FontLocator.h"
#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;
using testsupport::TestFiles;

namespace {

constexpr float FONT_SIZE = 24.0f;
// Fonts of the Debian packages the build installs.
constexpr const char* LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Both paths serve only to decide and explain a skip or a failure; the fonts actually used are
// chosen by FontLocator.
constexpr const char* CHINESE_FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

class LabelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        font = engine::FontLocator::find("", "en").path;
        // Without any Latin font the machine is at fault and the test is skipped. If the known
        // font is installed and the locator still finds nothing, the locator is at fault and the
        // assertion below fails.
        if (font.empty() && !std::filesystem::exists(LATIN_FONT)) {
            GTEST_SKIP() << "needs a system font for Latin text (" << LATIN_FONT
                         << ", fonts-dejavu-core; make deps installs it)";
        }
        ASSERT_FALSE(font.empty()) << "no font found, though " << LATIN_FONT << " is installed";
    }

    // A zero box leaves the text at its natural size; a nonzero width or height fixes that side.
    Label* ttf(const std::string& text, const Size& box = Size::ZERO,
               TextHAlignment h = TextHAlignment::LEFT) {
        return Label::createWithTTF(text, font, FONT_SIZE, box, h, TextVAlignment::TOP);
    }

    // The columns of a label's picture that hold any ink.
    static std::pair<int, int> inkColumns(const Label* label) {
        // A label without a texture, or with a fully transparent one, gives {-1, -1}, so a first
        // column of 0 or more proves that something was drawn.
        const engine::Texture2D* t = label->getTextTexture();
        int first = -1;
        int last = -1;
        for (int x = 0; t != nullptr && x < t->getPixelsWide(); ++x) {
            for (int y = 0; y < t->getPixelsHigh(); ++y) {
                // The top byte is alpha. One inked pixel is enough for a column, hence the break;
                // since x only grows, the last hit is the rightmost column.
                if ((t->getPixelARGB(x, y) >> 24) != 0) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    std::string font;
    // Writes images under the same relative names by which the labels then load them.
    TestFiles files;
};

} // namespace

TEST_F(LabelTest, DigitStripGlyphsAreTheImageWidthOverTheGlyphCount) {
    struct Case {
        int imageWidth;
        int imageHeight;
        int glyphs;
        char first;
        std::string text;
        Size expected;
    };
    // The glyph width is an integer division, so spare pixels are dropped: 255 / 10 gives 25, and
    // 253 / 11 gives 23, which makes the five characters of "12/50" 115 wide. That strip starts at
    // '/' because it comes just before '0' in ASCII, so eleven glyphs cover '/' to '9'. Empty text
    // has no height either.
    const std::vector<Case> cases = {
        {250, 30, 10, '0', "1234", Size(100, 30)},
        {255, 30, 10, '0', "7", Size(25, 30)},
        {253, 40, 11, '/', "12/50", Size(115, 40)},
        {250, 30, 10, '0', "", Size(0, 0)},
    };
    for (const Case& c : cases) {
        const std::string name = "nums/strip" + std::to_string(c.imageWidth) + ".png";
        ASSERT_TRUE(files.writeSolidImage(name, c.imageWidth, c.imageHeight, Color4B::WHITE));
        Label* label = Label::createWithDigitStrip(name, c.glyphs, c.first);
        label->setString(c.text);
        EXPECT_EQ(label->getKind(), Label::Kind::CHAR_MAP);
        EXPECT_EQ(label->getItemWidth(), c.imageWidth / c.glyphs) << name;
        EXPECT_EQ(label->getContentSize(), c.expected) << name << " \"" << c.text << "\"";
        // The strip form must agree with the general one when that is given the same glyph size
        // and first character.
        Label* direct = Label::createWithCharMap(name, c.imageWidth / c.glyphs, c.imageHeight,
                                                 static_cast<unsigned char>(c.first));
        direct->setString(c.text);
        EXPECT_EQ(direct->getContentSize(), c.expected) << name;
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(LabelTest, DigitStripDrawsTheGlyphOfEachCharacter) {
    // Ten 10 x 10 glyphs; glyph k has red channel 20 k.
    ASSERT_TRUE(files.writeImage("nums/shades.png", 100, 10, [](int x, int) {
        return Color4B(static_cast<uint8_t>(20 * (x / 10)), 0, 0, 255);
    }));
    auto* scene = engine::Scene::create();
    Label* label = Label::createWithDigitStrip("nums/shades.png");
    label->setString("907");
    // With the anchor at the lower left corner the glyphs cover x 100 to 130, so 105, 115 and 125
    // are their centres. For "907" the reds are 20 * 9 = 180, 0 and 20 * 7 = 140.
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(100, 100);
    scene->addChild(label);
    engine.runScene(scene);
    testsupport::Picture p(engine.render());
    EXPECT_EQ(p.atPoint(105, 105).r, 180);
    EXPECT_EQ(p.atPoint(115, 105).r, 0);
    EXPECT_EQ(p.atPoint(125, 105).r, 140);
}

TEST_F(LabelTest, FontLabelsGrowWithTextLinesAndOutline) {
    ASSERT_FALSE(font.empty());
    using Make = std::function<Label*(const std::string&)>;
    // Both ways of making a font label must follow the same size rules, so each check below runs
    // for both; kind names the failing one.
    const std::vector<std::pair<const char*, Make>> kinds = {
        {"font file", [this](const std::string& text) { return ttf(text); }},
        {"system font",
         [](const std::string& text) { return Label::createWithSystemFont(text, "", FONT_SIZE); }},
    };
    for (const auto& [kind, make] : kinds) {
        const Size one = make("Gold")->getContentSize();
        EXPECT_GT(one.width, 0.0f) << kind;
        EXPECT_GT(one.height, 0.0f) << kind;
        EXPECT_GT(make("Gold Gold")->getContentSize().width, one.width) << kind;

        Label* twoLines = make("Gold\nGold");
        EXPECT_EQ(twoLines->getLineCount(), 2) << kind;
        EXPECT_FLOAT_EQ(twoLines->getContentSize().width, one.width) << kind;
        // The factor is below 2 because the line spacing need not equal the height of a single
        // line.
        EXPECT_GT(twoLines->getContentSize().height, 1.8f * one.height) << kind;

        Label* outlined = make("Gold");
        outlined->enableOutline(Color4B::BLACK, 3);
        // An outline of 3 adds 3 pixels on each of the two opposite sides, hence 6 in both
        // directions.
        EXPECT_FLOAT_EQ(outlined->getContentSize().width, one.width + 6) << kind;
        EXPECT_FLOAT_EQ(outlined->getContentSize().height, one.height + 6) << kind;
        // Size 0 takes the outline away again, and the label must return to exactly its former
        // size.
        outlined->enableOutline(Color4B::BLACK, 0);
        EXPECT_EQ(outlined->getContentSize(), one) << kind;
        EXPECT_EQ(outlined->getOutlineSize(), 0) << kind;
    }
}

TEST_F(LabelTest, WrapWidthBreaksBetweenWordsAndFixesTheWidth) {
    Label* label = ttf("one two three four five six seven");
    const float natural = label->getContentSize().width;
    label->setWidth(natural / 2);
    // The content width is the wrap width rounded to a whole pixel, not the width of the longest
    // line.
    EXPECT_FLOAT_EQ(label->getContentSize().width, std::round(natural / 2));
    EXPECT_GE(label->getLineCount(), 2);
    EXPECT_LE(inkColumns(label).second, static_cast<int>(natural / 2));
    // A word wider than the line is split between characters.
    Label* word = ttf("abcdefghijklmnopqrstuvwxyz");
    // At a third of its natural width the word needs at least three lines, though it has no space
    // to break at.
    word->setWidth(word->getContentSize().width / 3);
    EXPECT_GE(word->getLineCount(), 3);
    // Zero means no limit, so the text goes back to a single line.
    label->setMaxLineWidth(0);
    label->setWidth(0);
    EXPECT_EQ(label->getLineCount(), 1);
}

// A text too long for its box, or with a word wider than it, is drawn smaller until it fits;
// without the shrink it keeps its size.
TEST_F(LabelTest, ShrinkToFitDrawsAnOverflowingTextSmaller) {
    // The boxes are given in multiples of a measured word and line, so that each case overflows or
    // fits whatever font was found.
    Label* probe = ttf("Gold");
    const float lineHeight = probe->getContentSize().height;
    const float goldWidth = probe->getContentSize().width;
    struct Case {
        const char* what;
        std::string text;
        Size box;
        bool shrinks;
    };
    // In the second case a line of 2.5 words holds two at most, so six words need at least three
    // lines where the box has room for two. In the third, sixteen letters do not fit a width of
    // about eight.
    const std::vector<Case> cases{
        {"fits as it is", "Gold Gold", Size(3 * goldWidth, 2 * lineHeight), false},
        {"too many lines for the height", "Gold Gold Gold Gold Gold Gold",
         Size(2.5f * goldWidth, 2 * lineHeight), true},
        {"a word wider than the box", "Goldengoldengold", Size(2 * goldWidth, 3 * lineHeight),
         true},
    };
    for (const Case& c : cases) {
        Label* label = ttf(c.text, c.box);
        // Taken before the shrink is turned on, as the full-size line count to compare with.
        const int natural = label->getLineCount();
        EXPECT_FLOAT_EQ(label->getDrawnFontSize(), FONT_SIZE) << c.what;
        label->setShrinkToFit(true);
        EXPECT_EQ(label->getDrawnFontSize() < FONT_SIZE, c.shrinks) << c.what;
        // Shrinking stops at half the asked size, here 12.
        EXPECT_GE(label->getDrawnFontSize(), FONT_SIZE / 2) << c.what;
        // Only the glyphs shrink; the label keeps the size of its box, so the layout around it
        // does not move.
        EXPECT_EQ(label->getContentSize(), c.box) << c.what;
        if (c.shrinks) {
            // Smaller, it needs no more lines than its height holds, and no word is split.
            EXPECT_LE(label->getLineCount(), natural) << c.what;
            EXPECT_LE(inkColumns(label).second, static_cast<int>(c.box.width)) << c.what;
        }
    }
    Label* oneWord = ttf("Goldengoldengold", Size(2 * goldWidth, 3 * lineHeight));
    oneWord->setShrinkToFit(true);
    EXPECT_EQ(oneWord->getLineCount(), 1);
}

// The pack's font has no no-break spaces of its own; it draws them as its plain space, never
// as the box of a missing glyph.
TEST_F(LabelTest, NoBreakSpacesAreDrawnAsSpacesByAFontWithoutThem) {
    auto packFont = [](const std::string& text) {
        return Label::createWithTTF(text, "fonts/font_fzcyt.ttf", FONT_SIZE);
    };
    const float spaced = packFont("mot !")->getContentSize().width;
    EXPECT_FLOAT_EQ(packFont("mot\u00a0!")->getContentSize().width, spaced);
    EXPECT_FLOAT_EQ(packFont("mot\u202f!")->getContentSize().width, spaced);
    // The ink also has to begin and end in the same columns, so the "!" stands where it does after
    // a plain space.
    EXPECT_EQ(inkColumns(packFont("mot\u202f!")), inkColumns(packFont("mot !")));
}

TEST_F(LabelTest, AlignmentPlacesTheLinesInTheBox) {
    // Only the width is fixed; the height of 0 is left to the text.
    const Size box(300, 0);
    struct Case {
        TextHAlignment align;
        int minFirstInk;
        int maxFirstInk;
    };
    const int width = static_cast<int>(ttf("Hi")->getContentSize().width);
    // The 5 pixels either way allow for the gap between a glyph's origin and its first inked
    // column. If "Hi" were 30 wide, centred ink would have to start between 130 and 140, and
    // right-aligned ink between 265 and 275.
    const std::vector<Case> cases = {
        {TextHAlignment::LEFT, 0, 5},
        {TextHAlignment::CENTER, (300 - width) / 2 - 5, (300 - width) / 2 + 5},
        {TextHAlignment::RIGHT, 300 - width - 5, 300 - width + 5},
    };
    for (const Case& c : cases) {
        Label* label = ttf("Hi", box, c.align);
        EXPECT_FLOAT_EQ(label->getContentSize().width, 300.0f);
        const int firstInk = inkColumns(label).first;
        EXPECT_GE(firstInk, c.minFirstInk) << static_cast<int>(c.align);
        EXPECT_LE(firstInk, c.maxFirstInk) << static_cast<int>(c.align);
    }
}

TEST_F(LabelTest, TextColourFillsTheGlyphsAndOutlineSurroundsThem) {
    Label* label = ttf("I");
    // The letter is a single upright stem, so a row through its middle crosses outline, fill and
    // outline. The large size gives both colours some pixels free of blended edges.
    label->setSystemFontSize(60);
    label->setTextColor(Color4B(0, 200, 0, 255));
    label->enableOutline(Color4B(200, 0, 0, 255), 4);
    const engine::Texture2D* t = label->getTextTexture();
    ASSERT_NE(t, nullptr);
    // Scan the middle row: outline red first, then the green stem.
    const int y = t->getPixelsHigh() / 2;
    bool sawRed = false;
    bool sawGreenAfterRed = false;
    for (int x = 0; x < t->getPixelsWide(); ++x) {
        const uint32_t argb = t->getPixelARGB(x, y);
        const int r = (argb >> 16) & 0xFF;
        const int g = (argb >> 8) & 0xFF;
        const int a = argb >> 24;
        // Only opaque pixels count, as antialiased edges are partly transparent or mix the two
        // colours.
        if (a == 255 && r > 150 && g < 50) {
            sawRed = true;
        }
        // Green counts only once red has been seen, which proves that the outline lies outside the
        // fill and does not replace it.
        if (sawRed && a == 255 && g > 150 && r < 50) {
            sawGreenAfterRed = true;
        }
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawGreenAfterRed);
}

TEST_F(LabelTest, MissingFontIsCountedAndTheSystemFontStandsIn) {
    Label* label = Label::createWithTTF("Gold", "fonts/none.ttf", FONT_SIZE);
    // The failed load must be recorded even though the label still gets a usable font and a width.
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::FONT), 1);
    EXPECT_FALSE(label->getFontPath().empty());
    EXPECT_GT(label->getContentSize().width, 0.0f);
}

TEST_F(LabelTest, SystemFontHasTheGlyphsOfTheDeviceLanguage) {
    ASSERT_TRUE(engine::DeviceLanguage::setOverride("zh_CN.UTF-8"));
    Label* label = Label::createWithSystemFont("\xE9\x87\x91", "", FONT_SIZE);
    // Cleared before the assertions that may leave the test early, so the override cannot leak
    // into later tests.
    engine::DeviceLanguage::clearOverride();
    EXPECT_EQ(label->getKind(), Label::Kind::SYSTEM_FONT);
    ASSERT_FALSE(label->getFontPath().empty());
    // SDL_ttf counts its initialisations, so this pair leaves any use of the library by the engine
    // undisturbed.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* face = TTF_OpenFont(label->getFontPath().c_str(), 12);
    ASSERT_NE(face, nullptr);
    // 0x91D1 is the code point of the three UTF-8 bytes given to the label above.
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, 0x91D1));
    TTF_CloseFont(face);
    TTF_Quit();
}

TEST_F(LabelTest, SystemFontFallsBackForCharactersTheDeviceFontLacks) {
    const std::string chinese = "\xE9\x87\x91\xE5\xB8\x81"; // gold coin
    const engine::FontFace base = engine::FontLocator::find("", "en");
    ASSERT_TRUE(base.found());
    EXPECT_TRUE(engine::FontLocator::covers(base, "Gold"));
    // When the base font already has every character, it must be kept and not swapped for another.
    EXPECT_EQ(engine::FontLocator::findCovering(base, "en", "Gold").path, base.path);
    const engine::FontFace fallback = engine::FontLocator::findCovering(base, "en", chinese);
    // Any font that covers the text will do, so the test is skipped only if the named one is
    // absent and no other was found.
    if (!std::filesystem::exists(CHINESE_FONT) && !engine::FontLocator::covers(fallback, chinese)) {
        GTEST_SKIP() << "needs a system font with Chinese characters (" << CHINESE_FONT
                     << ", fonts-wqy-zenhei; make deps installs it)";
    }
    EXPECT_TRUE(engine::FontLocator::covers(fallback, chinese));
    // Spaces and line feeds between the characters must not make a font count as lacking.
    EXPECT_TRUE(engine::FontLocator::covers(fallback, "\xE9\x87\x91 \n\xE5\xB8\x81"));

    Label* label = Label::createWithSystemFont(chinese, "", FONT_SIZE);
    EXPECT_GE(inkColumns(label).first, 0);
}

TEST_F(LabelTest, EmptyTextHasNoPictureAndTheSizeOfItsBox) {
    Label* label = ttf("", Size(120, 40));
    // Code that takes the texture must expect null for empty text, while the layout size still
    // comes from the box.
    EXPECT_EQ(label->getTextTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(120, 40));
    // The texture appears as soon as there is text, without the label being made anew.
    label->setString("x");
    EXPECT_NE(label->getTextTexture(), nullptr);
    EXPECT_EQ(label->getString(), "x");
}
