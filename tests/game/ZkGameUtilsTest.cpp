/*
 * When an advertisement ends, the reward handler pays 100 gold and shows the earned text, or pays
 * nothing and shows the failure text. The earned text passes through a formatter that fills in the
 * amount only if the pattern holds a single plain %d, and that cuts its result to 63 bytes. The
 * first tests run the handler against recorded toasts and text tables of their own; the others
 * call the formatter directly.
 */
#include "game/platform/ZkGameUtils.h"

#include "PlatformTestFixture.h"

#include <gtest/gtest.h>

namespace {

using platformtest::PlatformTestFixture;

class GoldListener : public engine::Ref, public ZkDataChangeListener {
public:
    void datachangeHandler() override { ++calls; }
    int calls = 0;
};

class ZkGameUtilsTest : public PlatformTestFixture {
protected:
    void SetUp() override {
        PlatformTestFixture::SetUp();
        java.recordToasts();
        // Made for every test with one reference held by the fixture, which TearDown gives back
        // after unregistering.
        listener = new GoldListener();
    }
    void TearDown() override {
        if (GameData* data = GameData::getInstance()) {
            data->removeAListener(listener);
        }
        listener->release();
        PlatformTestFixture::TearDown();
    }

    // A text table of the reward texts alone, in place of the pack's.
    void useRewardTexts(const std::string& earned, const std::string& failed) {
        // The pack's tables are hidden before the replacement is written, and the text manager is
        // dropped last, so the next one reads the new table.
        hidePackTables();
        writeTable(ENGLISH_TABLE, {{"view_ad_reward", earned}, {"reward_failed", failed}});
        useLanguage("en");
    }

    GoldListener* listener = nullptr;
};

TEST_F(ZkGameUtilsTest, ACompletedAdvertisementPaysExactlyOneHundredGoldAndSaysSo) {
    useLanguage("en");
    GameData* data = GameData::getInstance();
    data->addAListener(listener);
    const uint32_t before = data->money.getValue();
    // Taken after registering, so a notice sent on registration would not be counted.
    const int callsBefore = listener->calls;

    ZkGameUtils::rewardHandler(true);

    EXPECT_EQ(data->money.getValue(), before + 100u);
    // Listeners hear of one reward twice although the gold rises by 100 once, so a change in how
    // the handler notifies shows up here.
    EXPECT_EQ(listener->calls - callsBefore, 2);
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"You got 100 gold!"});
}

TEST_F(ZkGameUtilsTest, AnUnfinishedAdvertisementPaysNothingAndShowsTheFailureTextAsItStands) {
    useRewardTexts("%d", "100%% not %s watched");
    GameData* data = GameData::getInstance();
    const uint32_t before = data->money.getValue();
    ZkGameUtils::rewardHandler(false);
    EXPECT_EQ(data->money.getValue(), before);
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"100%% not %s watched"});
}

TEST_F(ZkGameUtilsTest, ARewardTextThatIsNotASingleDecimalPatternIsShownUnformatted) {
    // The extra %s asks for an argument that is not supplied, so the pattern must come through
    // untouched.
    useRewardTexts("+%d %s", "");
    ZkGameUtils::rewardHandler(true);
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"+%d %s"});
}

TEST(ZkGameUtilsFormatTest, OnlyOneDecimalConversionBesidesEscapedPercentSignsIsFormatted) {
    // Escaped signs collapse only when formatting happens: "%%%d%%" gives "%100%", but "%%d" holds
    // no conversion and keeps both signs. A width, a length modifier, a second conversion or a
    // lone percent sign rules formatting out.
    const struct {
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"You got %d gold!", "You got 100 gold!"},
        {"%d", "100"},
        {"%d%% more", "100% more"},
        {"%%%d%%", "%100%"},
        {"获得%d金币", "获得100金币"},
        {"no number here", "no number here"},
        {"%s gold", "%s gold"},
        {"%d and %d", "%d and %d"},
        {"%5d gold", "%5d gold"},
        {"%ld gold", "%ld gold"},
        {"%n%d", "%n%d"},
        {"gold %d %", "gold %d %"},
        {"%%d", "%%d"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZkGameUtils::formatRewardText(c.pattern, 100), c.shown) << c.pattern;
    }
}

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(ZkGameUtilsFormatTest, ALongResultIsCutToSixtyThreeBytesAtACharacterBoundary) {
    const std::string gold = "金"; // three bytes
    const std::string acute = "é"; // two bytes
    // The limit counts bytes after formatting. Sixty letters plus "100" fill 63 exactly, and one
    // letter more loses the last digit. A character that would straddle the limit is dropped
    // whole: "a" and twenty three-byte characters make 61, and another would reach 64. In the last
    // row 60 bytes plus "%100" come to 64, leaving "%10".
    const struct {
        std::string pattern;
        std::string shown;
    } cases[] = {
        {repeat("a", 60) + "%d", repeat("a", 60) + "100"},
        {repeat("a", 61) + "%d", repeat("a", 61) + "10"},
        {repeat("a", 70), repeat("a", 63)},
        {repeat(gold, 21), repeat(gold, 21)},
        {repeat(gold, 22), repeat(gold, 21)},
        {"a" + repeat(gold, 22), "a" + repeat(gold, 20)},
        {"ab" + repeat(gold, 22), "ab" + repeat(gold, 20)},
        {repeat("a", 61) + acute, repeat("a", 61) + acute},
        {repeat("a", 62) + acute, repeat("a", 62)},
        {repeat(gold, 20) + "%d", repeat(gold, 20) + "100"},
        {repeat(gold, 20) + "%%%d", repeat(gold, 20) + "%10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZkGameUtils::formatRewardText(c.pattern, 100), c.shown) << c.pattern;
    }
}

} // namespace
