/*
 * Lays out the help dialog and answers its two items. init centres a panel on the window and hangs
 * everything else on that panel, so positions are worked out from the panel's size. The key line
 * fixes the upper limit of the help text and the reset item its lower limit, which is why the text
 * is built last. Closing runs through onQuit, which spends the flag that btnBackCallback tests.
 */
#include "game/app/HelpLayer.h"

#include <array>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/ui/Flash.h"
#include "game/ui/GameLogic.h"
#include "game/ui/Hint.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BUTTON_SOUND = "sounds/button.wav";

// Positions are shares of the panel's size unless said otherwise.
constexpr float TEXT_FONT_SIZE = 32.0f;
constexpr engine::Color4B TEXT_COLOR{108, 249, 253, 255};
constexpr float TEXT_WIDTH = 0.8f;
constexpr float TEXT_X = 0.5f;
// Inside the gilt frame, whose inner line runs at 0.965 of the panel, the line of keys and
// controller buttons runs along the top, and the help text fills the room between it and the
// reset item. Texts that would not fit are drawn smaller.
constexpr float INNER_TOP = 0.965f;
// A length in the panel's own units, not a share; it separates the key line's box from the frame's
// inner line.
constexpr float MARGIN = 12.0f;
// Between two texts' boxes (their lines leave more room between the letters).
constexpr float BOX_GAP = 4.0f;
constexpr float KEYS_FONT_SIZE = 20.0f;
constexpr float KEYS_WIDTH = 0.88f;
// Also a length rather than a share, unlike KEYS_WIDTH, so the key line's box keeps its height
// whatever the panel's size.
constexpr float KEYS_HEIGHT = 56.0f;

constexpr float BACK_X = 0.5f;
// Of the back button's own height.
constexpr float BACK_Y_OF_BUTTON = 0.48f;
constexpr std::array<StarSpot, 2> BACK_TWINKLES = {{
    {STAR_0_TWINKLE, Flash::DEFAULT_SIZE, 0.06462585f, 0.699187f},
    {STAR_0_TWINKLE, Flash::DEFAULT_SIZE, 0.9285714f, 0.6097561f},
}};

constexpr float RESET_FONT_SIZE = 38.0f;
constexpr engine::Color4B RESET_COLOR{246, 190, 74, 255};
constexpr int RESET_OUTLINE_WIDTH = 4;
constexpr engine::Color4B RESET_OUTLINE_COLOR{48, 7, 4, 255};
constexpr float RESET_X = 0.8f;
constexpr float RESET_Y = 0.3f;
// A longer caption shrinks to stay left of this share of the panel, inside the gilt frame.
constexpr float RESET_RIGHT = 0.94f;

constexpr float RESET_HINT_SECONDS = 1.0f;

} // namespace

// Only a missing base, panel or menu makes this fail. A label or button that comes back null is
// left out, and init still succeeds.
bool HelpLayer::init() {
    if (!ZkExitableLayer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panel = engine::Sprite::createWithSpriteFrameName(PANEL_FRAME);
    if (panel == nullptr) {
        return false;
    }
    panel->setPosition(window.width / 2, window.height / 2);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    ZkTextManager* texts = ZkTextManager::getInstance();

    // Stays at the panel's bottom edge when no reset item can be made, so the help text then takes
    // that room as well.
    float textBottom = 0.0f;
    // On a panel 600 high the key line's box runs from 0.965 * 600 - 12 = 567 down to 567 - 56 =
    // 511. Both bounds are set even if the label is missing, because the help text is measured
    // from them.
    const float keysTop = INNER_TOP * size.height - MARGIN;
    const float keysBottom = keysTop - KEYS_HEIGHT;
    if (engine::Label* keys = ZkLabelUtils::createLabelWithFontSizeAndColor(
            texts->getStringByName(KEYS_TEXT), KEYS_FONT_SIZE, TEXT_COLOR)) {
        ZkLabelUtils::fitInBox(keys, engine::Size(KEYS_WIDTH * size.width, KEYS_HEIGHT));
        keys->setPosition(size.width / 2, (keysTop + keysBottom) / 2);
        panel->addChild(keys);
    }

    panelMenu = engine::Menu::create();
    if (panelMenu == nullptr) {
        return false;
    }
    // With the menu at the panel's origin, its items share the panel's coordinates, so the reset
    // item's box can be used below to place a label that hangs on the panel itself.
    panelMenu->setPosition(engine::Vec2::ZERO);
    panel->addChild(panelMenu);
    if (engine::MenuItemSprite* back = GameLogic::createNormalBtn("str_back")) {
        back->setCallback([this](engine::Ref* sender) { btnBackCallback(sender); });
        back->setPosition(BACK_X * size.width, BACK_Y_OF_BUTTON * back->getContentSize().height);
        for (const StarSpot& star : BACK_TWINKLES) {
            Flash::addStarTo(back, star);
        }
        panelMenu->addChild(back);
    }
    if (engine::MenuItemLabel* reset =
            GameLogic::createLabelBtn(texts->getStringByName("str_reset_help"), RESET_FONT_SIZE,
                                      RESET_COLOR, RESET_OUTLINE_WIDTH, RESET_OUTLINE_COLOR)) {
        reset->setCallback([this](engine::Ref* sender) { btnResetTeach(sender); });
        reset->setPosition(RESET_X * size.width, RESET_Y * size.height);
        // The caption is centred on RESET_X, so its allowed width is twice the distance to the
        // right limit: on a panel 1000 wide, 2 * (0.94 - 0.8) * 1000 = 280, which ends at 940.
        ZkLabelUtils::shrinkToWidth(reset, 2.0f * (RESET_RIGHT - RESET_X) * size.width);
        panelMenu->addChild(reset);
        // Read only after the item has been placed and shrunk, since both change its box.
        textBottom = reset->getBoundingBox().getMaxY() + BOX_GAP;
    }
    if (engine::Label* text = ZkLabelUtils::createLabelWithFontSizeAndColor(
            texts->getStringByName("help_str"), TEXT_FONT_SIZE, TEXT_COLOR)) {
        // The box spans exactly the room between the two limits and its position is their
        // midpoint, so a change to either limit must reach both the height and the position.
        const float textTop = keysBottom - BOX_GAP;
        text->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
        text->setShrinkToFit(true);
        text->setDimensions(TEXT_WIDTH * size.width, textTop - textBottom);
        text->setPosition(TEXT_X * size.width, (textTop + textBottom) / 2);
        panel->addChild(text);
    }
    return true;
}

// The flag is cleared before the base class begins to close the dialog, and nothing here sets it
// again, so a closed dialog has to be replaced by a new one.
void HelpLayer::onQuit() {
    backEnabled = false;
    ZkExitableLayer::onQuit();
}

void HelpLayer::btnBackCallback(engine::Ref*) {
    if (!backEnabled) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    onQuit();
}

// The flag is set first and does not depend on the hint, so the tutorial is reset even when there
// is no Hint to show the message. Nothing is saved here, and backEnabled is not consulted.
void HelpLayer::btnResetTeach(engine::Ref*) {
    GameData::getInstance()->showTeach = true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (Hint* hint = Hint::getInstance()) {
        hint->setPosition(window.width / 2, window.height / 2);
        hint->setHint(ZkTextManager::getInstance()->getStringByName("teach_reseted"),
                      RESET_HINT_SECONDS);
    }
}
