/*
 * Checks the two label factories of ZkLabelUtils on the labels they return: where the font comes
 * from, and which text, colour, size, alignment and outline the label ends up with. The fixture
 * leaves a single string table, so the device language set by a test decides what ZkTextManager
 * answers, and the labels must agree with that answer. The outline test keeps the language fixed
 * and varies the width alone.
 */
#include "game/ui/ZkLabelUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/scene/Label.h"

namespace {

using engine::Color4B;
using engine::Label;
using uitest::UiTestFixture;

// The two colours differ in red, green and blue, so a factory that mixed up text and outline
// colour would fail.
const Color4B TEXT_COLOR(10, 20, 30, 255);
const Color4B OUTLINE_COLOR(200, 100, 50, 255);

class ZkLabelUtilsTest : public UiTestFixture {
protected:
    // Only an English table: Korean devices fall back to it and use the font file, English
    // devices read their own table and use the system font.
    void SetUp() override {
        UiTestFixture::SetUp();
        hidePackTables();
        writeTable(ENGLISH_TABLE, {{"greeting", "hello"}});
    }
};

struct FontCase {
    const char* device;
    Label::Kind kind;
};

TEST_F(ZkLabelUtilsTest, FontFileOnlyWhenTheTextManagerAsksForIt) {
    // German has no table of its own either, yet expects the system font: a missing table alone
    // does not bring in the font file.
    const std::vector<FontCase> cases = {
        {"ko", Label::Kind::TTF},
        {"en", Label::Kind::SYSTEM_FONT},
        {"de", Label::Kind::SYSTEM_FONT},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.device);
        useLanguage(c.device);
        // Read after useLanguage(), since the answer depends on the language.
        const bool fontFile = ZkTextManager::getInstance()->isUseFontFile();
        for (Label* label :
             {ZkLabelUtils::createLabelWithFontSizeAndColor("Gold", 24.0f, TEXT_COLOR),
              ZkLabelUtils::createLabelWithSizeColorAndOutline("Gold", 24.0f, TEXT_COLOR, 2,
                                                               OUTLINE_COLOR)}) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getKind(), c.kind);
            EXPECT_EQ(label->getFontPath().ends_with("fonts/font_fzcyt.ttf"), fontFile);
            EXPECT_EQ(label->getString(), "Gold");
            EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24.0f);
            EXPECT_EQ(label->getTextColor(), TEXT_COLOR);
            EXPECT_EQ(label->getDimensions(), engine::Size::ZERO);
            EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
            EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
        }
    }
    // Checked after the loop, so it covers the loading done for all six labels.
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

struct OutlineCase {
    int width;
    int expectedWidth;
};

TEST_F(ZkLabelUtilsTest, OutlineOnlyFromWidthOne) {
    useLanguage("en");
    // Widths below 1 give no outline: -3 must come out as size 0, not as -3.
    const std::vector<OutlineCase> cases = {{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {4, 4}};
    for (const OutlineCase& c : cases) {
        Label* label = ZkLabelUtils::createLabelWithSizeColorAndOutline("Gold", 30.0f, TEXT_COLOR,
                                                                        c.width, OUTLINE_COLOR);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getOutlineSize(), c.expectedWidth) << "width " << c.width;
        if (c.expectedWidth > 0) {
            EXPECT_EQ(label->getOutlineColor(), OUTLINE_COLOR);
        }
        EXPECT_EQ(label->getTextColor(), TEXT_COLOR);
    }
}

} // namespace
