/*
 * Plays the explosion animation once and tests items against the blast. Init shows the first frame
 * and runs the cached animation followed by a callback that marks the bomb finished. Separately,
 * checkCollision builds whole-number boxes for the item and the blast from their positions and
 * picture sizes and reports whether they overlap; it changes nothing, so it can be asked for many
 * items.
 */
#include "game/gameplay/Bomb.h"

#include <string>

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/gameplay/ItemCatch.h"

namespace {

constexpr const char* FIRST_FRAME = "bomb_0.png";
// The blast box is this share of the explosion picture, and reaches this many twentieths of
// its own size left of and below the bomb (the rest lies right of and above it).
constexpr double BLAST_SHARE = 0.7;
constexpr int BLAST_OFFSET_TWENTIETHS = 7;
constexpr int TWENTIETHS = 20;

// The first bomb builds the animation and later ones reuse it. Its 12 frames of 0.05 seconds last
// 0.6 seconds.
engine::Animation* bombAnimation() {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    if (engine::Animation* cached = cache->getAnimation(Bomb::ANIMATION_NAME)) {
        return cached;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::Vector<engine::SpriteFrame*> sequence;
    for (int frame = 0; frame < Bomb::FRAME_COUNT; ++frame) {
        sequence.pushBack(frames->getSpriteFrameByName(std::string(Bomb::ANIMATION_NAME) + "_" +
                                                       std::to_string(frame) + ".png"));
    }
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(sequence, Bomb::SECONDS_PER_FRAME);
    if (animation != nullptr) {
        cache->addAnimation(animation, Bomb::ANIMATION_NAME);
    }
    return animation;
}

// Cuts to a whole number: a side of 165 gives 115.5, hence 115.
int blastSide(float pictureSide) {
    return static_cast<int>(BLAST_SHARE * static_cast<double>(pictureSide));
}

// Multiplying before dividing keeps precision: for size 115, 7 * 115 / 20 = 40, while 115 / 20 * 7
// would give 35. With centre 300 the blast runs from 260 to 375, 40 to one side and 75 to the
// other.
int blastStart(float centre, int blastSize) {
    return static_cast<int>(centre -
                            static_cast<float>(BLAST_OFFSET_TWENTIETHS * blastSize / TWENTIETHS));
}

} // namespace

bool Bomb::init() {
    if (!Node::init()) {
        return false;
    }
    sprite = engine::Sprite::createWithSpriteFrameName(FIRST_FRAME);
    if (sprite == nullptr) {
        return false;
    }
    addChild(sprite);
    engine::Animate* animate = engine::Animate::create(bombAnimation());
    engine::CallFunc* finish = engine::CallFunc::create([this] { bombFinishCallback(); });
    // Without an animation the callback still runs, so the bomb finishes instead of staying on the
    // field.
    if (animate == nullptr) {
        sprite->runAction(finish);
    } else {
        sprite->runAction(engine::Sequence::create(animate, finish, nullptr));
    }
    return true;
}

// The item must not be null, and init must have succeeded, since both pictures are measured.
bool Bomb::checkCollision(const ItemCatch* item) const {
    const engine::Size itemSize = item->getSpriteContentSize();
    const int itemWidth = static_cast<int>(itemSize.width);
    const int itemHeight = static_cast<int>(itemSize.height);
    // The item's position is its centre. Half of an odd size is cut down: 45 / 2 = 22.
    const int itemLeft = static_cast<int>(item->getPositionX() - static_cast<float>(itemWidth / 2));
    const int itemBottom =
        static_cast<int>(item->getPositionY() - static_cast<float>(itemHeight / 2));

    const engine::Size pictureSize = sprite->getContentSize();
    const int blastWidth = blastSide(pictureSize.width);
    const int blastHeight = blastSide(pictureSize.height);
    const int blastLeft = blastStart(getPositionX(), blastWidth);
    const int blastBottom = blastStart(getPositionY(), blastHeight);

    // The boxes must overlap on both axes. The comparisons are strict, so boxes that only share an
    // edge do not collide.
    return blastLeft + blastWidth > itemLeft && itemLeft + itemWidth > blastLeft &&
           blastBottom + blastHeight > itemBottom && itemBottom + itemHeight > blastBottom;
}
