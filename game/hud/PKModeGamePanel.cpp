/*
 * Plays the opening of a contest run: a banner drops and pops, then a word falls onto it and
 * bounces to rest. init() makes both sprites and reset() puts them at their start. getAction()
 * starts their animations itself and returns a separate action that fades the panel in and lasts
 * for the whole show, so the caller should run it at once to keep them in step.
 */
#include "game/hud/PKModeGamePanel.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr float WORD_START_SCALE = 0.75f;
constexpr float WORD_END_SCALE = 0.85f;
constexpr float BANNER_SCALE = 1.0f;

// The banner drops to its resting place at once, then pops.
constexpr float POP_FACTOR = 2.0f;
constexpr float POP_UP_SECONDS = 0.1f;
constexpr float POP_DOWN_SECONDS = 0.2f;

// The word falls in after the pop and bounces into place; heights are in word heights.
constexpr float WORD_DELAY_SECONDS = 0.3f;
constexpr float WORD_FALL_SECONDS = 0.2f;
constexpr float FIRST_BOUNCE_DROP = -0.5f;
constexpr float FIRST_BOUNCE_HEIGHT = 0.5f;
constexpr float FIRST_BOUNCE_SECONDS = 0.2f;
constexpr float SECOND_BOUNCE_RISE = 0.8f;
constexpr float SECOND_BOUNCE_HEIGHT = 1.0f;
constexpr float SECOND_BOUNCE_SECONDS = 0.15f;
constexpr float LANDING_BELOW_CENTRE = 0.5f;
constexpr float LANDING_HEIGHT = 1.0f;
constexpr float LANDING_SECONDS = 0.1f;
constexpr int ONE_JUMP = 1;

constexpr uint8_t SHOWN = 255;
constexpr float FADE_SECONDS = 0.5f;
// Longer than the word's animation, which ends after 0.3 + 0.2 + 0.2 + 0.15 + 0.1 = 0.95 seconds;
// the rest is time to read it.
constexpr float PANEL_SECONDS = 2.71f;

} // namespace

bool PKModeGamePanel::init() {
    if (!ZkGameStartPanel::init()) {
        return false;
    }
    background = engine::Sprite::createWithSpriteFrameName("pk_bg.png");
    word = engine::Sprite::createWithSpriteFrameName("pk_word.png");
    // Failing here lets getAction() and reset() use both sprites without testing them.
    if (background == nullptr || word == nullptr) {
        return false;
    }
    // Must come before reset(), which places the word by its height.
    wordSize = word->getContentSize();
    addChild(background);
    addChild(word);
    reset();
    return true;
}

engine::FiniteTimeAction* PKModeGamePanel::getAction() {
    // Old actions are stopped before reset(), or an unfinished move would go on shifting the
    // sprites from their fresh start.
    background->stopAllActions();
    word->stopAllActions();
    reset();

    const float drop = DROP_FRACTION * engine::Director::getInstance()->getWinSize().height;
    const float h = wordSize.height;
    background->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.0f, Vec2(0.0f, -drop)),
                                 engine::ScaleBy::create(POP_UP_SECONDS, POP_FACTOR),
                                 engine::ScaleTo::create(POP_DOWN_SECONDS, BANNER_SCALE), nullptr));
    // With a drop of 300 and a word 100 high, y runs from 50 to -350, -400, -320 and back to -350,
    // half a word below the banner's centre.
    word->runAction(engine::Sequence::create(
        engine::DelayTime::create(WORD_DELAY_SECONDS),
        engine::MoveBy::create(WORD_FALL_SECONDS, Vec2(0.0f, -(drop + h))),
        engine::JumpBy::create(FIRST_BOUNCE_SECONDS, Vec2(0.0f, FIRST_BOUNCE_DROP * h),
                               FIRST_BOUNCE_HEIGHT * h, ONE_JUMP),
        engine::JumpBy::create(SECOND_BOUNCE_SECONDS, Vec2(0.0f, SECOND_BOUNCE_RISE * h),
                               SECOND_BOUNCE_HEIGHT * h, ONE_JUMP),
        engine::Spawn::create(engine::JumpTo::create(LANDING_SECONDS,
                                                     Vec2(0.0f, -(drop + LANDING_BELOW_CENTRE * h)),
                                                     LANDING_HEIGHT * h, ONE_JUMP),
                              engine::ScaleTo::create(LANDING_SECONDS, WORD_END_SCALE), nullptr),
        nullptr));

    // A spawn lasts as long as its longest part, so the delay and not the fade sets the length.
    return engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(FADE_SECONDS, SHOWN),
                              engine::DelayTime::create(PANEL_SECONDS), nullptr),
        nullptr);
}

void PKModeGamePanel::setArgs() {}

void PKModeGamePanel::reset() {
    background->setPosition(0.0f, 0.0f);
    // An interrupted pop would otherwise leave the banner enlarged for the next run.
    background->setScale(BANNER_SCALE);
    word->setPosition(0.0f, wordSize.height / 2.0f);
    word->setScale(WORD_START_SCALE);
}
