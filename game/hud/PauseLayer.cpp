/*
 * Halts the run, drops a column of buttons over it and, when one is chosen, lifts the column away
 * and passes the matching order to the host. Only the menu moves; the layer with its dark fill
 * stays in place until removeFromScene(). moveIn() pauses the host, puts the layer on the running
 * scene and sets isReady, which lets one exit through leaveBy(). That exit is kept in exitAction
 * while the menu rises, and the music switch works apart from this path and leaves the panel open.
 */
#include "game/hud/PauseLayer.h"
#include "game/navigation/SceneResources.h"

#include <array>
#include <new>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/hud/FlashSpots.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/GameoverLayer.h"
#include "game/hud/PanelExit.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

// The last value is the opacity: 120 of 255 darkens the halted run by almost half yet leaves it
// visible.
constexpr engine::Color4B FILL_COLOR{20, 20, 20, 120};
constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr const char* NORMAL_FRAME = "btn_nor.png";
constexpr const char* PRESSED_FRAME = "btn_dow.png";
constexpr float BUTTON_SCALE = 0.85f;
constexpr int SWITCH_Z_ORDER = 1;
constexpr float ELASTIC_PERIOD = 0.3f;

constexpr float CAPTION_FONT_SIZE = 36.0f;
constexpr int CAPTION_OUTLINE_WIDTH = 2;
const engine::Vec2 CAPTION_AT(0.515f, 0.525f);
// A caption wider than this share of its frame shrinks to it, so that long translations stay
// on the frame's flat face, clear of its rims.
constexpr float CAPTION_FACE_SHARE = 0.7f;
// Both sparkle places are shares of the button's size, one near its left end and one near its
// right, so they hold for art of another size.
const engine::Vec2 FIRST_FLASH_AT(0.06462585f, 0.69918698f);
const engine::Vec2 SECOND_FLASH_AT(0.92857140f, 0.60975611f);

// The kind and size of a button's two sparkles. Their places are common to all the buttons, so
// just these values differ from one to the next.
struct FlashPair {
    int firstType;
    float firstSize;
    int secondType;
    float secondSize;
};

// Button heights as shares of the window height.
constexpr float MUSIC_HEIGHT = 0.7552083f;
constexpr float CONTINUE_HEIGHT = 0.5924479f;
constexpr float RESTART_HEIGHT = 0.4296875f;
constexpr float MENU_HEIGHT = 0.2669271f;
constexpr FlashPair MUSIC_FLASHES{2, 0.75f, 0, 1.0f};
constexpr FlashPair CONTINUE_FLASHES{0, 1.5f, 2, 0.75f};
constexpr FlashPair RESTART_FLASHES{3, 0.75f, 0, 1.25f};
constexpr FlashPair MENU_FLASHES{2, 0.75f, 0, 1.0f};

// Gives a button frame with its translated caption as a child, or null if the frame is missing. If
// only the caption can't be made, the bare frame is returned.
engine::Sprite* captionedFrame(const char* frame, const char* textName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) {
        return nullptr;
    }
    engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName(textName), CAPTION_FONT_SIZE, ZkColors::GREEN,
        CAPTION_OUTLINE_WIDTH, ZkColors::BROWN);
    if (caption != nullptr) {
        const engine::Size size = sprite->getContentSize();
        caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        caption->setPosition(size.width * CAPTION_AT.x, size.height * CAPTION_AT.y);
        const float face = size.width * CAPTION_FACE_SHARE;
        const float width = caption->getContentSize().width;
        // Captions that fit keep their size. On a frame 300 wide the face is 210, so a caption of
        // 280 is scaled by 210 / 280 = 0.75.
        if (width > face) {
            caption->setScale(face / width);
        }
        sprite->addChild(caption);
    }
    return sprite;
}

// The normal and the pressed frame each get a caption of their own, because a caption belongs to
// its frame and is swapped with it. The callback may be left out, as it is for the two faces of
// the music switch, where the switch itself answers the tap.
engine::MenuItemSprite* createButton(const char* textName, const FlashPair& flashes,
                                     const engine::MenuCallback& callback = {}) {
    engine::Sprite* normal = captionedFrame(NORMAL_FRAME, textName);
    if (normal == nullptr) {
        return nullptr;
    }
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(normal, captionedFrame(PRESSED_FRAME, textName), callback);
    if (button != nullptr) {
        const std::array<FlashSpot, 2> spots = {{
            {flashes.firstType, flashes.firstSize, FIRST_FLASH_AT.x, FIRST_FLASH_AT.y},
            {flashes.secondType, flashes.secondSize, SECOND_FLASH_AT.x, SECOND_FLASH_AT.y},
        }};
        addFlashSpots(button, spots);
    }
    return button;
}

} // namespace

PauseLayer* PauseLayer::create(GameRunHost* host) {
    auto* layer = new (std::nothrow) PauseLayer(host);
    return engine::autoreleaseIfInitialised(layer, layer != nullptr && layer->init());
}

// Fails without a menu, because moveIn() and moveOut() use buttonMenu without testing it. Missing
// button art is tolerated: that button is left out and the rest keep their heights.
bool PauseLayer::init() {
    if (!LayerColor::initWithColor(FILL_COLOR)) {
        return false;
    }
    // Its buttons and stars are on the common sheet, which a level run lets go of.
    SceneResources::loadCommonSheet();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    buttonMenu = engine::Menu::create();
    if (buttonMenu == nullptr) {
        return false;
    }
    buttonMenu->setPosition(0.0f, 0.0f);
    addChild(buttonMenu);

    engine::MenuItemSprite* on = createButton("pause_musicon", MUSIC_FLASHES);
    engine::MenuItemSprite* off = createButton("pause_musicoff", MUSIC_FLASHES);
    // The switch needs both faces, since its index is read as 0 for on and 1 for off; with one of
    // them missing there is no switch at all.
    if (on != nullptr && off != nullptr) {
        musicSwitch = engine::MenuItemToggle::createWithCallback(
            [this](engine::Ref* sender) { musicCallback(sender); }, on, off, nullptr);
    }
    if (musicSwitch != nullptr) {
        musicSwitch->setSelectedIndex(GameData::getInstance()->musicOn ? 0u : 1u);
        musicSwitch->setScale(BUTTON_SCALE);
        musicSwitch->setPosition(window.width / 2.0f, window.height * MUSIC_HEIGHT);
        buttonMenu->addChild(musicSwitch, SWITCH_Z_ORDER);
    }
    // One row per exit button, so that text, height, sparkles and handler stay together and a
    // single loop builds them.
    struct Choice {
        const char* textName;
        float height;
        FlashPair flashes;
        void (PauseLayer::*callback)(engine::Ref*);
    };
    const std::array<Choice, 3> choices = {{
        {"pause_resume", CONTINUE_HEIGHT, CONTINUE_FLASHES, &PauseLayer::continueCallback},
        {"pause_restart", RESTART_HEIGHT, RESTART_FLASHES, &PauseLayer::restartCallback},
        {"pause_backmain", MENU_HEIGHT, MENU_FLASHES, &PauseLayer::backToMenuCallback},
    }};
    for (const Choice& choice : choices) {
        // Copied out of the table so that the lambda holds its own value: the table is local to
        // init() and is gone by the time a button is tapped.
        const auto callback = choice.callback;
        engine::MenuItemSprite* button =
            createButton(choice.textName, choice.flashes,
                         [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
        if (button == nullptr) {
            continue;
        }
        button->setScale(BUTTON_SCALE);
        button->setPosition(window.width / 2.0f, window.height * choice.height);
        buttonMenu->addChild(button);
        if (choice.callback == &PauseLayer::continueCallback) {
            continueButton = button;
        }
    }
    return true;
}

// Besides holding back touches from the run below, the panel listens for keys while it is on
// stage. Both listeners are bound to this node, so onExit() can remove them in one call.
void PauseLayer::onEnter() {
    LayerColor::onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleasedHandler(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener, this);
}

void PauseLayer::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    // The listeners have just been taken off the dispatcher, so the pointers are cleared and don't
    // outlast them. A later onEnter() makes new ones.
    touchListener = nullptr;
    keyListener = nullptr;
    LayerColor::onExit();
}

void PauseLayer::showPauseLayer() {
    moveIn();
}

// The run is paused before anything is shown. The menu starts one window height up and falls to
// the origin, where the buttons stand at the heights given in init(). isReady is set at once,
// without waiting for the bounce, so a quick player can choose while the column is still swinging.
void PauseLayer::moveIn() {
    if (host != nullptr) {
        host->gamePause();
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    buttonMenu->stopAllActions();
    buttonMenu->setPosition(0.0f, window.height);
    buttonMenu->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(DROP_SECONDS, engine::Vec2(0.0f, 0.0f)), ELASTIC_PERIOD));
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->addChild(this, PANEL_Z_ORDER, GAME_PANEL_TAG);
    }
    isReady = true;
}

void PauseLayer::moveOut() {
    isReady = false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A choice can come during the drop. Stopping that action and setting the resting place keeps
    // the two moves from pulling against each other and gives the lift its full height.
    buttonMenu->stopAllActions();
    buttonMenu->setPosition(0.0f, 0.0f);
    buttonMenu->runAction(engine::Sequence::create(
        engine::MoveTo::create(LIFT_SECONDS, engine::Vec2(0.0f, window.height)),
        engine::CallFunc::create([this] { removeFromScene(); }), nullptr));
}

// Runs when the lift has ended. The order is looked up before the panel is removed, and nothing of
// the panel may be used after leaveForRun(), which can free it.
void PauseLayer::removeFromScene() {
    RunOrder order = nullptr;
    switch (exitAction) {
    case EXIT_MENU:
        order = &GameRunHost::backToMenuScene;
        break;
    case EXIT_CONTINUE:
        order = &GameRunHost::gameResume;
        break;
    case EXIT_RESTART:
        order = &GameRunHost::restartGame;
        break;
    default:
        break;
    }
    leaveForRun(this, host, order);
}

void PauseLayer::musicCallback(engine::Ref*) {
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BUTTON_SOUND);
    // Index 0 means music on. Without a switch the result is also on.
    const bool on = musicSwitch == nullptr || musicSwitch->getSelectedIndex() == 0u;
    data->setMusic(on, true);
}

// The gate for the buttons: once an exit is chosen, isReady is false and further taps are dropped
// while the menu rises.
void PauseLayer::leaveBy(int action) {
    if (isReady) {
        chooseExit(action);
    }
}

// Clears isReady and stores the choice before the lift starts, since removeFromScene() reads
// exitAction when the lift ends.
void PauseLayer::chooseExit(int action) {
    isReady = false;
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    exitAction = action;
    moveOut();
}

void PauseLayer::continueCallback(engine::Ref*) {
    leaveBy(EXIT_CONTINUE);
}

void PauseLayer::restartCallback(engine::Ref*) {
    leaveBy(EXIT_RESTART);
}

void PauseLayer::backToMenuCallback(engine::Ref*) {
    leaveBy(EXIT_MENU);
}

// The back key acts as the resume button, and is ignored once the panel is leaving. The handler
// doesn't use its sender, so null will do.
void PauseLayer::onKeyReleasedHandler(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::KEY_BACK && isReady) {
        continueCallback(nullptr);
    }
}

// Goes to chooseExit() directly, without the isReady test in leaveBy(), and resumes the run by the
// same lift as the button.
void PauseLayer::onQuit() {
    chooseExit(EXIT_CONTINUE);
}
