/*
 * Sizes the node to the Director's window; the centred anchor set here does not shift its
 * position.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
