/*
 * These tests build the two start panels of a level, step the headless engine frame by frame, and
 * compare positions, scales and texts with worked-out values. The fixture's show() starts a
 * panel's animation with a counting call behind it, and stepTo() moves to an absolute time after
 * that start, so each test reads as a timeline. Game data is set before a panel is created or
 * filled, because both the choice of panel and the target digits come from it. The target board
 * moves as a whole, while the contest banner keeps the panel still and moves its two child
 * sprites.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "UiTestFixture.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FiniteTimeAction.h"
#include "engine/action/Sequence.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"
#include "game/hud/PKModeGamePanel.h"
#include "game/hud/TargetPanel.h"
#include "game/hud/ZkCreateGamePanel.h"

namespace {

using engine::Vec2;

constexpr float W = 1136.0f;
constexpr float H = 640.0f;
// How far below the top edge the panels come to rest.
constexpr float D = 0.5208333f * H;
constexpr float POSITION_TOLERANCE = 0.01f;

// Loads the sprite frames and the one text the panels need, and counts how often a panel's
// animation has run to its end.
class StartPanelTest : public uitest::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/game_scene.plist");
        // The table has to be written before the language is selected; the caption test then
        // expects exactly this text.
        writeTable(ENGLISH_TABLE, {{"str_target", "Target"}});
        useLanguage("en");
    }
    void TearDown() override {
        UiTestFixture::TearDown();
        // The game data goes last, after the base fixture, so a mode or level target set by one
        // test does not reach the next.
        GameData::releaseInstance();
    }

    // Shows the panel as the play field does: stop, show, fill, place on the top edge, then
    // the panel's own animation followed by the end-of-panel call.
    void show(ZkGameStartPanel* panel) {
        // Ends an earlier run first, otherwise its movement and its end call would continue beside
        // the new ones.
        panel->stopAllActions();
        panel->setVisible(true);
        panel->setArgs();
        panel->setPosition(W / 2, H);
        // The counting call sits behind the panel's action in one sequence, so it fires only once
        // the action's full duration has passed.
        panel->runAction(engine::Sequence::create(
            panel->getAction(), engine::CallFunc::create([this] { ++ends; }), nullptr));
        framesDone = 0;
    }

    // Steps to `seconds` after the last show().
    void stepTo(float seconds) {
        // Rounds to the nearest frame at 60 per second: 2.75 s gives 165 frames. Stepping by the
        // difference from framesDone keeps rounding errors from adding up over several probes.
        const auto frames = static_cast<unsigned int>(seconds * 60.0f + 0.5f);
        // Times must not go backwards within one show(), because the unsigned subtraction below
        // would wrap to a huge frame count.
        ASSERT_GE(frames, framesDone);
        engine.stepFrames(frames - framesDone);
        framesDone = frames;
    }

    // A running total that show() does not reset, so a second run is expected to bring it from 1
    // to 2.
    int ends = 0;
    unsigned int framesDone = 0;
};

TEST_F(StartPanelTest, TheGameModeChoosesThePanel) {
    const struct {
        int mode;
        bool target;
        bool contest;
    } cases[] = {{GAME_MODE_SINGLE, true, false},
                 {GAME_MODE_DOUBLE_COOP, true, false},
                 {GAME_MODE_DOUBLE_PK, false, true},
                 {3, false, false},
                 {-1, false, false}};
    for (const auto& c : cases) {
        GameData::getInstance()->gameMode = c.mode;
        ZkGameStartPanel* panel = ZkCreateGamePanel::create();
        // A null panel also casts to null, so the rows for modes 3 and -1 accept no panel at all,
        // or one of neither type.
        EXPECT_EQ(dynamic_cast<TargetPanel*>(panel) != nullptr, c.target) << c.mode;
        EXPECT_EQ(dynamic_cast<PKModeGamePanel*>(panel) != nullptr, c.contest) << c.mode;
        if (panel != nullptr) {
            // One reference and no parent show that creation neither attaches the panel nor leaves
            // an extra owner; placing it is up to the caller.
            EXPECT_EQ(panel->getReferenceCount(), 1u) << c.mode;
            EXPECT_EQ(panel->getParent(), nullptr) << c.mode;
        }
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(StartPanelTest, TheTargetBoardHangsAboveThePanelWithTheTarget) {
    TargetPanel* panel = TargetPanel::create();
    ASSERT_NE(panel, nullptr);
    auto* board = dynamic_cast<engine::Sprite*>(panel->getChildren().at(0));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("target_panel.png"));
    // The anchor is the middle of the bottom edge, so a panel placed on the top edge of the screen
    // has its whole board above the visible area.
    EXPECT_EQ(board->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(board->getPosition(), Vec2(0, 0));
    const engine::Size size = board->getContentSize();

    ASSERT_EQ(board->getChildrenCount(), 1u);
    auto* caption = dynamic_cast<engine::Label*>(board->getChildren().at(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Target");
    EXPECT_EQ(caption->getSystemFontSize(), 48.0f);
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(255, 237, 66, 255));
    EXPECT_EQ(caption->getOutlineSize(), 4);
    EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(91, 36, 5, 255));
    // The caption is a child of the board and is measured from the board's lower left corner,
    // hence half the width for the middle.
    EXPECT_NEAR(caption->getPositionX(), 0.5f * size.width, POSITION_TOLERANCE);
    EXPECT_NEAR(caption->getPositionY(), 0.72f * size.height, POSITION_TOLERANCE);

    auto* digits = dynamic_cast<engine::Label*>(panel->getChildByTag(lab_tag));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(lab_tag, 65316);
    EXPECT_EQ(digits, panel->getTargetDigits());
    EXPECT_EQ(digits->getKind(), engine::Label::Kind::CHAR_MAP);
    EXPECT_EQ(digits->getStartChar(), '0');
    EXPECT_EQ(digits->getString(), "0");
    EXPECT_EQ(digits->getScale(), 0.8f);
    EXPECT_EQ(digits->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(digits->getLocalZOrder(), 1);
    // The digits are a child of the panel, whose origin is the middle of the board's bottom edge,
    // so x = 0 is centred here.
    EXPECT_NEAR(digits->getPositionX(), 0.0f, POSITION_TOLERANCE);
    EXPECT_NEAR(digits->getPositionY(), 0.3939394f * size.height, POSITION_TOLERANCE);
    EXPECT_EQ(engine.missingResourceCount(), 0)
        << ::testing::PrintToString(engine.missingResources());
}

TEST_F(StartPanelTest, TheTargetBoardDropsRestsAndRises) {
    GameData::getInstance()->levelTarget = 650u;
    TargetPanel* panel = TargetPanel::create();
    scene->addChild(panel);
    // A second run (restart) starts again from the top edge.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        show(panel);
        EXPECT_EQ(panel->getTargetDigits()->getString(), "650");
        const struct {
            float at;
            float y;
        } probes[] = {
            {0.5f, H - D / 2}, {1.0f, H - D}, {2.0f, H - D}, {2.5f, H - D}, {2.75f, H - D / 2}};
        for (const auto& p : probes) {
            stepTo(p.at);
            // The drop covers about 5.6 points per frame, so this tolerance would expose a
            // movement that is a single frame early or late.
            EXPECT_NEAR(panel->getPositionY(), p.y, 0.05f) << p.at;
            EXPECT_EQ(panel->getPositionX(), W / 2) << p.at;
        }
        stepTo(2.95f);
        // The two checks bracket the end at 3 s: not yet called at frame 177, called exactly once
        // by frame 183.
        EXPECT_EQ(ends, run - 1);
        stepTo(3.05f);
        EXPECT_EQ(ends, run);
        EXPECT_NEAR(panel->getPositionY(), H, 0.05f);
        // A new target reaches the digits only through setArgs(). The old value is put back
        // afterwards so that the second run expects 650 again.
        GameData::getInstance()->levelTarget = 12697u;
        panel->setArgs();
        EXPECT_EQ(panel->getTargetDigits()->getString(), "12697");
        GameData::getInstance()->levelTarget = 650u;
    }
}

TEST_F(StartPanelTest, TheContestBannerPopsInAndTheWordBouncesIntoPlace) {
    PKModeGamePanel* panel = PKModeGamePanel::create();
    scene->addChild(panel);
    engine::Sprite* background = panel->getBackground();
    engine::Sprite* word = panel->getWord();
    const auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(background->getSpriteFrame(), cache->getSpriteFrameByName("pk_bg.png"));
    EXPECT_EQ(word->getSpriteFrame(), cache->getSpriteFrameByName("pk_word.png"));
    EXPECT_EQ(panel->getWordSize(), word->getContentSize());
    // The word's places are given in its own height: it starts half a height above the panel's
    // origin, drops a full height below the banner's centre, springs up to 0.2 and settles at 0.5.
    const float h = panel->getWordSize().height;
    EXPECT_EQ(background->getPosition(), Vec2(0, 0));
    EXPECT_EQ(word->getPosition(), Vec2(0, h / 2));
    EXPECT_EQ(word->getScale(), 0.75f);

    show(panel);
    // What the banner and the word show at times after the start.
    const struct {
        float at;
        float backgroundY;
        float backgroundScale;
        float wordY;
        float wordScale;
    } probes[] = {
        {0.1f, -D, 2.0f, h / 2, 0.75f},          {0.3f, -D, 1.0f, h / 2, 0.75f},
        {0.5f, -D, 1.0f, -D - h / 2, 0.75f},     {0.7f, -D, 1.0f, -D - h, 0.75f},
        {0.85f, -D, 1.0f, -D - 0.2f * h, 0.75f}, {0.95f, -D, 1.0f, -D - 0.5f * h, 0.85f},
        {2.6f, -D, 1.0f, -D - 0.5f * h, 0.85f},
    };
    for (const auto& p : probes) {
        stepTo(p.at);
        SCOPED_TRACE(p.at);
        EXPECT_EQ(background->getPositionX(), 0.0f);
        EXPECT_NEAR(background->getPositionY(), p.backgroundY, 0.05f);
        EXPECT_NEAR(background->getScale(), p.backgroundScale, 0.001f);
        EXPECT_EQ(word->getPositionX(), 0.0f);
        EXPECT_NEAR(word->getPositionY(), p.wordY, 0.05f);
        EXPECT_NEAR(word->getScale(), p.wordScale, 0.001f);
        // The panel stays on the top edge, so the banner's -D means 640 - 333.33 = 306.67 on the
        // screen.
        EXPECT_EQ(panel->getPosition(), Vec2(W / 2, H));
        EXPECT_EQ(panel->getOpacity(), 255);
        EXPECT_EQ(ends, 0);
    }
    // The animation lasts 2.71 s, which is 162.6 frames: still running at frame 156 of the last
    // probe, finished at frame 165.
    stepTo(2.75f);
    EXPECT_EQ(ends, 1);
    // The banner stays where it landed.
    stepTo(4.0f);
    EXPECT_NEAR(background->getPositionY(), -D, 0.05f);
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(StartPanelTest, TheContestBannerStartsAgainFromItsPlace) {
    PKModeGamePanel* panel = PKModeGamePanel::create();
    scene->addChild(panel);
    const float h = panel->getWordSize().height;
    // The cases stop the run during the banner's pop-in, while the word falls, while it settles,
    // and after everything has ended.
    const struct { float interruptedAt; } cases[] = {{0.05f}, {0.4f}, {0.9f}, {3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interruptedAt);
        show(panel);
        stepTo(c.interruptedAt);
        // Asking for the action is itself what puts both sprites back. Nothing is stepped or run
        // before the checks below.
        engine::FiniteTimeAction* again = panel->getAction();
        EXPECT_EQ(panel->getBackground()->getPosition(), Vec2(0, 0));
        EXPECT_EQ(panel->getBackground()->getScale(), 1.0f);
        EXPECT_EQ(panel->getWord()->getPosition(), Vec2(0, h / 2));
        EXPECT_EQ(panel->getWord()->getScale(), 0.75f);
        EXPECT_NEAR(again->getDuration(), 2.71f, 0.0001f);
        panel->stopAllActions();
        // The sprites are stopped on their own as well, since stopping the panel does not stop
        // actions that run on its children.
        panel->getBackground()->stopAllActions();
        panel->getWord()->stopAllActions();
    }
    show(panel);
    stepTo(1.0f);
    // The explicit reset must give the same starting places in the middle of a run, without a new
    // action being requested.
    panel->reset();
    EXPECT_EQ(panel->getBackground()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(panel->getWord()->getPosition(), Vec2(0, h / 2));
    EXPECT_EQ(panel->getWord()->getScale(), 0.75f);
}

TEST_F(StartPanelTest, PanelAnimationsLastTheirWholeTime) {
    TargetPanel* target = TargetPanel::create();
    PKModeGamePanel* contest = PKModeGamePanel::create();
    // The end-of-panel call waits for exactly this duration, so a value that is too short would
    // end the panel while it is still moving.
    EXPECT_NEAR(target->getAction()->getDuration(), 3.0f, 0.0001f);
    EXPECT_NEAR(contest->getAction()->getDuration(), 2.71f, 0.0001f);
}

} // namespace
