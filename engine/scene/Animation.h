#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/AnimationFrame.h"

// A frame animation: the frames in order (each holding its sprite frame), the time one delay
// unit lasts, how many times it plays, and whether the sprite returns to the frame it showed
// before once the animation is over. An Animate action plays it on a sprite.
namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* create();
    // Null frames (missing from the cache) are skipped.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole image of a file, through the texture cache; a missing image adds nothing.
    void addSpriteFrameWithFile(const std::string& filename);
    const Vector<AnimationFrame*>& getFrames() const { return _frames; }

    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One pass through the frames.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    Animation* clone() const;

private:
    Animation() = default;

    Vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0.0f;
    float _totalDelayUnits = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
