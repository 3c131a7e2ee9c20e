/*
 * Assembles animations from numbered sprite frames that must already be in the sprite-frame cache,
 * and shares complete ones through the animation cache. A lookup there comes first, so frames are
 * gathered just for names not yet cached. Deleting the manager leaves the cached animations alone,
 * and the next getInstance() makes a new manager.
 */
#include "game/ui/ZkAnimationManager.h"

#include <new>

#include "engine/base/Vector.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

namespace {

constexpr const char* FRAME_NAME_TAIL = ".png";
constexpr unsigned int PLAY_ONCE = 1;

ZkAnimationManager* instance = nullptr;

} // namespace

ZkAnimationManager* ZkAnimationManager::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) ZkAnimationManager();
    }
    return instance;
}

void ZkAnimationManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

engine::Animation* ZkAnimationManager::getAnimationByName(const std::string& baseName, int count,
                                                          float delayPerFrame) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    if (engine::Animation* cached = cache->getAnimation(baseName)) {
        return cached;
    }
    engine::SpriteFrameCache* frameCache = engine::SpriteFrameCache::getInstance();
    engine::Vector<engine::SpriteFrame*> frames;
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        engine::SpriteFrame* frame =
            frameCache->getSpriteFrameByName(baseName + "_" + std::to_string(i) + FRAME_NAME_TAIL);
        if (frame) {
            frames.pushBack(frame);
        } else {
            // A missing frame is skipped without a gap, so two frames found out of three at 0.1 s
            // each play for 0.2 s.
            complete = false;
        }
    }
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(frames, delayPerFrame, PLAY_ONCE);
    // Caching a partial animation would make the lookup at the top return it for good, even after
    // the missing frames were loaded.
    if (animation && complete) {
        cache->addAnimation(animation, baseName);
    }
    return animation;
}
