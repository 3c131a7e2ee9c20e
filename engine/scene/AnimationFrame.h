#pragma once

#include "engine/base/Ref.h"

// One step of a frame animation: the sprite frame shown (a counted reference) and how many
// delay units it stays on screen.
namespace engine {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    // nullptr for a null frame.
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    float getDelayUnits() const { return _delayUnits; }

private:
    AnimationFrame(SpriteFrame* spriteFrame, float delayUnits);

    SpriteFrame* _spriteFrame = nullptr;
    float _delayUnits = 1.0f;
};

} // namespace engine
