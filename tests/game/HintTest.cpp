/*
 * Checks the hint box: its look, how long it stays and which scene it belongs to.
 * Hint::getInstance hands out one box on the running scene, and setHint gives it a text and a
 * time, after which it leaves the scene. The tests step the clock past such ends, or replace, push
 * and pop scenes, and use hintsOn to see exactly which boxes are left.
 */
#include "game/ui/Hint.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

using uitest::UiTestFixture;

class HintTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        writeTable(ENGLISH_TABLE, {{"baffle_suggest", "Blocked"}});
        useLanguage("en");
    }

    // Returns the list and not just the first match, so comparing it with a single hint catches a
    // leftover second box as well as a missing one.
    static std::vector<Hint*> hintsOn(engine::Node* parent) {
        std::vector<Hint*> hints;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* hint = dynamic_cast<Hint*>(child)) {
                hints.push_back(hint);
            }
        }
        return hints;
    }
};

TEST_F(HintTest, BoxWithOutlinedLabelOnTheRunningSceneAboveDialogs) {
    Hint* hint = Hint::getInstance();
    ASSERT_NE(hint, nullptr);
    // A second call must return the same box and not stack another on the scene.
    EXPECT_EQ(Hint::getInstance(), hint);
    EXPECT_EQ(hint->getParent(), scene);
    EXPECT_EQ(hint->getLocalZOrder(), 128);
    ASSERT_EQ(hint->getChildrenCount(), 1u);
    auto* box = dynamic_cast<engine::Sprite*>(hint->getChildren().at(0));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("hint_bg.png")));

    engine::Label* label = hint->hintLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), box);
    EXPECT_EQ(label->getPosition(),
              engine::Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
    EXPECT_EQ(label->getString(), "");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 30.0f);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(237, 51, 15, 255));
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(HintTest, SecondHintReplacesTheTextAndGetsItsFullTime) {
    Hint::getInstance()->setHint("first", 1.0f);
    engine.step(0.5f);
    Hint* hint = Hint::getInstance();
    // Set at 0.5 s for 1.5 s, so it ends at 2.0 s. The check at 1.9 s lies well past 1.0 s, where
    // the first hint would have ended, and the one at 2.05 s finds the box gone.
    hint->setHint(ZkTextManager::getInstance()->getStringByName("baffle_suggest"), 1.5f);
    // Past the first hint's end: the second one is still showing.
    engine.step(1.4f);
    ASSERT_EQ(hintsOn(scene), std::vector<Hint*>{hint});
    EXPECT_EQ(hint->hintLabel->getString(), "Blocked");
    EXPECT_TRUE(hint->isVisible());
    engine.step(0.15f);
    EXPECT_TRUE(hintsOn(scene).empty());

    // Gone for good: the next hint is a new box on the scene.
    Hint* next = Hint::getInstance();
    EXPECT_EQ(hintsOn(scene), std::vector<Hint*>{next});
    EXPECT_EQ(next->hintLabel->getString(), "");
}

TEST_F(HintTest, HintLeftOnAReplacedSceneIsRebuiltOnTheNewOne) {
    // Given 5 s so that it is still running when its scene is replaced; the new box must keep its
    // own half second regardless.
    Hint::getInstance()->setHint("stale", 5.0f);
    engine::Scene* next = engine::Scene::create();
    engine.runScene(next);

    Hint* hint = Hint::getInstance();
    EXPECT_EQ(hint->getParent(), next);
    hint->setHint("fresh", 0.5f);
    engine.step(0.4f);
    EXPECT_EQ(hintsOn(next), std::vector<Hint*>{hint});
    engine.step(0.2f);
    EXPECT_TRUE(hintsOn(next).empty());
}

TEST_F(HintTest, HintUnderAPushedSceneMovesToTheTopScene) {
    Hint::getInstance()->setHint("below", 5.0f);
    engine::Scene* store = engine::Scene::create();
    engine::Director::getInstance()->pushScene(store);
    // A pushed scene becomes the running one with the next frame, so the hint is asked for only
    // after it.
    engine.stepFrames(1);

    Hint* hint = Hint::getInstance();
    EXPECT_EQ(hint->getParent(), store);
    EXPECT_TRUE(hintsOn(scene).empty());
    hint->setHint("above", 0.5f);
    engine.step(0.6f);
    EXPECT_TRUE(hintsOn(store).empty());
    engine::Director::getInstance()->popScene();
    engine.stepFrames(1);
    // The first text had 5 s to run, yet nothing returns with the lower scene, because the hint
    // had already moved off it.
    EXPECT_TRUE(hintsOn(scene).empty());
}

TEST_F(HintTest, ReleasedHintStaysAndItsEndLeavesTheNewSingletonAlone) {
    Hint* released = Hint::getInstance();
    released->setHint("old", 0.5f);
    // Gives up the singleton but leaves the box on the scene, where it runs out its own time.
    Hint::releaseInstance();
    EXPECT_EQ(hintsOn(scene), std::vector<Hint*>{released});

    Hint* current = Hint::getInstance();
    EXPECT_NE(current, released);
    current->setHint("new", 2.0f);
    engine.step(0.6f);
    EXPECT_EQ(hintsOn(scene), std::vector<Hint*>{current});
    // The old box ended at 0.5 s. If its end cleared the singleton, this call would build a third
    // box instead of returning the current one.
    EXPECT_EQ(Hint::getInstance(), current);
}

} // namespace
