/*
 * Drives a catchable animal from a table of kinds: setIndex copies the kind's numbers, prepares
 * its animations in the shared cache and starts the walk. From then on move shifts the animal each
 * frame and turns it at the window edges, while setAnimalState swaps the animation running on the
 * sprite. Carts also gather loads through putOnCar, which adds each load's value, and a turn takes
 * the loads and their value away again. The inherited index selects the table row, so methods that
 * read the table check it first.
 */
#include "game/gameplay/Animal.h"

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

// A kind is its row number, and kind / 3 is its family, so the order of rows must match
// kCartLoadOffsets. The columns follow AnimalKind: name, speed, value, weight, category, frame
// counts. The third count is above zero only for carts.
const AnimalKind animalKinds[kAnimalKindCount] = {
    {"kangaroo", 120, 10, 40, ITEM_ANIMAL, {9, 3, 0}},
    {"kangaroo_dimon", 100, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 3, 0}},
    {"kangaroo_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 3, 7}},
    {"pig", 100, 10, 40, ITEM_ANIMAL, {8, 3, 0}},
    {"pig_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 3, 0}},
    {"pig_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 3, 2}},
    {"seal", 100, 10, 40, ITEM_ANIMAL, {6, 2, 0}},
    {"seal_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {6, 2, 0}},
    {"seal_car", 80, 10, 60, ITEM_ANIMAL_CART, {6, 2, 10}},
    {"cat", 100, 10, 40, ITEM_ANIMAL, {9, 2, 0}},
    {"cat_dimon", 90, 610, 40, ITEM_ANIMAL_DIAMOND, {8, 2, 0}},
    {"cat_car", 80, 10, 60, ITEM_ANIMAL_CART, {8, 2, 2}},
};

namespace {

// A walk of 9 frames therefore takes 0.72 seconds per loop.
constexpr float kSecondsPerFrame = 0.08f;
constexpr int kFamilyCount = kAnimalKindCount / kAnimalKindsPerFamily;

// Where a cart carries its load, as fractions of the animal picture, per family.
constexpr engine::Vec2 kCartLoadOffsets[kFamilyCount] = {
    {0.29f, 0.44f},
    {0.22f, 0.35f},
    {0.25f, 0.48f},
    {0.2444444f, 0.3666667f},
};

// A cart heading down turns up below twice its height, and one heading up turns down above
// two thirds of the window.
constexpr float kLowTurnHeights = 2.0f;
constexpr float kHighTurnFraction = 2.0f / 3.0f;

bool isKnownKind(int kind) {
    return kind >= 0 && kind < kAnimalKindCount;
}

} // namespace

// The animations must be loaded before the state is set, because setAnimalState only looks them up
// in the cache.
void Animal::setIndex(int kind) {
    ItemCatch::setIndex(kind);
    if (!isKnownKind(kind)) {
        engine::log("Animal: kind %d is outside the animal tables", kind);
        return;
    }
    const AnimalKind& table = animalKinds[kind];
    value = table.value;
    weight = table.weight;
    category = table.category;
    speed = static_cast<float>(table.speed);
    loadAnimations();
    setAnimalState(ANIMAL_WALK);
}

// Kind 3 with animation 0 gives "pig0". The table is read without a check here, so callers must
// have tested index.
std::string Animal::animationName(int animation) const {
    return std::string(animalKinds[index].name) + std::to_string(animation);
}

void Animal::loadAnimations() {
    if (!isKnownKind(index)) {
        return;
    }
    const AnimalKind& table = animalKinds[index];
    const std::string stem = table.name;
    // Set before the cache test, since each animal needs its own first picture even when the
    // animations already exist.
    sprite->setSpriteFrame(stem + "_0_0.png");
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The walk animation stands for the whole set: once it is cached, the other states are not
    // built again.
    if (cache->getAnimation(animationName(ANIMAL_WALK)) != nullptr) {
        return;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int a = 0; a < kAnimalMaxAnimations; ++a) {
        engine::Vector<engine::SpriteFrame*> found;
        for (int f = 0; f < table.frameCounts[a]; ++f) {
            const std::string name =
                stem + "_" + std::to_string(a) + "_" + std::to_string(f) + ".png";
            // A missing frame is counted by the cache and left out of the animation.
            if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) {
                found.pushBack(frame);
            }
        }
        // Reached for a state with a frame count of 0, or when none of its frames was found;
        // nothing is cached for it.
        if (found.empty()) {
            continue;
        }
        engine::Animation* animation =
            engine::Animation::createWithSpriteFrames(found, kSecondsPerFrame);
        if (animation != nullptr) {
            cache->addAnimation(animation, animationName(a));
        }
    }
}

void Animal::setAnimalState(AnimalState newState) {
    // The state starts as kNoState, which differs from all three real states, so the first request
    // to walk is not taken for a repeat.
    if (state == newState) {
        return;
    }
    state = newState;
    // Ends the previous loop, and also a play-once sequence whose callback would otherwise switch
    // the animal back to walking later.
    sprite->stopAllActions();
    if (!isKnownKind(index)) {
        return;
    }
    engine::Animation* animation =
        engine::AnimationCache::getInstance()->getAnimation(animationName(newState));
    engine::Animate* animate = engine::Animate::create(animation);
    // The new state stays in force although nothing runs, and no end callback will follow.
    if (animate == nullptr) {
        return;
    }
    if (newState == ANIMAL_PLAY_ONCE) {
        sprite->runAction(engine::Sequence::create(
            animate, engine::CallFunc::create([this] { actionEndCallback(); }), nullptr));
    } else {
        sprite->runAction(engine::RepeatForever::create(animate));
    }
}

void Animal::actionEndCallback() {
    setAnimalState(ANIMAL_WALK);
}

// The edge tests are strict and the position is set back to the edge, so a turned animal moves
// inward next time. At x = 3 with speed 100 and dt 0.05, x becomes -2, the animal turns right, and
// x is set to 0.
void Animal::move(float dt) {
    if (state != ANIMAL_WALK || removed) {
        return;
    }
    const float width = engine::Director::getInstance()->getWinSize().width;
    float x = getPositionX();
    if (direction == DIRECTION_LEFT) {
        x -= speed * dt;
        if (x < 0.0f) {
            direction = DIRECTION_RIGHT;
            // Scale 1 goes with walking left, and -1 mirrors the picture for walking right.
            setScaleX(-1.0f);
            changeLocationY();
            x = 0.0f;
        }
    } else if (direction == DIRECTION_RIGHT) {
        x += speed * dt;
        if (x > width) {
            direction = DIRECTION_LEFT;
            setScaleX(1.0f);
            changeLocationY();
            x = width;
        }
    }
    setPositionX(x);
}

void Animal::changeLocationY() {
    if (category != ITEM_ANIMAL_CART) {
        return;
    }
    const float height = getSpriteContentSize().height;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    if (verticalDirection == 1) {
        if (getPositionY() < kLowTurnHeights * height) {
            verticalDirection = -1;
        }
    } else if (getPositionY() + height > kHighTurnFraction * windowHeight) {
        verticalDirection = 1;
    }
    // Each pass removes one load, so the loop ends when no child with the tag is left.
    while (engine::Node* load = getChildByTag(CART_LOAD_TAG)) {
        if (auto* item = dynamic_cast<ItemCatch*>(load)) {
            // The value is read before the removal, which may destroy the load.
            value -= item->value;
        }
        removeChild(load, true);
    }
    // This is a bare pointer to the latest load, now gone from the cart.
    itemCatched = nullptr;
}

// One load is enough. putOnCar does not ask, so a caller that wants a single load must test this
// first.
bool Animal::isFull() const {
    return getChildByTag(CART_LOAD_TAG) != nullptr;
}

void Animal::putOnCar(ItemCatch* item) {
    if (item == nullptr || !isKnownKind(index)) {
        return;
    }
    // The extra reference keeps the item alive between leaving its old parent and joining the
    // cart; it is given back after addChild.
    item->retain();
    if (item->getParent() != nullptr) {
        item->removeFromParent();
        item->removed = true;
    }
    const engine::Size size = getSpriteContentSize();
    // Kind 5 is in family 1. With a 100 by 80 picture its load goes to 22 - 50 = -28 and 28 - 40 =
    // -12, measured from the picture's centre.
    const engine::Vec2& offset = kCartLoadOffsets[index / kAnimalKindsPerFamily];
    item->setPosition(size.width * offset.x - size.width / 2.0f,
                      size.height * offset.y - size.height / 2.0f);
    addChild(item, -1, CART_LOAD_TAG);
    item->release();
    itemCatched = item;
    value += item->value;
}

// The frame animation runs on the sprite, so the sprite is held along with the item.
void Animal::pause() {
    ItemCatch::pause();
    sprite->pause();
}

void Animal::resume() {
    ItemCatch::resume();
    sprite->resume();
}
