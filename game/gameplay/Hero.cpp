/*
 * Runs one mood at a time on a single sprite, driven by a table that gives each mood its frames,
 * timing, playback and sound. setHeroIndex() has to come first, since it fills the animation cache
 * from which setHeroState() later fetches a mood by name. Each change of mood stops the old action
 * and returns to the rest frame before the new action starts. Laughing and anger end by themselves
 * through a callback that sets the blink, while the other moods last until the next change.
 */
#include "game/gameplay/Hero.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"

namespace {

// How a mood's animation runs on the sprite.
enum class Playback {
    BACK_AND_FORTH, // forward then backward, forever
    THREE_TIMES,    // three passes, then back to blinking
    BLINK,          // one pass restoring the frame, a pause, forever
};

// With no sound, soundRepeats must be 0, since the repeat count is the only thing that keeps a
// null name from reaching playSoundEffect().
struct Mood {
    const char* name;
    int frames;
    float delay;
    Playback playback;
    const char* sound;
    int soundRepeats;
};

// Indexed by HERO_STATE; loadAnimation builds them in this order, so the last one's first
// frame (the blink's) is the rest frame.
constexpr std::array<Mood, Hero::HERO_STATE_COUNT> MOODS = {{
    {"normal", 6, 0.08f, Playback::BACK_AND_FORTH, nullptr, 0},
    {"laugh", 2, 0.12f, Playback::THREE_TIMES, "sounds/da_xiao.wav", 1},
    {"strenous", 6, 0.12f, Playback::BACK_AND_FORTH, "sounds/drop_hook.wav", 2},
    {"angery", 5, 0.08f, Playback::THREE_TIMES, "sounds/nao_huo.wav", 1},
    {"blink", 2, 0.08f, Playback::BLINK, nullptr, 0},
}};

constexpr unsigned int FIT_REPEATS = 3;
constexpr float BLINK_PAUSE_SECONDS = 2.0f;
// The miner's frames are "<mood>_<index>_<frame>.png"; every miner uses index 0.
constexpr int FRAME_SET = 0;

// Mood "laugh" and frame 1 give "laugh_0_1.png". Names that do not fit the buffer would be cut
// short; the longest in the table takes 16 characters.
std::string moodFrameName(const char* mood, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d_%d.png", mood, FRAME_SET, frame);
    return name;
}

} // namespace

Hero::~Hero() {
    // The sprite's actions call back into this miner.
    if (sprite != nullptr) {
        sprite->stopAllActions();
    }
    // Passing null gives back the reference held on the current rest frame.
    setRestFrame(nullptr);
}

bool Hero::init() {
    if (!Node::init()) {
        return false;
    }
    // The sprite starts without a picture; setHeroIndex() gives it the first one.
    sprite = engine::Sprite::create();
    if (sprite == nullptr) {
        return false;
    }
    addChild(sprite);
    return true;
}

void Hero::setHeroIndex(int /*index*/) {
    loadAnimation();
    if (sprite != nullptr && restFrame != nullptr) {
        sprite->setSpriteFrame(restFrame);
    }
    setHeroState(HERO_BLINK);
}

void Hero::loadAnimation() {
    auto* frameCache = engine::SpriteFrameCache::getInstance();
    auto* animationCache = engine::AnimationCache::getInstance();
    for (const Mood& mood : MOODS) {
        engine::Vector<engine::SpriteFrame*> frames;
        for (int i = 0; i < mood.frames; ++i) {
            engine::SpriteFrame* frame =
                frameCache->getSpriteFrameByName(moodFrameName(mood.name, i));
            if (i == 0) {
                // Called for a missing frame too, so if the blink's first frame is not found there
                // is no rest frame, and the sprite then keeps whatever it last showed.
                setRestFrame(frame);
            }
            // A missing frame is counted by the cache and left out of the animation.
            if (frame != nullptr) {
                frames.pushBack(frame);
            }
        }
        if (frames.empty()) {
            // Without any frame, an entry left from an earlier load is removed, so that
            // setHeroState() does not play outdated pictures.
            animationCache->removeAnimation(mood.name);
            continue;
        }
        engine::Animation* animation =
            engine::Animation::createWithSpriteFrames(frames, mood.delay);
        if (animation != nullptr) {
            animationCache->addAnimation(animation, mood.name);
        }
    }
}

void Hero::setHeroState(HERO_STATE state) {
    if (sprite == nullptr || state == heroState) {
        return;
    }
    // The mood counts as set from here on, even if its animation turns out to be missing. In that
    // case the miner stands in the rest frame and the sound is skipped as well.
    heroState = state;
    sprite->stopAllActions();
    // Stopping an action leaves the sprite on whichever frame it had reached, so the rest frame is
    // put back by hand.
    if (restFrame != nullptr) {
        sprite->setSpriteFrame(restFrame);
    }
    // Keeps the table index within 0 to 4; a value outside it leaves the miner still.
    if (state < HERO_NORMAL || state > HERO_BLINK) {
        return;
    }
    const Mood& mood = MOODS[static_cast<std::size_t>(state)];
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(mood.name);
    if (animation == nullptr) {
        return;
    }

    engine::Action* action = nullptr;
    switch (mood.playback) {
    case Playback::BACK_AND_FORTH: {
        engine::Animate* forward = engine::Animate::create(animation);
        // Six frames run 0 to 5 and then 5 to 0, so the loop closes without a jump. At 0.08
        // seconds a frame the normal mood takes 0.96 seconds for a round.
        engine::Animate* backward = forward != nullptr ? forward->reverse() : nullptr;
        if (backward != nullptr) {
            action =
                engine::RepeatForever::create(engine::Sequence::create(forward, backward, nullptr));
        }
        break;
    }
    case Playback::THREE_TIMES: {
        engine::Animate* pass = engine::Animate::create(animation);
        if (pass != nullptr) {
            action = engine::Sequence::create(
                engine::Repeat::create(pass, FIT_REPEATS),
                engine::CallFunc::create([this] { actionEndCallback(); }), nullptr);
        }
        break;
    }
    case Playback::BLINK: {
        // A copy, so that the cached animation stays as it was built.
        engine::Animation* blink = animation->clone();
        if (blink != nullptr) {
            // Restoring puts the sprite back on the frame it had before the pass, so the eyes do
            // not stay on the last blink frame during the two-second pause.
            blink->setRestoreOriginalFrame(true);
        }
        engine::Animate* pass = engine::Animate::create(blink);
        if (pass != nullptr) {
            action = engine::RepeatForever::create(engine::Sequence::create(
                pass, engine::DelayTime::create(BLINK_PAUSE_SECONDS), nullptr));
        }
        break;
    }
    }
    if (action != nullptr) {
        sprite->runAction(action);
    }

    // The repeats are requested one straight after another without waiting, so straining asks for
    // its sound twice at the same moment.
    for (int i = 0; i < mood.soundRepeats; ++i) {
        GameData::getInstance()->playSoundEffect(mood.sound);
    }
}

// Runs as the last step of the sequence it ends. The mood is still laughing or angry at that
// point, so setHeroState() does not take the blink for a repeat.
void Hero::actionEndCallback() {
    setHeroState(HERO_BLINK);
}

void Hero::pause() {
    // The mood actions run on the sprite and not on this node, so the sprite is paused as well.
    if (sprite != nullptr) {
        sprite->pause();
    }
    Node::pause();
}

void Hero::resume() {
    if (sprite != nullptr) {
        sprite->resume();
    }
    Node::resume();
}

// The new frame is retained before the old one is released, so passing the frame already held
// cannot free it in between.
void Hero::setRestFrame(engine::SpriteFrame* frame) {
    if (frame != nullptr) {
        frame->retain();
    }
    if (restFrame != nullptr) {
        restFrame->release();
    }
    restFrame = frame;
}
