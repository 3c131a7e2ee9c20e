/*
 * Drives a Hero through his moods and checks the frame shown, the sounds played and the number of
 * running actions at chosen moments. SetUp loads the frames, puts a hero into a running scene and
 * calls setHeroIndex, after which the mood animations are in the shared AnimationCache. The tests
 * then change the mood and move time on with engine.step, so each expected frame follows from the
 * frame delay and the time since the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"
#include "game/gameplay/Hero.h"
#include "support/EngineTest.h"

namespace {

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

class HeroTest : public testsupport::EngineTest {
protected:
    // The frames are loaded before setHeroIndex, which needs them for the animations. The sounds
    // are cleared last, so a test starts with an empty list.
    void SetUp() override {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/hero.plist");
        auto* scene = engine::Scene::create();
        hero = Hero::create();
        scene->addChild(hero);
        engine.runScene(scene);
        hero->setHeroIndex(0);
        engine.audio().clear();
    }
    // GameData is released only after the base class has taken down its part.
    void TearDown() override {
        EngineTest::TearDown();
        GameData::releaseInstance();
    }

    // Compares frame objects, not names; this works because the cache hands out the same object
    // for a name on each lookup.
    bool shows(const std::string& name) const {
        return hero->getSprite()->getSpriteFrame() == frameNamed(name);
    }

    Hero* hero = nullptr;
};

TEST_F(HeroTest, LoadsTheFiveMoodsFromTheirFrames) {
    // The names are the cache keys and also the start of the frame names, so their spelling must
    // stay exactly as it is here and in the resources.
    const struct {
        const char* name;
        int frames;
        float delay;
    } moods[] = {{"normal", 6, 0.08f},
                 {"laugh", 2, 0.12f},
                 {"strenous", 6, 0.12f},
                 {"angery", 5, 0.08f},
                 {"blink", 2, 0.08f}};
    for (const auto& mood : moods) {
        engine::Animation* animation =
            engine::AnimationCache::getInstance()->getAnimation(mood.name);
        ASSERT_NE(animation, nullptr) << mood.name;
        ASSERT_EQ(animation->getFrames().size(), static_cast<std::size_t>(mood.frames))
            << mood.name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), mood.delay) << mood.name;
        // For laugh this builds laugh_0_0.png and laugh_0_1.png, and the order within the
        // animation must match the numbers.
        for (int i = 0; i < mood.frames; ++i) {
            const std::string frame = std::string(mood.name) + "_0_" + std::to_string(i) + ".png";
            EXPECT_EQ(animation->getFrames().at(static_cast<std::size_t>(i))->getSpriteFrame(),
                      frameNamed(frame))
                << frame;
        }
    }
    EXPECT_EQ(hero->getRestFrame(), frameNamed("blink_0_0.png"));
    EXPECT_TRUE(shows("blink_0_0.png"));
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(HeroTest, ANewMinerStandsStillUntilHisFirstMoodChange) {
    EXPECT_EQ(hero->getHeroState(), HERO_BLINK);
    // The state already reads HERO_BLINK, yet no action runs: the blink cycle does not begin by
    // itself.
    EXPECT_EQ(hero->getSprite()->getNumberOfRunningActions(), 0u);
    engine.step(3.0f);
    EXPECT_TRUE(shows("blink_0_0.png"));
    EXPECT_TRUE(engine.audio().effects().empty());
}

TEST_F(HeroTest, LoadingAgainReplacesTheCachedAnimations) {
    // A one-frame animation is planted under a key that is already in use. The six frames found at
    // the end show that loading overwrites it and does not keep what is cached.
    engine::Animation* stale = engine::Animation::create();
    stale->addSpriteFrame(frameNamed("laugh_0_0.png"));
    engine::AnimationCache::getInstance()->addAnimation(stale, "normal");
    hero->loadAnimation();
    engine::Animation* normal = engine::AnimationCache::getInstance()->getAnimation("normal");
    ASSERT_NE(normal, stale);
    EXPECT_EQ(normal->getFrames().size(), 6u);
}

// Frames expected at times into the mood, probed away from frame boundaries.
struct Probe {
    // Counted from the mood change, not from the probe before.
    float at;
    const char* frame;
};

TEST_F(HeroTest, EachMoodPlaysItsFramesAndSound) {
    // Normal and straining play forwards and then backwards. At 0.08 s a frame, normal needs 0.48
    // s each way: 0.44 s shows frame 5, 0.52 s shows frame 5 again as the way back begins, 0.60 s
    // shows frame 4, and at 1.08 s the next round has reached frame 1. Laughing and anger start
    // over from frame 0 instead: at 0.12 s a frame, laugh is back there at 0.30 s.
    const struct {
        HERO_STATE state;
        std::vector<std::string> sounds;
        std::vector<Probe> probes;
    } cases[] = {
        {HERO_NORMAL,
         {},
         {{0.04f, "normal_0_0.png"},
          {0.44f, "normal_0_5.png"},
          {0.52f, "normal_0_5.png"},
          {0.60f, "normal_0_4.png"},
          {0.92f, "normal_0_0.png"},
          {1.00f, "normal_0_0.png"},
          {1.08f, "normal_0_1.png"}}},
        {HERO_STRENOUS,
         {"sounds/drop_hook.wav", "sounds/drop_hook.wav"},
         {{0.06f, "strenous_0_0.png"},
          {0.66f, "strenous_0_5.png"},
          {0.78f, "strenous_0_5.png"},
          {0.90f, "strenous_0_4.png"},
          {1.38f, "strenous_0_0.png"}}},
        {HERO_LAUGH,
         {"sounds/da_xiao.wav"},
         {{0.06f, "laugh_0_0.png"}, {0.18f, "laugh_0_1.png"}, {0.30f, "laugh_0_0.png"}}},
        {HERO_ANGERY,
         {"sounds/nao_huo.wav"},
         {{0.04f, "angery_0_0.png"}, {0.36f, "angery_0_4.png"}, {0.44f, "angery_0_0.png"}}},
    };
    for (const auto& c : cases) {
        // Going through HERO_BLINK makes sure the next call is a real change, and clearing the
        // sounds afterwards leaves only those of the mood under test.
        hero->setHeroState(HERO_BLINK);
        engine.audio().clear();
        hero->setHeroState(c.state);
        EXPECT_EQ(hero->getHeroState(), c.state);
        EXPECT_EQ(engine.audio().effects(), c.sounds) << c.state;
        float elapsed = 0.0f;
        for (const Probe& probe : c.probes) {
            // Steps by the difference to the last probe, for example 0.08 s to get from 0.44 to
            // 0.52.
            engine.step(probe.at - elapsed);
            elapsed = probe.at;
            EXPECT_TRUE(shows(probe.frame)) << c.state << " at " << probe.at << " " << probe.frame;
        }
    }
}

TEST_F(HeroTest, LaughAndAngerEndInBlinking) {
    const struct {
        HERO_STATE state;
        // Three passes of frames times delay: 0.72 s for laughing and 1.2 s for anger. The steps
        // stop 0.05 s before that end and then 0.05 s after it.
        float fitSeconds;
    } cases[] = {{HERO_LAUGH, 3 * 2 * 0.12f}, {HERO_ANGERY, 3 * 5 * 0.08f}};
    for (const auto& c : cases) {
        hero->setHeroState(HERO_NORMAL);
        hero->setHeroState(c.state);
        engine.step(c.fitSeconds - 0.05f);
        EXPECT_EQ(hero->getHeroState(), c.state);
        engine.step(0.1f);
        EXPECT_EQ(hero->getHeroState(), HERO_BLINK) << c.state;
        // The blink cycle: one pass of 0.16 s, back on the rest frame, then 2 s still.
        engine.step(0.06f);
        // Now 0.11 s into the blink, within its second frame. The later probes fall at about 0.21,
        // 2.11 and 2.26 s; the last one is in the second pass, which starts at 2.16 s.
        EXPECT_TRUE(shows("blink_0_1.png")) << c.state;
        engine.step(0.1f);
        EXPECT_TRUE(shows("blink_0_0.png")) << c.state;
        engine.step(1.9f);
        EXPECT_TRUE(shows("blink_0_0.png")) << c.state;
        engine.step(0.15f);
        EXPECT_TRUE(shows("blink_0_1.png")) << c.state;
    }
}

TEST_F(HeroTest, BlinkReturnsToTheFrameShownBefore) {
    hero->setHeroState(HERO_NORMAL);
    hero->setHeroState(HERO_BLINK);
    engine.step(1.0f);
    // Swapped during the still part of the cycle, so the next pass starts from a frame other than
    // the rest frame.
    hero->getSprite()->setSpriteFrame(frameNamed("laugh_0_1.png"));
    // The second pass runs from 2.16 s to 2.32 s.
    engine.step(1.27f);
    // 2.27 s into the cycle, with the second pass under way. At 2.37 s it is over and must have
    // put back the laugh frame it found, not the rest frame.
    EXPECT_TRUE(shows("blink_0_1.png"));
    engine.step(0.1f);
    EXPECT_TRUE(shows("laugh_0_1.png"));
}

TEST_F(HeroTest, SettingTheSameMoodChangesNothing) {
    const HERO_STATE moods[] = {HERO_NORMAL, HERO_LAUGH, HERO_STRENOUS, HERO_ANGERY};
    for (HERO_STATE mood : moods) {
        hero->setHeroState(HERO_BLINK);
        hero->setHeroState(mood);
        engine.step(0.2f);
        engine::SpriteFrame* shown = hero->getSprite()->getSpriteFrame();
        engine.audio().clear();
        hero->setHeroState(mood);
        EXPECT_TRUE(engine.audio().effects().empty()) << mood;
        EXPECT_EQ(hero->getSprite()->getSpriteFrame(), shown) << mood;
        // Guards the check above it: a restarted mood would have put the rest frame back, which
        // would go unnoticed if that frame were the one shown anyway.
        EXPECT_NE(shown, hero->getRestFrame()) << mood;
    }
}

TEST_F(HeroTest, StrainingLastsUntilTheMoodChanges) {
    hero->setHeroState(HERO_STRENOUS);
    engine.step(20.0f);
    EXPECT_EQ(hero->getHeroState(), HERO_STRENOUS);
    EXPECT_EQ(hero->getSprite()->getNumberOfRunningActions(), 1u);
    hero->setHeroState(HERO_LAUGH);
    // Read without a step in between: changing the mood sets the rest frame at once, before the
    // new animation draws anything.
    EXPECT_TRUE(shows("blink_0_0.png"));
}

TEST_F(HeroTest, PausingHoldsTheAnimation) {
    hero->setHeroState(HERO_NORMAL);
    engine.step(0.12f);
    hero->pause();
    EXPECT_TRUE(hero->isPaused());
    EXPECT_TRUE(hero->getSprite()->isPaused());
    engine.step(0.5f);
    EXPECT_TRUE(shows("normal_0_1.png"));
    hero->resume();
    EXPECT_FALSE(hero->getSprite()->isPaused());
    // Only 0.12 + 0.16 = 0.28 s count, which is frame 3. Had the paused half second counted as
    // well, the animation would be at 0.78 s, on its way back at frame 2.
    engine.step(0.16f);
    EXPECT_TRUE(shows("normal_0_3.png"));
}

TEST_F(HeroTest, MissingFramesLeaveTheMoodStill) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/hero.plist");
    Hero* bare = Hero::create();
    hero->getParent()->addChild(bare);
    bare->setHeroIndex(0);
    EXPECT_GT(engine.missingResourceCount(), 0);
    // The first hero had cached this animation in SetUp, so null means that loading without frames
    // also removes the old entry.
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("laugh"), nullptr);
    engine.audio().clear();
    bare->setHeroState(HERO_LAUGH);
    // The mood is still recorded, but with no animation there is neither an action nor a sound,
    // and the step that follows must pass without trouble.
    EXPECT_EQ(bare->getHeroState(), HERO_LAUGH);
    EXPECT_EQ(bare->getSprite()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(engine.audio().effects().empty());
    engine.step(1.0f);
}

} // namespace
