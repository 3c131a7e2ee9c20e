/*
 * Tests which sprite frame an Animate action shows over time, and who owns the sprite when several
 * animations run on it. The fixture writes a small sheet, loads it into the sprite frame cache and
 * puts one sprite showing "rest.png" into a running scene. Tests build three-frame animations from
 * the cached frames, run them on that sprite, step the engine and ask which frame is displayed.
 * Checks mostly fall in the middle of a frame's 0.1 s, where rounding cannot tip the result to a
 * neighbour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

using engine::Animate;
using engine::Animation;
using engine::Color4B;
using engine::Rect;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using testsupport::TestFiles;

namespace {

// Seconds per animation frame: six engine frames of 1/60 s, so a three-frame pass lasts 0.3 s.
constexpr float FRAME_DELAY = 0.1f;

class AnimateTest : public testsupport::EngineTest {
protected:
    // The order matters: the sheet must exist before the cache loads it, and the cache must hold
    // "rest.png" before the sprite is created from it. The walk frames fill the row at y = 0 and
    // the jump frames the row at y = 10, with frame i at x = 10 * i.
    void SetUp() override {
        std::vector<TestFiles::SheetFrame> frames;
        for (int i = 0; i < 3; ++i) {
            frames.push_back({"walk_" + std::to_string(i) + ".png",
                              Rect(10.0f * static_cast<float>(i), 0, 10, 10), Color4B::WHITE});
            frames.push_back({"jump_" + std::to_string(i) + ".png",
                              Rect(10.0f * static_cast<float>(i), 10, 10, 10), Color4B::WHITE});
        }
        frames.push_back({"rest.png", Rect(0, 20, 10, 10), Color4B::WHITE});
        ASSERT_TRUE(files.writeSheet("res/anim", 32, 32, frames));
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/anim.plist");
        scene = engine::Scene::create();
        engine.runScene(scene);
        sprite = Sprite::createWithSpriteFrameName("rest.png");
        scene->addChild(sprite);
    }

    static SpriteFrame* frame(const std::string& name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    static Animation* animation(const std::string& base, unsigned int loops = 1) {
        engine::Vector<SpriteFrame*> frames;
        for (int i = 0; i < 3; ++i) {
            frames.pushBack(frame(base + "_" + std::to_string(i) + ".png"));
        }
        return Animation::createWithSpriteFrames(frames, FRAME_DELAY, loops);
    }

    // Looks the name up in the cache at each call, so it is of use just while the sheet is loaded.
    bool shows(const std::string& name) const { return sprite->isFrameDisplayed(frame(name)); }

    engine::Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    TestFiles files;
};

} // namespace

TEST_F(AnimateTest, ShowsEachFrameForItsShareOfThePass) {
    Animate* animate = Animate::create(animation("walk", 2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 2 * 3 * FRAME_DELAY);
    sprite->runAction(animate);
    struct Step {
        unsigned int frames; // 1/60 s each, since the previous row
        const char* shown;
    };
    // The running totals are 0.05, 0.15, 0.25, 0.35, 0.45 and 0.65 s. The fourth row is 0.05 s
    // into the second pass, and the last is past the 0.6 s end, where the final frame stays on the
    // sprite.
    const std::vector<Step> steps = {
        {3, "walk_0.png"}, {6, "walk_1.png"}, {6, "walk_2.png"},
        {6, "walk_0.png"}, {6, "walk_1.png"}, {12, "walk_2.png"},
    };
    for (const Step& s : steps) {
        engine.stepFrames(s.frames);
        EXPECT_TRUE(shows(s.shown)) << s.shown;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnlyWhenAsked) {
    for (bool restore : {false, true}) {
        // The round without restoring leaves "walk_2.png" behind, so the starting frame is set
        // anew for the next one.
        sprite->setSpriteFrame("rest.png");
        Animation* walk = animation("walk");
        walk->setRestoreOriginalFrame(restore);
        sprite->runAction(Animate::create(walk));
        engine.step(0.5f);
        EXPECT_TRUE(shows(restore ? "rest.png" : "walk_2.png")) << restore;
    }
}

TEST_F(AnimateTest, BlinkReturnsToThePreviousFrameAfterEveryPass) {
    Animation* blink = animation("jump");
    blink->setRestoreOriginalFrame(true);
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        Animate::create(blink), engine::DelayTime::create(1.0f), nullptr)));
    engine.step(0.15f);
    EXPECT_TRUE(shows("jump_1.png"));
    // Now at 0.65 s, inside the delay that runs from 0.3 to 1.3 s, so the restored frame must
    // already be back.
    engine.step(0.5f);
    EXPECT_TRUE(shows("rest.png"));
    // The second pass starts at 1.3 s.
    engine.step(0.8f);
    EXPECT_TRUE(shows("jump_1.png"));
}

TEST_F(AnimateTest, ANewAnimationTakesTheSpriteOver) {
    sprite->runAction(engine::RepeatForever::create(Animate::create(animation("walk"))));
    engine.step(0.05f);
    EXPECT_TRUE(shows("walk_0.png"));
    sprite->runAction(engine::RepeatForever::create(Animate::create(animation("jump"))));
    engine.step(0.05f);
    // The walk is still running and restarts 0.25 s into the jump, at the third check; the jump
    // must keep the sprite there and afterwards.
    for (const char* shown : {"jump_0.png", "jump_1.png", "jump_2.png", "jump_0.png"}) {
        EXPECT_TRUE(shows(shown)) << shown;
        engine.step(FRAME_DELAY);
    }
}

TEST_F(AnimateTest, KeepsItsAnimationWhenTheCacheEntryIsReplaced) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimation(animation("walk"), "hero");
    sprite->runAction(Animate::create(cache->getAnimation("hero")));
    // The running action holds the animation it was given, so a new entry under the same name does
    // not change what plays: 0.25 s still shows the third walk frame, not the third jump frame.
    cache->addAnimation(animation("jump"), "hero");
    engine.step(0.25f);
    EXPECT_TRUE(shows("walk_2.png"));
}

TEST_F(AnimateTest, FramesOutliveTheirSheet) {
    Animation* walk = animation("walk");
    // The frame stepped below drops the creation reference, so the test needs its own until the
    // action has been checked.
    walk->retain();
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/anim.plist");
    engine.stepFrames(1);
    sprite->runAction(Animate::create(walk));
    engine.step(0.25f);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The sheet has left the cache, so the third frame is recognised by its rectangle at x = 20.
    EXPECT_EQ(sprite->getTextureRect(), Rect(20, 0, 10, 10));
    walk->release();
}

TEST_F(AnimateTest, ReverseShowsTheFramesBackwards) {
    Animate* backwards = Animate::create(animation("walk"))->reverse();
    ASSERT_NE(backwards, nullptr);
    sprite->runAction(backwards);
    engine.step(0.05f);
    EXPECT_TRUE(shows("walk_2.png"));
    // At 0.25 s in total the third slot is showing, which in reverse is the first frame.
    engine.step(0.2f);
    EXPECT_TRUE(shows("walk_0.png"));
}

TEST_F(AnimateTest, AnimationsTakingTurnsInARepeatPlayEveryRound) {
    Animate* forward = Animate::create(animation("walk"));
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(forward, forward->reverse(), nullptr)));
    // Each round: walk 0, 1, 2, then 2, 1, 0, every frame 6 steps of 1/60 s.
    const char* const round[] = {"walk_0.png", "walk_1.png", "walk_2.png",
                                 "walk_2.png", "walk_1.png", "walk_0.png"};
    // Moves to the middle of the first animation frame; steps of 6 then land in the middle of each
    // later one. Three rounds of 36 steps also cover the sequence going back to its first half.
    engine.stepFrames(3);
    for (int pass = 0; pass < 3; ++pass) {
        for (const char* shown : round) {
            EXPECT_TRUE(shows(shown)) << "round " << pass << " " << shown;
            engine.stepFrames(6);
        }
    }
}

TEST_F(AnimateTest, AStoppedAnimationLeavesTheSpriteToTheRunningOne) {
    sprite->runAction(engine::RepeatForever::create(Animate::create(animation("walk"))));
    engine::Action* jump =
        sprite->runAction(engine::RepeatForever::create(Animate::create(animation("jump"))));
    // The walk, restarted every 0.3 s, does not take the sprite back while the jump runs.
    engine.step(0.35f);
    EXPECT_TRUE(shows("jump_0.png"));
    sprite->stopAction(jump);
    // It does at its next restart (0.6 s) once the jump has stopped.
    engine.step(0.4f);
    // The clock is at 0.75 s, which is 0.15 s after the walk's restart and so in its second frame.
    EXPECT_TRUE(shows("walk_1.png"));
}

TEST_F(AnimateTest, AnOlderSequenceReachingItsReverseLeavesTheSpriteToTheNewerAnimation) {
    Animate* forward = Animate::create(animation("walk"));
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(forward, forward->reverse(), nullptr)));
    engine.step(0.05f);
    sprite->runAction(engine::RepeatForever::create(Animate::create(animation("jump"))));
    // The walk reaches its reverse at 0.3 s and starts again at 0.6 s and 0.9 s; the jump keeps
    // the sprite through all of them, showing frame k at k * 0.1 s of each 0.3 s pass.
    for (int frame = 0; frame < 70; ++frame) {
        engine.stepFrames(1);
        // frame + 1 steps have been taken. After 6 steps 6 / 6 = 1 gives "jump_1", and after 18
        // steps 3 % 3 = 0 wraps back to "jump_0".
        const std::string shown = "jump_" + std::to_string(((frame + 1) / 6) % 3) + ".png";
        ASSERT_TRUE(shows(shown)) << "frame " << frame << " should show " << shown;
    }
}

TEST_F(AnimateTest, ASpriteFreedWhileAFrameRestoringAnimationRunsStopsItWhileWhole) {
    Animation* walk = animation("walk");
    walk->setRestoreOriginalFrame(true);
    SpriteFrame* rest = frame("rest.png");
    rest->retain();
    // Taken while the sprite still shows this frame, so the count includes the sprite's reference
    // as well as the one retained above.
    const unsigned int restReferences = rest->getReferenceCount();
    // Keeps the sprite alive when the scene lets go of it, so that the release below is what frees
    // it.
    sprite->retain();
    sprite->runAction(engine::RepeatForever::create(Animate::create(walk)));
    engine.step(0.15f);
    // Off the stage without cleanup, then freed: the action still runs on it until then.
    sprite->removeFromParentAndCleanup(false);
    sprite->release();
    // The fixture's pointer would otherwise refer to a freed sprite.
    sprite = nullptr;
    engine.stepFrames(2);
    // One fewer than before means that the sprite's reference is gone and that the stopped action
    // has left none behind, even though it had to remember this frame for restoring.
    EXPECT_EQ(rest->getReferenceCount(), restReferences - 1u) << "only the caller's own ref";
    rest->release();
}
