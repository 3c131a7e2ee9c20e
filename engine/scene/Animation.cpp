/*
 * Builds the ordered steps that a sprite animation plays. Each sprite frame goes through
 * addSpriteFrame(), which wraps it in a step worth one delay unit and adds that unit to a running
 * total, so the total has to change together with the frame list. Seconds come in only when the
 * duration multiplies that total by the delay per unit.
 */
#include "engine/scene/Animation.h"

#include <new>

#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {
constexpr float ONE_UNIT = 1.0f;
} // namespace

Animation* Animation::create() {
    auto* animation = new (std::nothrow) Animation();
    if (animation != nullptr) {
        animation->autorelease();
    }
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    if (animation == nullptr) {
        return nullptr;
    }
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null sprite frame yields no step, so neither list nor total changes. Three valid frames at
    // 0.1 s per unit give 3 units and a 0.3 s pass.
    AnimationFrame* step = AnimationFrame::create(frame, ONE_UNIT);
    if (step != nullptr) {
        _frames.pushBack(step);
        _totalDelayUnits += step->getDelayUnits();
    }
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    addSpriteFrame(SpriteFrame::create(filename));
}

Animation* Animation::clone() const {
    Animation* copy = create();
    if (copy == nullptr) {
        return nullptr;
    }
    for (AnimationFrame* frame : _frames) {
        // The copy shares the step objects. Pushing them directly bypasses the running total,
        // which is therefore copied below.
        copy->_frames.pushBack(frame);
    }
    copy->_totalDelayUnits = _totalDelayUnits;
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

} // namespace engine
