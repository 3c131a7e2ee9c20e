/*
 * Builds the help dialog and handles its two actions. The panel sits in the middle of the window
 * and carries the help text and a menu, while the line of keys belongs to the layer. The panel and
 * its menu are required; a text or button that cannot be made is left out. Closing passes through
 * onQuit(), which disables the back button before the base class acts, whereas the reset item sets
 * showTeach, shows a hint and leaves the dialog open.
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
constexpr float TEXT_Y = 0.625f;

// The line of keys and controller buttons, below the panel (the panel has no room left);
// shares of the window.
constexpr float KEYS_FONT_SIZE = 20.0f;
constexpr float KEYS_WIDTH = 0.94f;
constexpr float KEYS_Y = 0.055f;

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

constexpr float RESET_HINT_SECONDS = 1.0f;

} // namespace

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

    if (engine::Label* text = ZkLabelUtils::createLabelWithFontSizeAndColor(
            texts->getStringByName("help_str"), TEXT_FONT_SIZE, TEXT_COLOR)) {
        // The width alone is set, 480 on a panel 600 wide; the height is passed as zero.
        text->setDimensions(TEXT_WIDTH * size.width, 0.0f);
        text->setPosition(TEXT_X * size.width, TEXT_Y * size.height);
        panel->addChild(text);
    }
    if (engine::Label* keys = ZkLabelUtils::createLabelWithFontSizeAndColor(
            texts->getStringByName(KEYS_TEXT), KEYS_FONT_SIZE, TEXT_COLOR)) {
        keys->setDimensions(KEYS_WIDTH * window.width, 0.0f);
        keys->setAlignment(engine::TextHAlignment::CENTER);
        // In window coordinates, as this label is a child of the layer: in a window 640 high it
        // sits at about 35.
        keys->setPosition(window.width / 2, KEYS_Y * window.height);
        addChild(keys);
    }

    panelMenu = engine::Menu::create();
    if (panelMenu == nullptr) {
        return false;
    }
    // At the panel's origin, so the items below are placed in the panel's coordinates and move
    // with it.
    panelMenu->setPosition(engine::Vec2::ZERO);
    panel->addChild(panelMenu);
    if (engine::MenuItemSprite* back = GameLogic::createNormalBtn("str_back")) {
        back->setCallback([this](engine::Ref* sender) { btnBackCallback(sender); });
        // The height depends on the button and not on the panel: a button 100 high is centred 48
        // above the panel's lower edge, so it hangs 2 below that edge.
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
        panelMenu->addChild(reset);
    }
    return true;
}

void HelpLayer::onQuit() {
    // Cleared before the base class begins to close, so a tap that arrives from then on finds the
    // button already disabled.
    backEnabled = false;
    ZkExitableLayer::onQuit();
}

void HelpLayer::btnBackCallback(engine::Ref*) {
    if (!backEnabled) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    // The flag is left for onQuit() to clear, so the button and the other ways of closing share
    // one path.
    onQuit();
}

void HelpLayer::btnResetTeach(engine::Ref*) {
    GameData::getInstance()->showTeach = true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The tutorial flag is already set by now, so the reset holds even when there is no hint to
    // show. The position is given at each use because the hint comes from a shared getInstance().
    if (Hint* hint = Hint::getInstance()) {
        hint->setPosition(window.width / 2, window.height / 2);
        hint->setHint(ZkTextManager::getInstance()->getStringByName("teach_reseted"),
                      RESET_HINT_SECONDS);
    }
}
