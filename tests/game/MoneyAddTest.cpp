/*
 * Checks the money pop-up by adding it to a parent node and stepping the engine through its life:
 * it shows a sign and the amount, rises while fading, and removes itself. popUp() sets the amount
 * before the pop-up enters the stage, and the parent then owns it. A test that looks at it after
 * its removal has to retain it first.
 */
#include "game/ui/MoneyAdd.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/backend/Texture2D.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

using uitest::UiTestFixture;

class MoneyAddTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/game_scene.plist");
        // Placed away from the origin, so that positions read from the pop-up are plainly relative
        // to its parent.
        station = engine::Node::create();
        station->setPosition(300.0f, 400.0f);
        scene->addChild(station);
    }

    MoneyAdd* popUp(int money) {
        MoneyAdd* pop = MoneyAdd::create();
        pop->setMoney(money);
        pop->setPosition(20.0f, 50.0f);
        station->addChild(pop);
        return pop;
    }

    engine::Node* station = nullptr;
};

TEST_F(MoneyAddTest, SignWithTheAmountInDigitsBesideIt) {
    MoneyAdd* pop = popUp(250);
    ASSERT_EQ(pop->getChildrenCount(), 2u);
    auto* sign = dynamic_cast<engine::Sprite*>(pop->getChildren().at(0));
    auto* amount = dynamic_cast<engine::Label*>(pop->getChildren().at(1));
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(sign->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("game_over_gold_sign.png")));
    EXPECT_EQ(sign->getPosition(), engine::Vec2(0.0f, 0.0f));

    EXPECT_EQ(amount->getKind(), engine::Label::Kind::CHAR_MAP);
    EXPECT_EQ(amount->getString(), "250");
    engine::Texture2D* strip =
        engine::TextureCache::getInstance()->addImage("nums/game_over_nums.png");
    ASSERT_NE(strip, nullptr);
    // The strip holds the ten digits side by side, so one digit is a tenth of its width, counted
    // from '0'.
    EXPECT_EQ(amount->getItemWidth(), strip->getPixelsWide() / 10);
    EXPECT_EQ(amount->getItemHeight(), strip->getPixelsHigh());
    EXPECT_EQ(amount->getStartChar(), '0');
    EXPECT_EQ(amount->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    // The sign is centred on the origin, so half its width is its right edge. The digits are
    // anchored on their left side and grow from there, however long the number is.
    EXPECT_EQ(amount->getPosition(), engine::Vec2(sign->getContentSize().width / 2, 0.0f));
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// Expected state at a moment counted in seconds from when the pop-up was added.
struct MomentCase {
    float seconds;
    float y;
    int opacity;
};

TEST_F(MoneyAddTest, RisesFadesAndRemovesItselfAfterAboutTwoSeconds) {
    MoneyAdd* pop = popUp(75);
    // Keeps the object readable after it has left its parent, which may hold the last reference.
    pop->retain();
    // The rise covers 150 in one second: at 0.6 it is 90 up, and from 1.0 it rests at 200. The
    // fade takes 1.2 seconds: at 0.6 half of 255 is left, about 128, and at 1.0 a sixth, about 43.
    const MomentCase moments[] = {
        {0.6f, 50.0f + 90.0f, 128},
        {1.0f, 200.0f, 43},
        {1.2f, 200.0f, 0},
        {2.15f, 200.0f, 0},
    };
    float now = 0.0f;
    for (const MomentCase& m : moments) {
        // The moments are absolute times, so each step covers the difference from the one before.
        engine.step(m.seconds - now);
        now = m.seconds;
        SCOPED_TRACE(m.seconds);
        ASSERT_EQ(pop->getParent(), station);
        EXPECT_NEAR(pop->getPositionY(), m.y, 0.01f);
        EXPECT_FLOAT_EQ(pop->getPositionX(), 20.0f);
        EXPECT_NEAR(pop->getOpacity(), m.opacity, 1);
        // The fade reaches the sign and the digits.
        for (engine::Node* child : pop->getChildren()) {
            EXPECT_EQ(child->getDisplayedOpacity(), pop->getOpacity());
        }
    }
    // Ends at 2.25 seconds, while 2.15 still found it in place: the removal lies in between, well
    // after it has become invisible.
    engine.step(0.1f);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(station->getChildrenCount(), 0u);
    EXPECT_EQ(pop->getNumberOfRunningActions(), 0u);
    pop->release();
}

TEST_F(MoneyAddTest, LeavesWithAParentRemovedFirst) {
    popUp(10);
    engine.step(0.5f);
    station->removeFromParent();
    // The node may be gone after the removal, so the pointer is cleared. The steps that follow run
    // past the pop-up's normal end and would expose an action that outlived it.
    station = nullptr;
    engine.step(3.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
