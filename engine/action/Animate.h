// Animate: plays a frame animation on a sprite. Its duration is one pass times the animation's
// loops; each step shows the frame whose share of the pass has begun, taken from the
// animation (whose frames come from the sprite-frame cache). It holds a counted reference to
// its animation, so replacing the cached entry of that name while this runs is safe.
// Starting an Animate on a sprite takes the sprite over: an older Animate still running on it
// stops changing its frame. Stopping gives the sprite up, so Animates that take turns in a
// repeated sequence (an animation and its reverse) each play on every round. When the animation
// asks for it, stopping (at the end of each pass, or early) puts back the frame the sprite showed
// when the Animate started. Reverse plays the frames backwards. A target that is not a sprite is
// left alone.
#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // nullptr for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

private:
    bool ownsSprite() const;

    Animation* _animation = nullptr;
    // The start of each frame as a fraction of one pass.
    std::vector<float> _splitTimes;
    Sprite* _sprite = nullptr;
    const Sprite* _claimedSprite = nullptr;
    unsigned int _claim = 0;
    SpriteFrame* _originalFrame = nullptr;
    int _nextFrame = 0;
    int _currentFrame = -1;
    unsigned int _executedLoops = 0;
};

} // namespace engine
