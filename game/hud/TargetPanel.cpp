/*
 * Builds a hanging board with a caption and the level's target number, and supplies the move that
 * shows it. init makes the parts with a "0" as placeholder, setArgs writes the current target into
 * the digits, and getAction returns a drop, a rest and a rise for the caller to run. Because the
 * whole panel moves, the board and the digits travel together.
 */
#include "game/hud/TargetPanel.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/data/ZkTools.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

// The board hangs from the panel's origin, which the play field puts on the top edge.
const engine::Vec2 BOARD_ANCHOR(0.5f, 0.0f);
const engine::Vec2 CAPTION_AT(0.5f, 0.72f);
constexpr float CAPTION_FONT_SIZE = 48.0f;
constexpr engine::Color4B CAPTION_COLOR{255, 237, 66, 255};
constexpr int CAPTION_OUTLINE_WIDTH = 4;
constexpr engine::Color4B CAPTION_OUTLINE_COLOR{91, 36, 5, 255};

constexpr const char* DIGIT_STRIP = "nums/target_nums.png";
constexpr float DIGITS_SCALE = 0.8f;
// A share of the board's height: on a board 330 high the digits are centred at 130.
constexpr float DIGITS_HEIGHT_FRACTION = 0.3939394f;
constexpr int DIGITS_Z_ORDER = 1;

// How long the board takes to drop to its resting place, rests and rises again.
constexpr float DROP_SECONDS = 1.0f;
constexpr float REST_SECONDS = 1.5f;
constexpr float RISE_SECONDS = 0.5f;

} // namespace

// The board and the digits are required, and init fails without them; a missing caption is
// tolerated.
bool TargetPanel::init() {
    if (!ZkGameStartPanel::init()) {
        return false;
    }
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("target_panel.png");
    if (board == nullptr) {
        return false;
    }
    board->setAnchorPoint(BOARD_ANCHOR);
    board->setPosition(0.0f, 0.0f);
    addChild(board);
    const engine::Size boardSize = board->getContentSize();

    engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName("str_target"), CAPTION_FONT_SIZE,
        CAPTION_COLOR, CAPTION_OUTLINE_WIDTH, CAPTION_OUTLINE_COLOR);
    if (caption != nullptr) {
        // The caption is a child of the board and is measured from its lower left corner, while
        // the digits hang on the panel, where x = 0 is the board's middle.
        caption->setPosition(boardSize.width * CAPTION_AT.x, boardSize.height * CAPTION_AT.y);
        board->addChild(caption);
    }

    targetDigits = engine::Label::createWithDigitStrip(DIGIT_STRIP);
    if (targetDigits == nullptr) {
        return false;
    }
    targetDigits->setString("0");
    targetDigits->setScale(DIGITS_SCALE);
    targetDigits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    targetDigits->setPosition(0.0f, DIGITS_HEIGHT_FRACTION * boardSize.height);
    addChild(targetDigits, DIGITS_Z_ORDER, lab_tag);
    return true;
}

// Takes 3 s in all. Both moves are relative and of equal length, so the panel ends where it
// started, wherever that was; an action cut short leaves it displaced.
engine::FiniteTimeAction* TargetPanel::getAction() {
    const float drop = DROP_FRACTION * engine::Director::getInstance()->getWinSize().height;
    return engine::Sequence::create(engine::MoveBy::create(DROP_SECONDS, engine::Vec2(0.0f, -drop)),
                                    engine::DelayTime::create(REST_SECONDS),
                                    engine::MoveBy::create(RISE_SECONDS, engine::Vec2(0.0f, drop)),
                                    nullptr);
}

// Reads the target at the moment of the call, so it has to be called again for each new level.
// init must have succeeded, because targetDigits is used without a test.
void TargetPanel::setArgs() {
    const auto target = static_cast<int>(GameData::getInstance()->levelTarget.getValue());
    targetDigits->setString(ZkTools::zkIntToStr(target));
}
