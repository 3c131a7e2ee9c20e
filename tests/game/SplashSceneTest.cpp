/*
 * Builds the splash scene and inspects its node tree directly, then runs it to observe when it
 * gives way to the menu. Text is gathered from the whole tree, while the layout checks search one
 * parent at a time, so they also prove which node owns each label. Java answers have to be
 * registered before the scene is created, because its labels are read without a single frame being
 * run.
 */
#include "game/app/SplashScene.h"

#include "PlatformTestFixture.h"
#include "ScreenTestFixture.h"
#include "support/FirstChildOf.h"

#include "engine/cache/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/MenuScene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platformtest::PlatformTestFixture;

// Walks depth first, adding a label's own text before its children's. The recursion matters
// because the badge's lines hang under the badge sprite, not under the scene. `node` must not be
// null.
void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

// Matches a label's whole string, so a text that is only part of a longer label does not count.
bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class SplashSceneTest : public PlatformTestFixture {};

TEST_F(SplashSceneTest, TheBadgeAndNoticeShowTheJavaSidesTextsOrTheBuiltInOnes) {
    const struct {
        const char* name;
        bool registered;
        const char* age;
        const char* registration;
        const char* ageShown;
        bool builtInRegistration;
    } cases[] = {
        {"Java texts", true, "16+", "Reg. 2024-0001", "16+", false},
        {"empty Java texts", true, "", "", "8+", true},
        {"no Java class", false, "", "", "8+", true},
    };
    for (const auto& c : cases) {
        // Answers registered for the previous case must go first, or the "no Java class" case
        // would run with those of the case before it.
        engine::JavaBridge::unregisterAllStaticMethods();
        if (c.registered) {
            const std::string age = c.age;
            const std::string registration = c.registration;
            java.answerText("getGameAgeStr", age);
            java.answerText("getRegistrationNum", registration);
        }
        std::vector<std::string> texts;
        collectTexts(SplashScene::create(), texts);
        EXPECT_TRUE(shows(texts, c.ageShown)) << c.name;
        EXPECT_TRUE(shows(texts, "CADPA")) << c.name;
        EXPECT_TRUE(shows(texts, "健康游戏忠告")) << c.name;
        // One comparison serves both outcomes: the Java text has to appear when it is used, and no
        // label may equal it when the built-in line is expected.
        EXPECT_EQ(shows(texts, c.registration), !c.builtInRegistration) << c.name;
        // Three badge lines, the notice title, the advice and the registration line. The count
        // also shows that a built-in registration line exists, as its wording is not compared.
        EXPECT_EQ(texts.size(), 6u) << c.name;
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace

namespace {

class SplashSceneTimingTest : public screentest::ScreenTestFixture {};

TEST_F(SplashSceneTimingTest, TheRegistrationLineSitsLowInTheNoticeColour) {
    java.answerText("getRegistrationNum", "Reg. 2024-0001");
    SplashScene* splash = SplashScene::create();
    engine::Label* line = nullptr;
    // Only direct children are searched, so the line must belong to the scene itself; a
    // non-matching child leaves the earlier find in place.
    for (engine::Node* child : splash->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        line = label && label->getString() == "Reg. 2024-0001" ? label : line;
    }
    ASSERT_NE(line, nullptr);
    // The font scales with the window's width, 0.025 * 1136 = 28.4, whereas the height of the line
    // below scales with 640, giving y = 96.
    EXPECT_FLOAT_EQ(line->getSystemFontSize(), 0.025f * 1136.0f);
    EXPECT_EQ(line->getTextColor(), engine::Color4B(83, 51, 38, 255));
    EXPECT_EQ(line->getPosition(), engine::Vec2(0.5f * 1136.0f, 0.15f * 640.0f));
}

TEST_F(SplashSceneTimingTest, TheBadgeAndTheAdviceSitWhereTheNoticeWantsThem) {
    SplashScene* splash = SplashScene::create();
    ASSERT_NE(splash, nullptr);
    auto* background = testsupport::firstChildOf<engine::LayerColor>(splash);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(background->getContentSize(), engine::Size(1136.0f, 640.0f));
    auto* badge = testsupport::firstChildOf<engine::Sprite>(splash);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(0.85f * 1136.0f, 0.85f * 640.0f));

    // Sizes and places are shares of the badge for its lines, of the window for the advice.
    const engine::Color4B white(255, 255, 255, 255);
    const engine::Color4B black(0, 0, 0, 255);
    const engine::Color4B brown(83, 51, 38, 255);
    const struct {
        const char* text;
        bool onBadge;
        float fontSize;
        engine::Color4B color;
        float y;
    } lines[] = {
        {"8+", true, 0.5f, white, 0.6f},
        {"CADPA", true, 0.18f, white, 0.32f},
        {"适龄提示", true, 0.2f, black, 0.14f},
        {"健康游戏忠告", false, 0.05f, brown, 0.82f},
        {"抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
         "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
         false, 0.03f, brown, 0.5f},
    };
    for (const auto& line : lines) {
        // The cast gives both branches a common type, as a sprite and a scene pointer do not
        // convert to each other.
        engine::Node* parent = line.onBadge ? static_cast<engine::Node*>(badge) : splash;
        // A label's position is relative to its parent, so badge lines are measured against the
        // badge's own size.
        const engine::Size frame =
            line.onBadge ? badge->getContentSize() : engine::Size(1136.0f, 640.0f);
        engine::Label* label = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            auto* candidate = dynamic_cast<engine::Label*>(child);
            label = candidate && candidate->getString() == line.text ? candidate : label;
        }
        ASSERT_NE(label, nullptr) << line.text;
        // Width sets the font size and height sets y: the notice title gets 0.05 * 1136 = 56.8 and
        // 0.82 * 640 = 524.8.
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), line.fontSize * frame.width) << line.text;
        EXPECT_EQ(label->getTextColor(), line.color) << line.text;
        EXPECT_EQ(label->getPosition(), engine::Vec2(0.5f * frame.width, line.y * frame.height))
            << line.text;
    }
}

TEST_F(SplashSceneTimingTest, TheMenuReplacesTheSplashAfterThreeAndAHalfSeconds) {
    SplashScene* splash = SplashScene::create();
    engine.runScene(splash);
    // Establishes that the badge picture is cached while the splash runs, which gives the later
    // check for its absence a meaning.
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("res/game_age.png"), nullptr);
    engine.screenshotNamed("Splash.png");
    // The first frame entered the stage; the timer runs from there.
    engine.step(3.4f);
    EXPECT_EQ(testsupport::runningScene(), splash);
    engine.step(0.1f);
    // The steps add up to exactly 3.5 s; one more frame leaves room for the scene change to take
    // effect.
    engine.stepFrames(1);
    // The splash creates the menu itself, so the test has no pointer to compare and checks the
    // type instead.
    EXPECT_NE(dynamic_cast<MenuScene*>(testsupport::runningScene()), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("res/game_age.png"), nullptr);
    // Touches never skip it.
    SplashScene* second = SplashScene::create();
    engine.runScene(second);
    engine.tap(568.0f, 320.0f);
    engine.pressBack();
    // Gives a scene change requested by the tap or the back key a frame in which to show.
    engine.stepFrames(1);
    EXPECT_EQ(testsupport::runningScene(), second);
}

} // namespace
