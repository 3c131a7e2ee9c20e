// showsFrame: whether a node is a sprite that shows the cached sprite frame of that name; false
// for any other node, a null node or a name the cache does not know.
#pragma once

#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

inline bool showsFrame(const engine::Node* node, const char* frameName) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return sprite != nullptr && frame != nullptr && sprite->isFrameDisplayed(frame);
}

} // namespace testsupport
