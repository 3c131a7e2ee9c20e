/*
 * Checks the animals that walk across the mine: their table data, their animations, walking and
 * turning, and the loads that carts carry. The fixture loads the item sheets and runs a scene, and
 * its helpers add each item to that scene so that stepping the engine advances the item's
 * animation. Movement is driven separately by calling move with a time step, which lets position
 * checks use exact arithmetic. Animations are cached by kind name plus a number, so a test that
 * needs frames missing has to remove them before it makes the first animal of that kind.
 */
#include "game/gameplay/Animal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemTestSheets.h"
#include "support/EngineTest.h"
#include "support/ShowsFrame.h"

#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/ValuableThing.h"

namespace {

constexpr float kWindowWidth = 1136.0f;
// Frame checks divide elapsed time by this: after 0.2 s, 0.2 / 0.08 = 2.5, so frame 2 is showing.
constexpr float kSecondsPerFrame = 0.08f;

struct KindCase {
    int kind;
    const char* name;
    float speed;
    int value;
    int weight;
    int category;
    // Frame counts by animation number: {8, 3, 2} for pig_car means pig_car0 has eight frames,
    // pig_car1 three and pig_car2 two.
    std::vector<int> frames;
};

const KindCase kKindCases[] = {
    {0, "kangaroo", 120, 10, 40, ITEM_ANIMAL, {9, 3}},
    {1, "kangaroo_dimon", 100, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 3}},
    {2, "kangaroo_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 3, 7}},
    {3, "pig", 100, 10, 40, ITEM_ANIMAL, {8, 3}},
    {4, "pig_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 3}},
    {5, "pig_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 3, 2}},
    {6, "seal", 100, 10, 40, ITEM_ANIMAL, {6, 2}},
    {7, "seal_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {6, 2}},
    {8, "seal_car", 80, 10, 60, ITEM_ANIMAL_CART, {6, 2, 10}},
    {9, "cat", 100, 10, 40, ITEM_ANIMAL, {9, 2}},
    {10, "cat_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 2}},
    {11, "cat_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 2, 2}},
};

class AnimalTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The sheets come first because animals look their frames up by name when they are made.
        itemtests::loadItemSheets();
        scene = engine::Scene::create();
        engine.runScene(scene);
    }

    Animal* makeAnimal(int kind, float x, float y) {
        Animal* animal = itemtests::makeItem<Animal>(kind, x, y);
        scene->addChild(animal);
        return animal;
    }

    ValuableThing* makeGoods(int index, float x, float y) {
        ValuableThing* thing = itemtests::makeItem<ValuableThing>(index, x, y);
        scene->addChild(thing);
        return thing;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(AnimalTest, EveryKindTakesItsTableRowAndBuildsItsAnimations) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        Animal* animal = makeAnimal(c.kind, 500, 200);
        EXPECT_EQ(animal->index, c.kind);
        EXPECT_EQ(animal->value, c.value);
        EXPECT_EQ(animal->weight, c.weight);
        EXPECT_EQ(animal->category, c.category);
        EXPECT_FLOAT_EQ(animal->getSpeed(), c.speed);
        EXPECT_EQ(animal->getAnimalState(), ANIMAL_WALK);
        EXPECT_EQ(animal->getDirection(), Animal::DIRECTION_LEFT);
        EXPECT_GT(animal->getSpriteContentSize().width, 0.0f);
        for (std::size_t a = 0; a < c.frames.size(); ++a) {
            const engine::Animation* animation =
                engine::AnimationCache::getInstance()->getAnimation(c.name + std::to_string(a));
            ASSERT_NE(animation, nullptr) << a;
            EXPECT_EQ(animation->getFrames().size(), static_cast<std::size_t>(c.frames[a]));
            EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), kSecondsPerFrame);
        }
        // The name just past the last must be absent, for example kangaroo2 for a kind with two
        // animations, so an extra animation would be noticed.
        EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation(
                      c.name + std::to_string(c.frames.size())),
                  nullptr);
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(AnimalTest, AnimationsOfAKindAreBuiltOnce) {
    makeAnimal(6, 500, 200);
    engine::Animation* first = engine::AnimationCache::getInstance()->getAnimation("seal0");
    ASSERT_NE(first, nullptr);
    const std::size_t count = engine::AnimationCache::getInstance()->getAnimationCount();
    Animal* second = makeAnimal(6, 300, 200);
    // The same pointer and an unchanged count show that the second seal reused the cached
    // animation instead of replacing it.
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("seal0"), first);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimationCount(), count);
    EXPECT_TRUE(testsupport::showsFrame(second->getSprite(), "seal_0_0.png"));
}

TEST_F(AnimalTest, MissingFramesAreCountedAndLeftOutOfTheAnimations) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    auto* animations = engine::AnimationCache::getInstance();
    // Must happen before the first pig is made, since its animations are then cached. The walk
    // loses one of its eight frames and keeps seven.
    frames->removeSpriteFrameByName("pig_0_3.png");
    Animal* pig = makeAnimal(3, 500, 200);
    const engine::Animation* walk = animations->getAnimation("pig0");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getFrames().size(), 7u);
    for (const auto* frame : walk->getFrames()) {
        EXPECT_NE(frame->getSpriteFrame(), nullptr);
    }
    EXPECT_EQ(engine.missingResourceCount(), 1);
    // One second is longer than the shortened loop of 7 * 0.08 = 0.56 s, so playback passes the
    // gap and wraps around.
    engine.step(1.0f);
    EXPECT_EQ(pig->getAnimalState(), ANIMAL_WALK);

    // A kind with no frames at all stands empty and still walks.
    frames->removeSpriteFramesFromFile("res/map_goods_0.plist");
    Animal* kangaroo = makeAnimal(0, 500, 200);
    // With no frames left, no animation is stored at all, so changing state has nothing to run and
    // the sprite stays without actions.
    EXPECT_EQ(animations->getAnimation("kangaroo0"), nullptr);
    EXPECT_EQ(kangaroo->getSpriteContentSize(), engine::Size());
    EXPECT_EQ(kangaroo->getSprite()->getNumberOfRunningActions(), 0u);
    kangaroo->setAnimalState(ANIMAL_CAUGHT);
    EXPECT_EQ(kangaroo->getSprite()->getNumberOfRunningActions(), 0u);
    kangaroo->setAnimalState(ANIMAL_WALK);
    kangaroo->move(0.5f);
    // Movement does not depend on the animation: 500 - 120 * 0.5 = 440.
    EXPECT_FLOAT_EQ(kangaroo->getPositionX(), 440);
}

TEST_F(AnimalTest, WalkAnimationLoopsAndPausesWithTheAnimal) {
    // Eight walk frames of 0.08 s loop every 0.64 s.
    Animal* animal = makeAnimal(3, 500, 200);
    engine.step(0.2f);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "pig_0_2.png"));
    animal->setAnimalState(ANIMAL_WALK);
    // Elapsed time is now 0.3 s, and 0.3 / 0.08 = 3.75 gives frame 3. A restarted loop would be
    // only 0.1 s in and show frame 1.
    engine.step(0.1f);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "pig_0_3.png"))
        << "setting the same state restarted the loop";
    animal->pause();
    EXPECT_TRUE(animal->getSprite()->isPaused());
    // Had the pause not held, 0.6 s would have passed and frame 7 would be showing.
    engine.step(0.3f);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "pig_0_3.png"));
    animal->resume();
    EXPECT_FALSE(animal->getSprite()->isPaused());
    // Exactly one full loop, so the frame is the same as before the pause.
    engine.step(0.64f);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "pig_0_3.png"));
}

TEST_F(AnimalTest, CaughtAnimationTakesOverTheSprite) {
    Animal* animal = makeAnimal(0, 500, 200);
    animal->setAnimalState(ANIMAL_CAUGHT);
    // One action means the caught animation replaced the walk loop and does not run beside it.
    EXPECT_EQ(animal->getSprite()->getNumberOfRunningActions(), 1u);
    engine.step(0.1f);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "kangaroo_1_1.png"));
    // The three caught frames last 0.24 s, so after this step the state has outlived several
    // passes; unlike the play-once state, it does not fall back to walking.
    engine.step(1.0f);
    EXPECT_EQ(animal->getAnimalState(), ANIMAL_CAUGHT);
}

TEST_F(AnimalTest, PlayOnceReturnsToWalking) {
    // The seal cart's third animation has ten frames: 0.8 s.
    Animal* animal = makeAnimal(8, 500, 200);
    animal->setAnimalState(ANIMAL_PLAY_ONCE);
    engine.step(0.5f);
    EXPECT_EQ(animal->getAnimalState(), ANIMAL_PLAY_ONCE);
    EXPECT_TRUE(testsupport::showsFrame(animal->getSprite(), "seal_car_2_6.png"));
    // The total of 0.9 s passes the 0.8 s end, and the one action that remains is the walk loop.
    engine.step(0.4f);
    EXPECT_EQ(animal->getAnimalState(), ANIMAL_WALK);
    EXPECT_EQ(animal->getSprite()->getNumberOfRunningActions(), 1u);
}

struct WalkCase {
    const char* name;
    int kind;
    float startX;
    // Time steps handed to move one after another; the expectations apply after the last.
    std::vector<float> steps;
    float expectedX;
    int expectedDirection;
    // The picture faces left at scale 1 and is mirrored with -1 when the animal walks right.
    float expectedScaleX;
};

// A turn needs the step to go past the edge, and the position is then cut to the edge. A kangaroo
// at 10 would reach 10 - 120 * 0.1 = -2, so it stops at 0 and turns; a pig would reach 10 - 100 *
// 0.1 = 0 and keeps its direction. On the right, 20 s at speed 100 passes 1136, so the pig stops
// there and turns left. Starting beyond the right edge causes no turn while walking left.
const WalkCase kWalkCases[] = {
    {"walks left at its speed", 0, 500, {0.5f}, 440, Animal::DIRECTION_LEFT, 1},
    {"stops at exactly zero", 0, 10, {0.1f}, 0, Animal::DIRECTION_RIGHT, -1},
    {"walks right after the left turn", 0, 10, {0.1f, 0.1f}, 12, Animal::DIRECTION_RIGHT, -1},
    {"reaches zero without turning", 3, 10, {0.1f}, 0, Animal::DIRECTION_LEFT, 1},
    {"stops at exactly the width", 3, 0, {0.01f, 20.0f}, kWindowWidth, Animal::DIRECTION_LEFT, 1},
    {"walks left after the right turn",
     3,
     0,
     {0.01f, 20.0f, 0.5f},
     kWindowWidth - 50,
     Animal::DIRECTION_LEFT,
     1},
    {"starts off screen on the right",
     9,
     1068 * kWindowWidth / 1024,
     {0.1f},
     1068 * kWindowWidth / 1024 - 10,
     Animal::DIRECTION_LEFT,
     1},
    {"starts off screen on the left", 9, -50, {0.1f}, 0, Animal::DIRECTION_RIGHT, -1},
};

TEST_F(AnimalTest, WalksAndTurnsAtTheEdges) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        Animal* animal = makeAnimal(c.kind, c.startX, 321);
        for (float dt : c.steps) {
            animal->move(dt);
        }
        EXPECT_NEAR(animal->getPositionX(), c.expectedX, 1e-3f);
        EXPECT_FLOAT_EQ(animal->getPositionY(), 321);
        EXPECT_EQ(animal->getDirection(), c.expectedDirection);
        EXPECT_FLOAT_EQ(animal->getScaleX(), c.expectedScaleX);
    }
}

TEST_F(AnimalTest, OnlyAWalkingAnimalInPlayMoves) {
    Animal* caught = makeAnimal(0, 500, 200);
    caught->setAnimalState(ANIMAL_CAUGHT);
    Animal* playing = makeAnimal(2, 500, 200);
    playing->setAnimalState(ANIMAL_PLAY_ONCE);
    Animal* removed = makeAnimal(3, 500, 200);
    // The animal is still in the walking state, so this flag alone has to stop it.
    removed->removed = true;
    for (Animal* animal : {caught, playing, removed}) {
        // With their speeds of 120, 80 and 100, a full second would move them far enough to
        // notice.
        animal->move(1.0f);
        EXPECT_FLOAT_EQ(animal->getPositionX(), 500);
    }
}

struct CartCase {
    int kind;
    // The load's centre from the cart picture's lower left corner.
    float loadX;
    // Measured upwards from the bottom of the picture.
    float loadY;
};

// Load offsets of each family applied to the cart pictures of the resource pack.
const CartCase kCartCases[] = {
    {2, 0.29f * 132, 0.44f * 96},
    {5, 0.22f * 132, 0.35f * 72},
    {8, 0.25f * 136, 0.48f * 72},
    {11, 33, 33},
};

TEST_F(AnimalTest, CartLoadsSitAtTheFamilyOffsetBehindThePicture) {
    for (const CartCase& c : kCartCases) {
        SCOPED_TRACE(c.kind);
        Animal* cart = makeAnimal(c.kind, 500, 200);
        ValuableThing* diamond = makeGoods(141, 500, 200);
        cart->putOnCar(diamond);
        EXPECT_EQ(diamond->getParent(), cart);
        EXPECT_EQ(diamond->getTag(), Animal::CART_LOAD_TAG);
        // A negative order draws the load before the cart's own picture, so the cart covers part
        // of it.
        EXPECT_EQ(diamond->getLocalZOrder(), -1);
        const engine::Size size = cart->getSpriteContentSize();
        // Child positions count from the centre of the picture, so half the size is added to
        // compare with the corner-based table. For kind 2 the load is at 0.29 * 132 = 38.28 from
        // the left, which is 38.28 - 66 = -27.72 from the centre.
        EXPECT_NEAR(diamond->getPositionX() + size.width / 2, c.loadX, 1e-3f);
        EXPECT_NEAR(diamond->getPositionY() + size.height / 2, c.loadY, 1e-3f);
    }
}

TEST_F(AnimalTest, CartLoadsSeveralItemsAndLosesThemAllAtATurn) {
    // Starts close to the left edge, so that one second at speed 80 takes it past zero and makes
    // it turn.
    Animal* cart = makeAnimal(5, 20, 200);
    ValuableThing* diamond = makeGoods(141, 20, 200);
    ValuableThing* gem = makeGoods(152, 20, 200);
    ValuableThing* second = makeGoods(143, 20, 200);
    EXPECT_FALSE(cart->isFull());
    EXPECT_EQ(cart->getItemCatched(), nullptr);

    cart->putOnCar(diamond);
    cart->putOnCar(gem);
    cart->putOnCar(second);
    EXPECT_TRUE(cart->isFull());
    // Being full does not stop further loading, and the item reported is the one loaded last.
    EXPECT_EQ(cart->getItemCatched(), second);
    // The cart's own 10 plus what each load adds; the item with index 152 adds nothing.
    EXPECT_EQ(cart->value, 10 + 600 + 0 + 600);
    for (ItemCatch* load : {static_cast<ItemCatch*>(diamond), static_cast<ItemCatch*>(gem),
                            static_cast<ItemCatch*>(second)}) {
        // A load counts as removed from play in its own right, yet stays on display as a child of
        // the cart.
        EXPECT_TRUE(load->removed);
        EXPECT_TRUE(load->onMap);
        EXPECT_EQ(load->getParent(), cart);
    }

    // Keep one load alive past the turn to see that it left the cart.
    diamond->retain();
    // 20 - 80 * 1 falls below zero, so the cart turns, drops its loads and goes back to its own
    // value.
    cart->move(1.0f);
    EXPECT_EQ(cart->getDirection(), Animal::DIRECTION_RIGHT);
    EXPECT_EQ(cart->value, 10);
    EXPECT_FALSE(cart->isFull());
    EXPECT_EQ(cart->getItemCatched(), nullptr);
    EXPECT_EQ(cart->getChildByTag(Animal::CART_LOAD_TAG), nullptr);
    // The loads share one tag, so the child count shows that all three went and not just the first
    // one found.
    EXPECT_EQ(cart->getChildrenCount(), 1u);
    // This can be read only because of the retain above; leaving the cart may otherwise have freed
    // the item.
    EXPECT_EQ(diamond->getParent(), nullptr);
    diamond->release();

    // A new load after the turn is lost at the next one.
    ValuableThing* third = makeGoods(144, 600, 200);
    cart->putOnCar(third);
    EXPECT_EQ(cart->value, 610);
    // From 0, 80 * 20 = 1600 passes the right edge at 1136, so the turn there empties the cart as
    // the left one did.
    cart->move(20.0f);
    EXPECT_EQ(cart->getDirection(), Animal::DIRECTION_LEFT);
    EXPECT_EQ(cart->value, 10);
    EXPECT_FALSE(cart->isFull());
}

TEST_F(AnimalTest, AnItemWithoutAParentIsLoadedButNotMarkedRemoved) {
    Animal* cart = makeAnimal(2, 500, 200);
    // Made directly and not through makeGoods, which would add it to the scene and so give it a
    // parent.
    ValuableThing* loose = ValuableThing::create();
    loose->setIndex(142);
    cart->putOnCar(loose);
    EXPECT_FALSE(loose->removed);
    EXPECT_EQ(loose->getParent(), cart);
    // The value is still counted: 10 of the cart plus 600 of the load.
    EXPECT_EQ(cart->value, 610);
}

TEST_F(AnimalTest, ACartTurningLowAndHighUpdatesItsVerticalFlagOnly) {
    // The pig cart is 72 high: below 144 a downward flag turns up, and above 640 * 2 / 3 - 72
    // an upward one turns down.
    Animal* cart = makeAnimal(5, 10, 100);
    // The flag is updated only as part of a turn at a side edge, so the step has to pass zero: 10
    // - 80 = -70. The height of 100 is below 144, which gives -1, the upward value.
    cart->move(1.0f);
    EXPECT_EQ(cart->getVerticalDirection(), -1);
    EXPECT_FLOAT_EQ(cart->getPositionY(), 100);
    cart->setPositionY(400);
    // This step passes the right edge. The upper limit is 640 * 2 / 3 - 72, about 354.7, and 400
    // lies above it, so the flag becomes 1 while the height itself stays as set.
    cart->move(20.0f);
    EXPECT_EQ(cart->getVerticalDirection(), 1);
    EXPECT_FLOAT_EQ(cart->getPositionY(), 400);
}

} // namespace
