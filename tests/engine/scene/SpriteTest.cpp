/*
 * Checks how a sprite gets its size, quad and colour from a picture file or from a named part of a
 * sprite sheet, and how it looks once drawn. The fixture writes both pictures, loads the sheet
 * into the frame cache and runs a scene with a black background. Tests about geometry read the
 * quad directly, while tests about drawing place a sprite in the scene, render and probe pixels.
 * Sprites drawn in a loop are taken out again, because the cases share one spot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using testsupport::Picture;
using testsupport::TestFiles;

namespace {

// Indexes the array from getQuad, so the order has to match the order of its corners. It is a
// plain enum so that the names convert to an index without a cast.
enum Corner { BL, BR, TL, TR };

const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);
const Color4B BLACK(0, 0, 0, 255);

class SpriteTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // A 40 x 20 picture, left half red, right half blue.
        ASSERT_TRUE(files.writeImage("imgs/halves.png", 40, 20,
                                     [](int x, int) { return x < 20 ? RED : BLUE; }));
        // The second part is stored trimmed: 10 x 6 pixels are kept of a 20 x 12 picture, together
        // with the offset of their centre from the full picture's centre.
        ASSERT_TRUE(files.writeSheet(
            "res/sheet", 64, 64,
            {{"plain.png", Rect(0, 0, 10, 10), RED},
             {"trimmed.png", Rect(20, 0, 10, 6), BLUE, Vec2(3, -1), Size(20, 12)}}));
        // Needs the sheet to be on disk already. Names such as "plain.png" can be looked up only
        // after this.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/sheet.plist");
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(BLACK));
        engine.runScene(scene);
    }

    engine::Scene* scene = nullptr;
    TestFiles files;
};

} // namespace

TEST_F(SpriteTest, SizeAndAnchorComeFromThePicture) {
    Sprite* fromFile = Sprite::create("imgs/halves.png");
    EXPECT_EQ(fromFile->getContentSize(), Size(40, 20));
    EXPECT_EQ(fromFile->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    // The untrimmed size counts here, so layout is the same as if nothing had been cut away.
    EXPECT_EQ(trimmed->getContentSize(), Size(20, 12));
    // The trimmed 10 x 6 rectangle is centred, then moved by its offset (3, -1).
    EXPECT_EQ(trimmed->getQuad()[BL].position, Vec2(8, 2));
    EXPECT_EQ(trimmed->getQuad()[TR].position, Vec2(18, 8));
    EXPECT_EQ(engine::MissingResources::count(), 0);
}

// A flip has to mirror the trim offset as well as the picture, or the visible part would sit on
// the wrong side of the full frame.
TEST_F(SpriteTest, FlippingMirrorsTextureCoordinatesAndTrimOffset) {
    struct Case {
        bool flipX, flipY;
        Vec2 bottomLeftTex;
        Vec2 bottomLeftPos;
    };
    // "trimmed.png" spans u 20/64..30/64 and v 0..6/64.
    const std::vector<Case> cases = {
        {false, false, Vec2(20.0f / 64, 6.0f / 64), Vec2(8, 2)},
        {true, false, Vec2(30.0f / 64, 6.0f / 64), Vec2(2, 2)},
        {false, true, Vec2(20.0f / 64, 0), Vec2(8, 4)},
        {true, true, Vec2(30.0f / 64, 0), Vec2(2, 4)},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        // Sixty-fourths have an exact floating-point form, so comparing for equality works here.
        EXPECT_EQ(sprite->getQuad()[BL].texCoord, c.bottomLeftTex) << c.flipX << c.flipY;
        EXPECT_EQ(sprite->getQuad()[BL].position, c.bottomLeftPos) << c.flipX << c.flipY;
    }
}

TEST_F(SpriteTest, DrawsAtItsWorldPlaceWithRotationAndFlip) {
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        Vec2 redProbe;
        Vec2 blueProbe;
    };
    // Centred at (200, 200); unturned the red half is on the left.
    const std::vector<Case> cases = {
        {"plain", 0.0f, false, Vec2(185, 200), Vec2(215, 200)},
        {"flipped", 0.0f, true, Vec2(215, 200), Vec2(185, 200)},
        {"quarter turn clockwise", 90.0f, false, Vec2(200, 215), Vec2(200, 185)},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::create("imgs/halves.png");
        sprite->setPosition(200, 200);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        scene->addChild(sprite);
        Picture p(engine.render());
        EXPECT_EQ(p.atPoint(c.redProbe.x, c.redProbe.y), RED) << c.name;
        EXPECT_EQ(p.atPoint(c.blueProbe.x, c.blueProbe.y), BLUE) << c.name;
        // Leaves the spot free, so the next case is not drawn over this sprite.
        sprite->removeFromParent();
    }
}

// Draws a red square on black under various tints. A value of 128 in the tint, the sprite's
// opacity or its parent's opacity each brings red down to about 128.
TEST_F(SpriteTest, ColourOpacityAndBlendingTintThePicture) {
    struct Case {
        const char* name;
        engine::Color3B color;
        uint8_t opacity;
        engine::BlendFunc blend;
        // Red and black leave little to mix: half opacity gives 255 x 128 / 255 + 0 = 128, and
        // adding red to black gives plain red.
        Color4B expected;
        // Of a plain node holding the sprite, as a fading money pop-up does.
        uint8_t parentOpacity = 255;
    };
    const std::vector<Case> cases = {
        {"tinted", engine::Color3B(128, 255, 255), 255, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED,
         Color4B(128, 0, 0, 255)},
        {"half opacity", engine::Color3B::WHITE, 128, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED,
         Color4B(128, 0, 0, 255)},
        {"additive", engine::Color3B::WHITE, 255, engine::BlendFunc::ADDITIVE,
         Color4B(255, 0, 0, 255)},
        {"faded plain parent", engine::Color3B::WHITE, 255,
         engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(128, 0, 0, 255), 128},
    };
    for (const Case& c : cases) {
        engine::Node* holder = engine::Node::create();
        // The holder draws nothing itself, so a darker result can come only from its opacity being
        // passed down to the sprite.
        holder->setOpacity(c.parentOpacity);
        Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
        sprite->setPosition(100, 100);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        sprite->setBlendFunc(c.blend);
        holder->addChild(sprite);
        scene->addChild(holder);
        Picture p(engine.render());
        // Allows a small difference, since blending rounds to whole colour steps.
        EXPECT_LE(testsupport::colorDistance(p.atPoint(100, 100), c.expected), 2) << c.name;
        holder->removeFromParent();
    }
}

// An unknown name gives a usable sprite of size zero and not null, and on an existing sprite it
// changes nothing.
TEST_F(SpriteTest, MissingPicturesGiveEmptySpritesAndKeepTheCurrentFrame) {
    Sprite* missing = Sprite::createWithSpriteFrameName("nope.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    engine::SpriteFrame* frame = sprite->getSpriteFrame();
    sprite->setSpriteFrame("nope.png");
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    // One for the failed creation and one for the failed switch.
    EXPECT_EQ(engine.missingResourceCount(), 2);
}

// Goes from a frame to another frame and then to a whole picture. The size follows each time, and
// the texture rectangle ends up covering the full 40 x 20 image with nothing left of the trimmed
// frame.
TEST_F(SpriteTest, SetSpriteFrameByNameSwitchesPictureAndSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    sprite->setSpriteFrame("trimmed.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 12));
    EXPECT_TRUE(sprite->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("trimmed.png")));
    sprite->setTexture("imgs/halves.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20));
}
