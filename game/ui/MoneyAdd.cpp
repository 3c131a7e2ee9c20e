/*
 * Puts a sign and a digit label under one node and animates that node, so both children travel
 * together. setMoney() builds the children and starts the sequence, whose last step calls
 * showMoneyEndCallback() to take the node off its parent. A missing picture or digit strip drops
 * just its own child; the motion and the removal still run.
 */
#include "game/ui/MoneyAdd.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/data/ZkTools.h"

namespace {

constexpr float RISE_SECONDS = 1.0f;
constexpr float RISE_POINTS = 150.0f;
constexpr float FADE_SECONDS = 1.2f;
constexpr uint8_t FADED = 0;
constexpr float LINGER_SECONDS = 1.0f;
constexpr float HALF = 0.5f;
// The amount starts at the sign's middle, vertically centred on it.
const engine::Vec2 AMOUNT_ANCHOR(0.0f, 0.5f);

} // namespace

void MoneyAdd::setMoney(int money) {
    engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(SIGN_FRAME);
    if (sign) {
        sign->setPosition(0.0f, 0.0f);
        addChild(sign);
    }
    engine::Label* amount = engine::Label::createWithDigitStrip(DIGIT_STRIP);
    if (amount) {
        amount->setAnchorPoint(AMOUNT_ANCHOR);
        // A sign 80 wide puts the left edge of the digits at x = 40; without a sign they start at
        // the node's origin.
        amount->setPosition(sign ? sign->getContentSize().width * HALF : 0.0f, 0.0f);
        amount->setString(ZkTools::zkIntToStr(money));
        addChild(amount);
    }
    setOpacity(OPAQUE);
    // The spawn lasts as long as its longer part, the 1.2 s fade, so with the 1 s delay the
    // removal comes at 2.2 s.
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(RISE_SECONDS, engine::Vec2(0.0f, RISE_POINTS)),
                              engine::FadeTo::create(FADE_SECONDS, FADED), nullptr),
        engine::DelayTime::create(LINGER_SECONDS),
        engine::CallFunc::create([this] { showMoneyEndCallback(); }), nullptr));
}

void MoneyAdd::showMoneyEndCallback() {
    removeFromParentAndCleanup(true);
}
