/*
 * Follows one name through the animation cache: missing, added, replaced and removed. Reference
 * counts show that replacing an animation makes the cache let go of the old one.
 */
#include <gtest/gtest.h>

#include "engine/cache/AnimationCache.h"
#include "engine/scene/Animation.h"
#include "support/EngineTest.h"

using engine::Animation;
using engine::AnimationCache;

namespace {
class AnimationCacheTest : public testsupport::EngineTest {};
} // namespace

TEST_F(AnimationCacheTest, AddReplacesGetMissingIsNullRemoveForgets) {
    AnimationCache* cache = AnimationCache::getInstance();
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    Animation* first = Animation::create();
    Animation* second = Animation::create();
    first->retain();
    cache->addAnimation(first, "walk");
    EXPECT_EQ(cache->getAnimation("walk"), first);
    cache->addAnimation(second, "walk");
    EXPECT_EQ(cache->getAnimation("walk"), second);
    EXPECT_EQ(cache->getAnimationCount(), 1u);
    // After this step the only reference left on the first animation is the one retained above, so
    // the count is exactly 1.
    engine.stepFrames(1);
    // The replaced animation lives on for whoever still holds it.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    cache->removeAnimation("walk");
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    EXPECT_EQ(cache->getAnimationCount(), 0u);
    first->release();
}
