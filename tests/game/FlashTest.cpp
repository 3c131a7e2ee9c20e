/*
 * Checks the star node that twinkles or spins: which picture and animation a type picks, how long
 * a round with its pause lasts, and where the size is applied. The tests put Flash nodes into the
 * fixture's scene, set them up, step the headless engine where time matters and compare the inner
 * star sprite with values worked out from the frame count. Time is virtual, so the results do not
 * depend on how fast the machine runs.
 */
#include "game/ui/Flash.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "UiTestFixture.h"
#include "engine/scene/Sprite.h"
#include "support/ShowsFrame.h"

namespace {

using testsupport::HeadlessEngine;
using testsupport::showsFrame;
using uitest::UiTestFixture;

class FlashTest : public UiTestFixture {
protected:
    Flash* addFlash() {
        Flash* flash = Flash::create();
        flash->setPosition(200.0f, 200.0f);
        scene->addChild(flash);
        return flash;
    }

    // Seconds of virtual time after `frames` stepped frames.
    static double secondsOf(unsigned int frames) {
        // The frame length is widened to double before the product, so hundreds of frames do not
        // add single-precision rounding.
        return frames * static_cast<double>(HeadlessEngine::FRAME_SECONDS);
    }
};

struct TypeCase {
    STAR_TYPE type;
    const char* frame;
    bool spins;
};

TEST_F(FlashTest, TypeChoosesTheStarAndItsAnimation) {
    const std::vector<TypeCase> cases = {
        {STAR_0_TWINKLE, "star_0.png", false}, {STAR_0_SPIN, "star_0.png", true},
        {STAR_1_TWINKLE, "star_1.png", false}, {STAR_1_SPIN, "star_1.png", true},
        {STAR_2_TWINKLE, "star_2.png", false}, {STAR_2_SPIN, "star_2.png", true},
    };
    std::vector<Flash*> flashes;
    for (const TypeCase& c : cases) {
        Flash* flash = addFlash();
        flash->setType(c.type);
        flashes.push_back(flash);
    }
    // 1.25 s: a twinkle is half way through fading out, a spin at 75 degrees.
    const unsigned int frames = 75;
    engine.stepFrames(frames);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].type));
        const engine::Sprite* star = flashes[i]->getStar();
        EXPECT_TRUE(showsFrame(flashes[i]->getStar(), cases[i].frame));
        if (cases[i].spins) {
            // A full turn takes 6 s, so 1.25 s gives 360 / 6 * 1.25 = 75 degrees.
            EXPECT_NEAR(star->getRotation(), 360.0 / 6.0 * secondsOf(frames), 1e-3);
            EXPECT_EQ(star->getOpacity(), 255);
        } else {
            EXPECT_EQ(star->getRotation(), 0.0f);
            // The fade begins after 1 s and lasts 0.5 s: 255 * (1 - 0.25 / 0.5) = 127.5, with 1.0
            // of room for rounding.
            EXPECT_NEAR(star->getOpacity(), 255.0 * (1.0 - (secondsOf(frames) - 1.0) / 0.5), 1.0);
        }
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(FlashTest, TypeOutsideTheTableChangesNothing) {
    for (int type : {6, -1, 100}) {
        Flash* flash = addFlash();
        flash->setType(static_cast<STAR_TYPE>(type));
        engine.step(1.25f);
        EXPECT_TRUE(showsFrame(flash->getStar(), "star_0.png")) << type;
        EXPECT_EQ(flash->getStar()->getNumberOfRunningActions(), 0u) << type;
        EXPECT_EQ(flash->getStar()->getOpacity(), 255) << type;
    }
}

TEST_F(FlashTest, EveryRoundEndsWithTheSamePauseDrawnFromRand) {
    const unsigned int seed = 7;
    // Seeding twice with the same value lets the test read the two draws in advance. It relies on
    // the flashes drawing once each, in the order of their setType calls.
    std::srand(seed);
    const double firstPause = std::rand() / 2147483648.0;
    const double secondPause = std::rand() / 2147483648.0;
    std::srand(seed);
    Flash* first = addFlash();
    first->setType(STAR_1_SPIN);
    Flash* second = addFlash();
    second->setType(STAR_1_SPIN);

    // Into the third round of each: rotation = two full turns plus the time since the
    // second pause ended.
    const unsigned int frames = 60 * 14;
    engine.stepFrames(frames);
    for (auto [flash, pause] : {std::pair{first, firstPause}, std::pair{second, secondPause}}) {
        // A round is a 6 s spin plus the pause. With a pause of 0.25 s, two rounds end at 12.5 s,
        // so at 14 s the star is 1.5 s into the third and stands at 720 + 90 = 810 degrees.
        const double intoThirdRound = secondsOf(frames) - 2.0 * (6.0 + pause);
        ASSERT_GT(intoThirdRound, 0.0);
        EXPECT_NEAR(flash->getStar()->getRotation(), 720.0 + 60.0 * intoThirdRound, 1e-2);
    }
}

TEST_F(FlashTest, SizeScalesTheStar) {
    Flash* flash = addFlash();
    flash->setSize(0.6f);
    EXPECT_FLOAT_EQ(flash->getStar()->getScale(), 0.6f);
    // The scale belongs to the star alone; the node around it stays at 1.
    EXPECT_FLOAT_EQ(flash->getScale(), 1.0f);
    EXPECT_EQ(flash->getStar()->getParent(), flash);
    EXPECT_EQ(flash->getStar()->getPosition(), engine::Vec2(0.0f, 0.0f));
}

} // namespace
