/*
 * Plays the tour from a table of steps, drawn over the running scene. showHelpLayer holds the
 * run's clock and adds the layer; init builds the nodes that stay for the whole tour, namely the
 * two labels with their plates and the hand, and setTeachInfoByStep then refills them from one row
 * of STEPS at a time. A touch raises step and asks for that row, and an index beyond the table
 * takes the layer off the scene. onExit gives the clock back, so hold and release pair up
 * whichever way the layer leaves the stage.
 */
#include "game/hud/GameHelpLayer.h"

#include <new>
#include <string>

#include "engine/action/Blink.h"
#include "engine/action/RepeatForever.h"
#include "engine/base/Macros.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/data/ZkTools.h"
#include "game/gameplay/Animal.h"
#include "game/hud/GameRunHost.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr engine::Color4B FILL_COLOR{20, 20, 20, 100};
constexpr float TEXT_FONT_SIZE = 28.0f;
constexpr float TEXT_WRAP = 0.7f;
// How to go on, under the step's text and the item it shows.
constexpr const char* CONTINUE_TEXT = "game_help_continue";
constexpr float CONTINUE_FONT_SIZE = 24.0f;
constexpr float CONTINUE_Y = 0.15f;
// The step's text and the line under it each sit on a dark plate, so that the field's gold and
// stones below never run through the letters.
constexpr engine::Color4B PLATE_COLOR{10, 10, 30, 190};
constexpr float PLATE_PADDING_X = 24.0f;
constexpr float PLATE_PADDING_Y = 14.0f;
// Behind the labels they belong to. The goods at 0 and the hand at 1 keep the hand on top of
// whatever it points at.
constexpr int PLATE_Z_ORDER = -1;
constexpr const char* HAND_FRAME = "teach_hand.png";
constexpr int HAND_Z_ORDER = 1;
constexpr int GOODS_Z_ORDER = 0;
const engine::Vec2 GOODS_AT(0.5f, 0.3f);
// Two blinks a second.
constexpr float BLINK_SECONDS = 1.0f;
constexpr int BLINKS = 2;
constexpr int STORED_ANIMAL_BASE = 250;
constexpr int ANIMALS_PER_MAP = 3;

} // namespace

// The row number is the value of step, so a further step needs both a row here and a larger
// max_step. Hand places are shares of the window size; rows 9 to 14 repeat GOODS_AT, which makes
// the hand point at the item or animal drawn there.
const std::array<GameHelpLayer::Step, max_step> GameHelpLayer::STEPS = {{
    {"game_help_item_0", 0.0390625f, 0.6119792f, GOODS_NONE, nullptr},
    {"game_help_item_1", 0.0390625f, 0.4557292f, GOODS_NONE, nullptr},
    {"game_help_item_2", 0.9472656f, 0.6119792f, GOODS_NONE, nullptr},
    {"game_help_item_3", 0.9472656f, 0.4557292f, GOODS_NONE, nullptr},
    {"game_help_item_4", 0.9472656f, 0.2994792f, GOODS_NONE, nullptr},
    {"game_help_item_5", 0.1123047f, 0.9466146f, GOODS_NONE, nullptr},
    {"game_help_item_6", 0.3125f, 0.9466146f, GOODS_NONE, nullptr},
    {"game_help_item_7", 0.6738281f, 0.9505208f, GOODS_NONE, nullptr},
    {"game_help_item_8", 0.8886719f, 0.9505208f, GOODS_NONE, nullptr},
    {"game_help_item_9", 0.5f, 0.3f, GOODS_ITEM, "goods_1.png"},
    {"game_help_item_10", 0.5f, 0.3f, GOODS_ITEM, "goods_8.png"},
    {"game_help_item_11", 0.5f, 0.3f, GOODS_ITEM, "goods_2.png"},
    {"game_help_item_12", 0.5f, 0.3f, GOODS_ANIMAL, "250"},
    {"game_help_item_13", 0.5f, 0.3f, GOODS_ANIMAL, "251"},
    {"game_help_item_14", 0.5f, 0.3f, GOODS_ANIMAL, "252"},
    {"game_help_item_15", 0.5f, 0.3f, GOODS_NONE, nullptr},
}};

void GameHelpLayer::showHelpLayer(GameRunHost* host) {
    if (host != nullptr) {
        // The matching releaseClock is in onExit, so a change to one of them needs the same change
        // to the other.
        host->holdClock();
    }
    GameHelpLayer* layer = create(host);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (layer != nullptr && running != nullptr) {
        running->addChild(layer, HELP_Z_ORDER);
    }
    GameData::getInstance()->showTeach = false;
}

GameHelpLayer* GameHelpLayer::create(GameRunHost* host) {
    auto* layer = new (std::nothrow) GameHelpLayer(host);
    return engine::autoreleaseIfInitialised(layer, layer != nullptr && layer->init());
}

// Each map has three consecutive animal kinds and the stored number picks one of them: 251 on map
// 2 gives 251 + 3 * 2 - 250 = 7, and on map 0 it gives 1.
int GameHelpLayer::animalKindFor(const char* stored, unsigned int map) {
    return ZkTools::zkStrToInt(stored) + ANIMALS_PER_MAP * static_cast<int>(map) -
           STORED_ANIMAL_BASE;
}

bool GameHelpLayer::init() {
    if (!LayerColor::initWithColor(FILL_COLOR)) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    textLabel = ZkLabelUtils::createLabelWithFontSizeAndColor("", TEXT_FONT_SIZE, ZkColors::CYAN);
    if (textLabel != nullptr) {
        textLabel->setMaxLineWidth(window.width * TEXT_WRAP);
        textLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        textLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        textLabel->setPosition(window.width / 2.0f, window.height / 2.0f);
        addChild(textLabel);
        // Not fitted yet: the text is still empty, and setTeachInfoByStep fits this plate with
        // each new text. The continue line keeps its text, so its plate is fitted once, below.
        textPlate = engine::LayerColor::create(PLATE_COLOR);
        addChild(textPlate, PLATE_Z_ORDER);
    }
    continueLabel = ZkLabelUtils::createLabelWithFontSizeAndColor(
        ZkTextManager::getInstance()->getStringByName(CONTINUE_TEXT), CONTINUE_FONT_SIZE,
        ZkColors::WHITE);
    if (continueLabel != nullptr) {
        continueLabel->setMaxLineWidth(window.width * TEXT_WRAP);
        continueLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        continueLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        continueLabel->setPosition(window.width / 2.0f, window.height * CONTINUE_Y);
        addChild(continueLabel);
        engine::LayerColor* plate = engine::LayerColor::create(PLATE_COLOR);
        addChild(plate, PLATE_Z_ORDER);
        fitPlate(plate, continueLabel);
    }
    hand = engine::Sprite::createWithSpriteFrameName(HAND_FRAME);
    if (hand != nullptr) {
        // Anchored at its top-left corner, the hand hangs to the right of and below the point a
        // step names, and that corner marks the control.
        hand->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        hand->runAction(
            engine::RepeatForever::create(engine::Blink::create(BLINK_SECONDS, BLINKS)));
        addChild(hand, HAND_Z_ORDER);
    }
    // Must follow the creation of the labels and the hand, which it fills and places. goodsKind is
    // still GOODS_NONE, so this first call removes nothing.
    setTeachInfoByStep(0);
    return true;
}

void GameHelpLayer::onEnter() {
    LayerColor::onEnter();
    touchListener = engine::EventListenerTouchOneByOne::create();
    // Keeps a touch from the controls and the field below; it works only together with the true
    // that onTouchBegan returns.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Runs one past the last row: the sixteenth touch makes step 16, and the call below then
        // removes the layer. Removal may free it, so no member may be used after that call.
        ++step;
        setTeachInfoByStep(step);
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener, this);
}

// The clock is released last, when the tour no longer catches touches and the base class has left
// the stage.
void GameHelpLayer::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    touchListener = nullptr;
    LayerColor::onExit();
    if (host != nullptr) {
        host->releaseClock();
    }
}

void GameHelpLayer::setTeachInfoByStep(int s) {
    if (s >= max_step || s < 0) {
        removeSelf();
        return;
    }
    // goodsKind still describes the previous step here. The old node has to go before the field is
    // overwritten, or two nodes would share tag_goods.
    if (goodsKind != GOODS_NONE) {
        removeChildByTag(tag_goods, true);
    }
    const Step& info = STEPS[static_cast<std::size_t>(s)];
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    goodsKind = info.goodsKind;
    engine::Node* goods = nullptr;
    if (goodsKind == GOODS_ITEM) {
        goods = engine::Sprite::createWithSpriteFrameName(info.goods);
    } else if (goodsKind == GOODS_ANIMAL) {
        Animal* animal = Animal::create();
        if (animal != nullptr) {
            animal->setIndex(
                animalKindFor(info.goods, GameData::getInstance()->currentMap.getValue()));
        }
        goods = animal;
    }
    if (goods != nullptr) {
        goods->setPosition(window.width * GOODS_AT.x, window.height * GOODS_AT.y);
        addChild(goods, GOODS_Z_ORDER, tag_goods);
    }
    if (textLabel != nullptr) {
        textLabel->setString(ZkTextManager::getInstance()->getStringByName(info.textName));
        fitPlate(textPlate, textLabel);
    }
    if (hand != nullptr) {
        hand->setPosition(window.width * info.handX, window.height * info.handY);
    }
}

// Relies on the label being anchored at its centre, while the plate is placed by its lower-left
// corner. A text of 400 x 60 gets a plate of 448 x 88; with the label at (480, 320) the plate goes
// to (256, 276). The label must not be null.
void GameHelpLayer::fitPlate(engine::LayerColor* plate, const engine::Label* label) {
    if (plate == nullptr) {
        return;
    }
    const engine::Size text = label->getContentSize();
    plate->setContentSize(
        engine::Size(text.width + 2.0f * PLATE_PADDING_X, text.height + 2.0f * PLATE_PADDING_Y));
    plate->setPosition(label->getPositionX() - plate->getContentSize().width / 2.0f,
                       label->getPositionY() - plate->getContentSize().height / 2.0f);
}

void GameHelpLayer::removeSelf() {
    removeFromParentAndCleanup(true);
}
