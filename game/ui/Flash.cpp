/*
 * Gives a star node its one sprite child and keeps that sprite moving. A type is an index into a
 * style table, and the row found there names the frame to show and the round of actions to repeat.
 * The setters use the sprite without a check, so they may run only after init() has succeeded;
 * addStarTo keeps that order by stopping when create() gives null.
 */
#include "game/ui/Flash.h"
#include "game/navigation/SceneResources.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

enum class StarAnimation { TWINKLE, SPIN };

struct StarStyle {
    const char* frame;
    StarAnimation animation;
};

// Indexed by STAR_TYPE, so the rows must stay in the enum's order: type 3, STAR_1_SPIN, finds
// star_1.png with SPIN.
constexpr std::array<StarStyle, 6> STAR_STYLES = {{
    {"star_0.png", StarAnimation::TWINKLE},
    {"star_0.png", StarAnimation::SPIN},
    {"star_1.png", StarAnimation::TWINKLE},
    {"star_1.png", StarAnimation::SPIN},
    {"star_2.png", StarAnimation::TWINKLE},
    {"star_2.png", StarAnimation::SPIN},
}};

constexpr float TWINKLE_IN_SECONDS = 1.0f;
constexpr float TWINKLE_OUT_SECONDS = 0.5f;
constexpr uint8_t TWINKLE_BRIGHT = 255;
constexpr uint8_t TWINKLE_DARK = 0;
constexpr float SPIN_SECONDS = 6.0f;
constexpr float SPIN_DEGREES = 360.0f;
// rand() / 2^31: a fraction in [0, 1), here a pause of that many seconds.
constexpr float RAND_SCALE = 2147483648.0f;

// Builds a single round, which setType repeats. The pause is fixed when the round is built: with
// 0.4 a twinkle round takes 1.0 + 0.5 + 0.4 = 1.9 s and a spin round 6.4 s.
engine::ActionInterval* roundOf(StarAnimation animation, float pause) {
    if (animation == StarAnimation::TWINKLE) {
        return engine::Sequence::create(engine::FadeTo::create(TWINKLE_IN_SECONDS, TWINKLE_BRIGHT),
                                        engine::FadeTo::create(TWINKLE_OUT_SECONDS, TWINKLE_DARK),
                                        engine::DelayTime::create(pause), nullptr);
    }
    return engine::Sequence::create(engine::RotateBy::create(SPIN_SECONDS, SPIN_DEGREES),
                                    engine::DelayTime::create(pause), nullptr);
}

} // namespace

bool Flash::init() {
    if (!Node::init()) {
        return false;
    }
    // The stars are on the common sheet, which a level run lets go of.
    SceneResources::loadCommonSheet();
    star = engine::Sprite::createWithSpriteFrameName(DEFAULT_FRAME);
    if (!star) {
        return false;
    }
    addChild(star);
    return true;
}

void Flash::setSize(float size) {
    star->setScale(size);
}

void Flash::setType(STAR_TYPE type) {
    // Types arrive as plain integers cast to the enum, so -1 or 6 can get here and must not index
    // the table.
    if (type < 0 || static_cast<size_t>(type) >= STAR_STYLES.size()) {
        return;
    }
    const StarStyle& style = STAR_STYLES[static_cast<size_t>(type)];
    star->setSpriteFrame(style.frame);
    const float pause = static_cast<float>(std::rand()) / RAND_SCALE;
    // Without this the old endless action would go on driving the sprite beside the new one.
    star->stopAllActions();
    star->runAction(engine::RepeatForever::create(roundOf(style.animation, pause)));
}

Flash* Flash::addStarTo(engine::Node* piece, const StarSpot& spot) {
    Flash* flash = Flash::create();
    if (flash == nullptr) {
        return nullptr;
    }
    flash->setType(static_cast<STAR_TYPE>(spot.type));
    flash->setSize(spot.size);
    const engine::Size& size = piece->getContentSize();
    flash->setPosition(spot.x * size.width, spot.y * size.height);
    piece->addChild(flash);
    return flash;
}
