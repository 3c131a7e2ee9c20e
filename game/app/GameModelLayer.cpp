/*
 * Builds the screen where the player picks a game mode, and leads on to the map or back to the
 * menu. init() places three mode buttons from one table, a captioned plate above each, and a back
 * button. A tap on a mode goes through its table entry to chooseMode(), which stores the mode in
 * GameData and replaces the scene. The back button and the back key share btnBackCallback(). Both
 * ways out do nothing while a scene change is pending.
 */
#include "game/app/GameModelLayer.h"

#include <array>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/navigation/SceneNavigation.h"
#include "game/ui/CornerBorders.h"
#include "game/ui/Flash.h"
#include "game/ui/ScreenBackground.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BACKGROUND_PICTURE = "imgs/comm_bg.png";
constexpr const char* BUTTON_SOUND = "sounds/button.wav";

// The mode buttons, side by side at one height (shares of the window).
struct ModeButton {
    // The first two names are sprite frames; captionName is a key for ZkTextManager. The callback
    // is a member pointer, so it needs a layer to be called on.
    const char* normalFrame;
    const char* pressedFrame;
    const char* captionName;
    void (GameModelLayer::*callback)(engine::Ref*);
    float x;
};
// The array's length is GAME_MODE_COUNT, so the rows must keep pace with it: a higher count alone
// would add an entry with null names and a null callback. The outer buttons mirror each other
// about the middle, their x shares adding up to 1.
const std::array<ModeButton, GameData::GAME_MODE_COUNT> MODE_BUTTONS = {{
    {"btn_single_mode_nor.png", "btn_single_mode_dow.png", "str_single_mode",
     &GameModelLayer::singleModelCallback, 0.197265625f},
    {"btn_double_mode_nor.png", "btn_double_mode_dow.png", "str_double_mode",
     &GameModelLayer::doubleCorpModelCallback, 0.5f},
    {"btn_battle_mode_nor.png", "btn_battle_mode_dow.png", "str_battle_mode",
     &GameModelLayer::doublePKModelCallback, 0.802734375f},
}};
constexpr float MODE_BUTTON_Y = 0.45572916f;
constexpr std::array<StarSpot, 8> MODE_BUTTON_TWINKLES = {{
    {STAR_0_TWINKLE, 1.0f, 0.10989011f, 0.8842315f},
    {STAR_1_TWINKLE, 0.75f, 0.08791209f, 0.43712574f},
    {STAR_0_TWINKLE, 1.0f, 0.08516484f, 0.23552895f},
    {STAR_1_TWINKLE, 0.75f, 0.90384614f, 0.24151696f},
    {STAR_0_TWINKLE, 0.5f, 0.89835167f, 0.79041916f},
    {STAR_0_TWINKLE, 1.25f, 0.760989f, 0.9361277f},
    {STAR_1_SPIN, 1.0f, 0.6318681f, 0.93812376f},
    {STAR_0_TWINKLE, 1.25f, 0.53571427f, 0.9101796f},
}};

// The caption plate sits above its button: its bottom edge a third of the button's height
// plus half the plate's height above the button's centre.
constexpr const char* PLATE_FRAME = "mode_bg.png";
constexpr float PLATE_RISE_OF_BUTTON = 1.0f / 3.0f;
constexpr float PLATE_RISE_OF_PLATE = 0.5f;
constexpr float CAPTION_X = 0.52f;
constexpr float CAPTION_Y = 0.52f;
constexpr float CAPTION_FONT_SIZE = 34.0f;
constexpr engine::Color4B CAPTION_COLOR{83, 46, 22, 255};
constexpr int CAPTION_OUTLINE_WIDTH = 4;
constexpr engine::Color4B CAPTION_OUTLINE_COLOR{241, 175, 93, 255};
// The plate's flat face, between its folded ends; a longer caption shrinks to it.
constexpr float PLATE_FACE_WIDTH = 0.75f;

// The back button's centre is three quarters of its size in from the top-left corner.
constexpr const char* BACK_NORMAL_FRAME = "btn_back_normal.png";
constexpr const char* BACK_PRESSED_FRAME = "btn_back_down.png";
constexpr float BACK_INSET = 0.75f;

// The untrimmed size of a cached frame, or a default-constructed size when the cache has no such
// frame.
engine::Size frameSize(const char* frame) {
    engine::SpriteFrame* found =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return found ? found->getOriginalSize() : engine::Size();
}

} // namespace

bool GameModelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ScreenBackground::addTo(this, BACKGROUND_PICTURE);
    CornerBorders::addTo(this);

    modeMenu = engine::Menu::create();
    // Without the menu the screen would have no way on, so init() fails; a button, plate or
    // caption that cannot be made is merely left out.
    if (modeMenu == nullptr) {
        return false;
    }
    // With the menu at zero, button positions can be given in window units and line up with the
    // plates, which are added to the layer instead.
    modeMenu->setPosition(engine::Vec2::ZERO);
    addChild(modeMenu);
    // The first button's size stands for all three, so the plates share one height and the button
    // pictures should be equally tall.
    const engine::Size buttonSize = frameSize(MODE_BUTTONS[0].normalFrame);
    const engine::Size plateSize = frameSize(PLATE_FRAME);
    const float buttonY = MODE_BUTTON_Y * window.height;
    // With a button 300 high and a plate 90 high, the plate's bottom edge lies 100 + 45 = 145
    // above the button's centre.
    const float plateY =
        buttonY + PLATE_RISE_OF_BUTTON * buttonSize.height + PLATE_RISE_OF_PLATE * plateSize.height;
    ZkTextManager* texts = ZkTextManager::getInstance();
    for (const ModeButton& mode : MODE_BUTTONS) {
        const float x = mode.x * window.width;
        // Copied so that the lambda holds the member pointer itself and not a reference to the
        // loop variable.
        const auto callback = mode.callback;
        if (engine::MenuItemSprite* button = engine::MenuItemSprite::create(
                engine::Sprite::createWithSpriteFrameName(mode.normalFrame),
                engine::Sprite::createWithSpriteFrameName(mode.pressedFrame),
                [this, callback](engine::Ref* sender) { (this->*callback)(sender); })) {
            button->setPosition(x, buttonY);
            for (const StarSpot& star : MODE_BUTTON_TWINKLES) {
                Flash::addStarTo(button, star);
            }
            modeMenu->addChild(button);
        }
        engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(PLATE_FRAME);
        if (plate == nullptr) {
            // The button is already in the menu, so it works without its plate and caption.
            continue;
        }
        // Anchored at the middle of its bottom edge, because plateY is the height of that edge.
        plate->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        plate->setPosition(x, plateY);
        addChild(plate);
        if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
                texts->getStringByName(mode.captionName), CAPTION_FONT_SIZE, CAPTION_COLOR,
                CAPTION_OUTLINE_WIDTH, CAPTION_OUTLINE_COLOR)) {
            // The caption is the plate's child, so its place is a share of the plate's size, not
            // of the window's.
            caption->setPosition(CAPTION_X * plateSize.width, CAPTION_Y * plateSize.height);
            const float width = caption->getContentSize().width;
            const float face = PLATE_FACE_WIDTH * plateSize.width;
            // Captions are only ever shrunk. On a plate 200 wide the face is 150, so a caption 180
            // wide is scaled by 150 / 180, about 0.83.
            if (width > face) {
                caption->setScale(face / width);
            }
            plate->addChild(caption);
        }
    }

    if (engine::MenuItemSprite* back = engine::MenuItemSprite::create(
            engine::Sprite::createWithSpriteFrameName(BACK_NORMAL_FRAME),
            engine::Sprite::createWithSpriteFrameName(BACK_PRESSED_FRAME),
            [this](engine::Ref* sender) { btnBackCallback(sender); })) {
        const engine::Size size = back->getContentSize();
        // Three quarters in from the edges leaves a gap of a quarter of the button's size: a
        // button 80 by 80 in a window 640 high is centred at 60, 580.
        back->setPosition(BACK_INSET * size.width, window.height - BACK_INSET * size.height);
        modeMenu->addChild(back);
    }
    return true;
}

// A new listener is made on every entry, so onExit() has to remove it; otherwise entering again
// would leave two of them answering the back key.
void GameModelLayer::onEnter() {
    Layer::onEnter();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        onKeyReleasedHandler(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void GameModelLayer::onExit() {
    // Removes whatever listeners are registered for this layer, so one added elsewhere for the
    // same target goes too and must be added again on entry.
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void GameModelLayer::chooseMode(int mode) {
    // Checked first, so a second tap during a change neither plays the sound nor alters the mode
    // already chosen.
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    // Stored before the map scene is asked for, so the choice is in place when that scene is
    // built.
    GameData::getInstance()->gameMode = mode;
    gotoMapScene();
}

void GameModelLayer::singleModelCallback(engine::Ref*) {
    chooseMode(GAME_MODE_SINGLE);
}

void GameModelLayer::doubleCorpModelCallback(engine::Ref*) {
    chooseMode(GAME_MODE_DOUBLE_COOP);
}

void GameModelLayer::doublePKModelCallback(engine::Ref*) {
    chooseMode(GAME_MODE_DOUBLE_PK);
}

// Does not check for a pending change itself; chooseMode() has done so before calling.
void GameModelLayer::gotoMapScene() {
    SceneNavigation::replaceWith<MapScene>();
}

// The sender is ignored, which lets the key handler pass nullptr. The pending check also covers a
// tap and a key release that come close together.
void GameModelLayer::btnBackCallback(engine::Ref*) {
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    SceneNavigation::replaceWith<MenuScene>();
}

// Acts when the back key is released; other keys are ignored.
void GameModelLayer::onKeyReleasedHandler(engine::KeyCode code, engine::Event*) {
    if (code == engine::KeyCode::KEY_BACK) {
        btnBackCallback(nullptr);
    }
}
