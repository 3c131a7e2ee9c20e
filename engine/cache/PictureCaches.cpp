/*
 * Deletes the three cache singletons; a later getInstance() on one of them creates it afresh and
 * empty.
 */
#include "engine/cache/PictureCaches.h"

#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

namespace engine {

void destroyPictureCaches() {
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
}

} // namespace engine
