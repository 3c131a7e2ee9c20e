/*
 * Checks a bomb's blast box against catchable items and follows its explosion from the first frame
 * to the finished state. The fixture loads the sprite sheet and runs a scene, and the tests then
 * place bombs in that scene. The collision tests set picture sizes by hand and compare positions
 * just on and just inside the box's edges, without moving the clock. The playback test steps the
 * engine instead, so its checks depend on the order of the steps.
 */
#include "game/gameplay/Bomb.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/gameplay/ItemCatch.h"

namespace {

constexpr float kBombX = 500.0f;
constexpr float kBombY = 300.0f;

// Pictures are square, so one side describes each, and x and y give the item's centre in the
// bomb's coordinates.
struct CollisionCase {
    const char* name;
    float bombPicture; // the explosion picture's side
    float itemSide;
    float x;
    float y;
    bool removed;
    bool collides;
};

// With the 220-point picture the blast box is 154 wide from 53 left of the bomb: x 447..601 and
// y 247..401 for the bomb at (500, 300). A 31-point item has its left edge at trunc(x - 15).
const CollisionCase kCollisionCases[] = {
    {"centred", 220, 31, kBombX, kBombY, false, true},
    {"right edge touches the blast's left edge", 220, 31, 431, kBombY, false, false},
    {"one point into the blast from the left", 220, 31, 432, kBombY, false, true},
    {"left edge touches the blast's right edge", 220, 31, 616, kBombY, false, false},
    {"one point inside the blast's right edge", 220, 31, 615, kBombY, false, true},
    {"fraction truncated inside on the right", 220, 31, 615.9f, kBombY, false, true},
    {"top touches the blast's bottom", 220, 31, kBombX, 231, false, false},
    {"one point into the blast from below", 220, 31, kBombX, 232, false, true},
    {"bottom touches the blast's top", 220, 31, kBombX, 416, false, false},
    {"one point inside the blast's top", 220, 31, kBombX, 415, false, true},
    {"even item, right edge touches", 220, 40, 427, kBombY, false, false},
    {"even item, one point in", 220, 40, 428, kBombY, false, true},
    {"removed items are still hit", 220, 31, kBombX, kBombY, true, true},
    // A 225-point picture: box trunc(157.5) = 157 from 7 * 157 / 20 = 54 left of the bomb.
    {"odd box, left edge 446 touched", 225, 31, 430, kBombY, false, false},
    {"odd box, one point in", 225, 31, 431, kBombY, false, true},
    {"odd box, right edge 603 touched", 225, 31, 618, kBombY, false, false},
    {"odd box, inside its right edge", 225, 31, 617, kBombY, false, true},
};

class BombTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/game_scene.plist");
        // The scene has to be running for engine.step to advance the explosion of a bomb added to
        // it.
        scene = engine::Scene::create();
        engine.runScene(scene);
    }

    // Each call adds another bomb and leaves earlier ones in the scene, so a test can hold several
    // at the same spot.
    Bomb* addBomb(float x, float y) {
        Bomb* bomb = Bomb::create();
        bomb->setPosition(x, y);
        scene->addChild(bomb);
        return bomb;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(BombTest, BlastBoxCoversSeventyPercentOfThePictureOffCentre) {
    for (const CollisionCase& c : kCollisionCases) {
        SCOPED_TRACE(c.name);
        Bomb* bomb = addBomb(kBombX, kBombY);
        // Overrides the loaded picture's size, so the expected box follows from the table alone:
        // 220 * 0.7 = 154.
        bomb->getSprite()->setContentSize(engine::Size(c.bombPicture, c.bombPicture));
        ItemCatch* item = ItemCatch::create();
        item->getSprite()->setContentSize(engine::Size(c.itemSide, c.itemSide));
        item->setPosition(c.x, c.y);
        // Set before the check, because one row expects an item already marked as removed to
        // collide all the same.
        item->removed = c.removed;
        EXPECT_EQ(bomb->checkCollision(item), c.collides);
    }
}

// Bomb x 500.7 must count as 500, which keeps the box's left edge at 447. Rounding up to 501 would
// move that edge to 448, and the item at 432, whose right edge is 448, would merely touch it.
TEST_F(BombTest, TheBombsPositionIsTruncatedBeforeTheBoxIsPlaced) {
    Bomb* bomb = addBomb(kBombX + 0.7f, kBombY);
    ItemCatch* item = ItemCatch::create();
    item->getSprite()->setContentSize(engine::Size(31, 31));
    item->setPosition(431, kBombY);
    EXPECT_FALSE(bomb->checkCollision(item));
    item->setPosition(432, kBombY);
    EXPECT_TRUE(bomb->checkCollision(item));
}

TEST_F(BombTest, PlaysTheTwelveFramesOnceAndThenReportsFinished) {
    Bomb* bomb = addBomb(kBombX, kBombY);
    EXPECT_TRUE(bomb->isLarge());
    EXPECT_FALSE(bomb->isApplied());
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation("bomb");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 12u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    EXPECT_FLOAT_EQ(bomb->getSprite()->getContentSize().width, 220.0f);

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Twelve frames over 0.6 s last 0.05 s each, so 0.3 s is six frames in. The later steps bring
    // the total to 0.58 s, still inside the last frame, and then to 0.63 s, past the end.
    engine.step(0.3f);
    EXPECT_FALSE(bomb->isFinished());
    EXPECT_TRUE(bomb->getSprite()->isFrameDisplayed(frames->getSpriteFrameByName("bomb_6.png")));
    engine.step(0.28f);
    EXPECT_FALSE(bomb->isFinished());
    engine.step(0.05f);
    EXPECT_TRUE(bomb->isFinished());

    Bomb* second = addBomb(kBombX, kBombY);
    // The same pointer shows that a second bomb reuses the cached animation instead of replacing
    // it.
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("bomb"), animation);
    second->setType(false);
    EXPECT_FALSE(second->isLarge());
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

} // namespace
