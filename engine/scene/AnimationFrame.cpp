/*
 * Ties a sprite frame's lifetime to the animation step that shows it: the constructor retains it
 * and the destructor releases it once. The constructor dereferences the pointer unchecked, so
 * create() must turn null away first.
 */
#include "engine/scene/AnimationFrame.h"

#include <new>

#include "engine/scene/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    if (spriteFrame == nullptr) {
        return nullptr;
    }
    auto* frame = new (std::nothrow) AnimationFrame(spriteFrame, delayUnits);
    if (frame != nullptr) {
        frame->autorelease();
    }
    return frame;
}

AnimationFrame::AnimationFrame(SpriteFrame* spriteFrame, float delayUnits)
    : _spriteFrame(spriteFrame), _delayUnits(delayUnits) {
    _spriteFrame->retain();
}

AnimationFrame::~AnimationFrame() {
    _spriteFrame->release();
}

} // namespace engine
