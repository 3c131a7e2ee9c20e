/*
 * Turns the progress of an interval action into sprite frames, using start fractions worked out
 * once from the animation's delay units. startWithTarget claims the sprite under the current run
 * number and may keep its present frame. update then shows the frames whose time has come, and
 * stop puts the kept frame back and gives up the claim. Both first compare claim numbers, so once
 * another Animate has claimed the sprite, this one no longer touches it.
 */
#include "engine/action/Animate.h"

#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new (std::nothrow) Animate();
    return autoreleaseIfInitialised(action, action && action->initWithAnimation(animation));
}

Animate::~Animate() {
    if (_originalFrame != nullptr) {
        _originalFrame->release();
    }
    if (_animation != nullptr) {
        _animation->release();
    }
}

bool Animate::initWithAnimation(Animation* animation) {
    if (animation == nullptr) {
        return false;
    }
    const float loops = static_cast<float>(animation->getLoops());
    // The duration covers all loops: a pass of 0.5 s played 3 times lasts 1.5 s.
    ActionInterval::initWithDuration(animation->getDuration() * loops);
    animation->retain();
    _animation = animation;
    const float totalUnits = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Stored before the frame's own delay is added, so it marks where the frame begins: units
        // 1, 2, 1 give 0, 0.25, 0.75.
        _splitTimes.push_back(totalUnits > 0.0f ? accumulated / totalUnits : 0.0f);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const {
    return create(_animation->clone());
}

Animate* Animate::reverse() const {
    Animation* backwards = Animation::create();
    if (backwards == nullptr) {
        return nullptr;
    }
    const auto& frames = _animation->getFrames();
    // i stays one above the index, since an unsigned counter cannot drop below 0 to end the loop.
    for (std::size_t i = frames.size(); i > 0; --i) {
        backwards->addSpriteFrame(frames.at(i - 1)->getSpriteFrame());
    }
    backwards->setDelayPerUnit(_animation->getDelayPerUnit());
    backwards->setLoops(_animation->getLoops());
    backwards->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _nextFrame = 0;
    _currentFrame = -1;
    _executedLoops = 0;
    // A restart drops the frame kept by the previous start, or its reference would leak.
    if (_originalFrame != nullptr) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    if (_sprite == nullptr) {
        log("Animate: the target is not a sprite");
        return;
    }
    // Restarts by a repeat or a sequence keep the claim. Otherwise the sprite is claimed when
    // it is free, or held by this run or an older one: a part of an older run (the reverse in
    // its sequence, its next round) never takes the sprite from a newer Animate.
    const uint64_t run = ActionManager::currentRunNumber();
    const bool owned = _claimedSprite == _sprite && ownsSprite();
    // For example, a part of run 3 restarting on a sprite held by run 5 makes no claim, and its
    // updates then do nothing.
    if (!owned && (!_sprite->isFrameAnimationClaimed() || _sprite->getFrameAnimationRun() <= run)) {
        _claim = _sprite->claimFrameAnimation(run);
        // Remembered with the number, so that an equal claim number on another sprite is not taken
        // for this one's.
        _claimedSprite = _sprite;
    }
    if (_animation->getRestoreOriginalFrame()) {
        _originalFrame = _sprite->getSpriteFrame();
        if (_originalFrame != nullptr) {
            _originalFrame->retain();
        }
    }
}

bool Animate::ownsSprite() const {
    return _sprite != nullptr && _sprite->getFrameAnimationClaim() == _claim;
}

void Animate::stop() {
    // This must come before the base stop, which detaches the target. An Animate that has lost the
    // sprite skips it, so it cannot overwrite the newer one's frame.
    if (_target != nullptr && ownsSprite()) {
        if (_originalFrame != nullptr) {
            _sprite->setSpriteFrame(_originalFrame);
        }
        _sprite->releaseFrameAnimation(_claim);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (_target == nullptr || !ownsSprite()) {
        return;
    }
    // Progress becomes a position within one pass: with 2 loops, 0.75 gives 1.5, so loop 1 begins
    // again from frame 0 at fraction 0.5. A progress of 1 is left alone, as fmod would turn it
    // into 0 and the last frames would not be shown.
    if (t < 1.0f) {
        t *= static_cast<float>(_animation->getLoops());
        const auto loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = _animation->getFrames();
    const int count = static_cast<int>(frames.size());
    // Goes on from the frame after the last one shown, so a long step runs through several and
    // ends on the latest begun: with starts 0, 0.25, 0.75 and t 0.5, it stops before the third.
    for (int i = _nextFrame; i < count; ++i) {
        if (_splitTimes[static_cast<std::size_t>(i)] > t) {
            break;
        }
        _sprite->setSpriteFrame(frames.at(static_cast<std::size_t>(i))->getSpriteFrame());
        _currentFrame = i;
        _nextFrame = i + 1;
    }
}

} // namespace engine
