/*
 * Builds the results panel while it is still off the scene, then judges the run and shows the
 * panel, and hands the player's choice to the host once the panel has gone. init() builds either
 * the contest parts or the score parts, by game mode, so the pointers of the other set stay null
 * and later code tests them before use. showPanel() must follow a successful create(): it fills in
 * the result, adds the layer to the running scene and starts the slide. From then on isReady gates
 * the buttons, and exitAction carries the choice across the slide out to moveOutCallback(), which
 * may free the panel.
 */
#include "game/hud/GameoverLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/data/ZkTools.h"
#include "game/hud/FlashSpots.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/PanelExit.h"
#include "game/hud/ParticleMoreValue.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

// Red, green, blue, then opacity: at 80 of 255 the dark tint covers under a third, so the halted
// run still shows through behind the panel.
constexpr engine::Color4B FILL_COLOR{20, 20, 20, 80};
constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr const char* DIGIT_STRIP = "nums/game_over_nums.png";

// Stacking inside this layer: the turning glow lies behind, the board and the star bursts share
// the next level, and the buttons stay above both so that stars don't cover them.
constexpr int MENU_Z_ORDER = 2;
constexpr int BOARD_Z_ORDER = 1;
constexpr int GLOW_Z_ORDER = 0;
constexpr int BURST_Z_ORDER = 1;
// The board hangs from this height; the title and the buttons are placed from it.
const engine::Vec2 BOARD_AT(0.5f, 0.55f);
const engine::Vec2 GLOW_AT(0.5f, 0.625f);
constexpr float GLOW_TURN_SECONDS = 3.0f;
constexpr float FULL_TURN = 360.0f;
// Buttons sit this many board heights below the board's top, b = restart button widths apart.
constexpr float BUTTON_DROP = 1.1f;
constexpr float BUTTON_SPACING = 1.5f;

// Contest.
const engine::Vec2 TROPHY_AT(0.5f, 0.55f);
constexpr float TROPHY_SCALE = 1.25f;
constexpr int TROPHY_Z_ORDER = 2;
const engine::Vec2 CONTEST_TITLE_AT(0.5f, 0.51f);
// The straight face of the trophy's ribbon, as a share of the window's width; longer titles
// (French, Russian) shrink to it rather than run past its curled ends.
constexpr float CONTEST_TITLE_ROOM = 0.45f;
// The lost run's advice keeps clear of the board's gold rim.
constexpr float SUGGEST_MARGIN = 40.0f;
constexpr int CONTEST_TITLE_Z_ORDER = 3;
constexpr int PK_STAR_Z_ORDER = 2;
constexpr int WINNER_Z_ORDER = 1;
const engine::Vec2 LEFT_WINNER_AT(0.08f, 0.7f);
const engine::Vec2 RIGHT_WINNER_AT(0.92f, 0.7f);

// One star of the contest view. The position is in shares of the window; the two scales are kept
// apart so that a negative scaleX can mirror the star without changing its height.
struct PkStar {
    float x;
    float y;
    float scaleX;
    float scaleY;
    int flashType;
};
// The two stars on the right have a negative scaleX, which flips them to face the other way. The
// last one, at -0.75 by 0.75, is a mirrored star at three quarters of its size.
constexpr std::array<PkStar, 4> PK_STARS = {{
    {0.21484375f, 0.59895831f, 1.0f, 1.0f, 5},
    {0.40234375f, 0.74609375f, 1.25f, 1.25f, 5},
    {0.5859375f, 0.7421875f, -1.0f, 1.0f, 4},
    {0.77636719f, 0.62760419f, -0.75f, 0.75f, 1},
}};
constexpr float PK_STAR_FLASH_SIZE = 1.0f;
// Type, size, then x and y as shares of the trophy itself, not of the window, so the sparkles keep
// their places on it when TROPHY_SCALE or the window changes.
constexpr std::array<FlashSpot, 10> TROPHY_FLASHES = {{
    {4, 0.75f, 0.0473f, 0.1111f},
    {4, 1.0f, 0.0613f, 0.7014f},
    {4, 1.25f, 0.2592f, 0.75f},
    {4, 1.0f, 0.3538f, 0.6389f},
    {4, 1.25f, 0.3958f, 0.7569f},
    {1, 0.75f, 0.4991f, 0.7708f},
    {4, 0.5f, 0.5482f, 0.8333f},
    {4, 1.0f, 0.7391f, 0.7083f},
    {2, 1.25f, 0.9247f, 0.7431f},
    {4, 1.0f, 0.9352f, 0.1389f},
}};

// Single and co-operative modes.
const engine::Vec2 ICON_AT(0.5f, 0.525f);
constexpr float SCORE_ROW = 0.45f;
constexpr float GOLD_ICON_SHIFT = 0.75f;
constexpr float GOLD_SIGN_SCALE = 0.6f;
constexpr float REWARD_SCALE = 0.6f;
constexpr float REWARD_SHIFT = 1.0f / 3.0f;
constexpr int TITLE_Z_ORDER = 2;
constexpr int SUGGEST_Z_ORDER = 1;
constexpr std::array<FlashSpot, 9> ICON_FLASHES = {{
    {0, 1.25f, 0.0646f, 0.5775f},
    {2, 1.0f, 0.2615f, 0.1925f},
    {4, 0.75f, 0.5446f, 0.2727f},
    {3, 0.75f, 0.7692f, 0.3209f},
    {2, 0.5f, 0.9508f, 0.2513f},
    {0, 1.25f, 0.92f, 0.5561f},
    {4, 0.75f, 0.2646f, 0.8182f},
    {4, 1.5f, 0.3877f, 0.5668f},
    {0, 1.0f, 0.5077f, 0.5936f},
}};

// The look of one text. The name is a key for ZkTextManager, not the words shown, so the wording
// can follow the language while size and colours stay fixed here.
struct TextStyle {
    const char* name;
    float fontSize;
    engine::Color4B color;
    int outlineWidth;
    engine::Color4B outlineColor;
};
constexpr TextStyle CONTEST_TITLE{
    "str_game_over", 100.0f, {255, 237, 66, 255}, 12, {233, 57, 0, 255}};
constexpr TextStyle WON_TITLE{"str_great", 80.0f, {247, 209, 71, 255}, 8, {43, 2, 4, 255}};
// Just a key and a colour, since a lost run reuses the label built with WON_TITLE: it keeps that
// style's font size and outline.
constexpr const char* LOST_TITLE = "str_sorry";
constexpr engine::Color4B LOST_TITLE_COLOR{206, 206, 206, 255};
constexpr TextStyle SUGGEST{"game_fail_suggest", 32.0f, {115, 246, 165, 255}, 2, {0, 0, 0, 255}};

// Bursts of a won run land in the middle 60 % of the window.
constexpr float BURST_MARGIN = 0.2f;
constexpr float BURST_SPAN = 0.6f;

// May give back null when the label can't be made; the callers here test for it before they place
// the text.
engine::Label* createText(const TextStyle& style) {
    return ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName(style.name), style.fontSize, style.color,
        style.outlineWidth, style.outlineColor);
}

engine::MenuItemSprite* createButton(const char* base, bool withDisabled,
                                     const engine::MenuCallback& callback) {
    const std::string name(base);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(name + "_nor.png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(name + "_down.png");
    engine::Sprite* disabled =
        withDisabled ? engine::Sprite::createWithSpriteFrameName(name + "_dis.png") : nullptr;
    if (normal == nullptr) {
        return nullptr;
    }
    return engine::MenuItemSprite::create(normal, pressed, disabled, callback);
}

// A map number outside the table falls back to the factor of map 0, so the lookup stays within its
// bounds.
float rewardDivisor(unsigned int map) {
    return GameData::LEVEL_TARGET_FACTOR[map < static_cast<unsigned int>(GameData::MAP_COUNT) ? map
                                                                                              : 0];
}

} // namespace

// The nothrow form gives null when memory runs out, and the test of layer before init() covers
// that. The host is only stored here; the layer doesn't take it over.
GameoverLayer* GameoverLayer::create(GameRunHost* host) {
    auto* layer = new (std::nothrow) GameoverLayer(host);
    return engine::autoreleaseIfInitialised(layer, layer != nullptr && layer->init());
}

// The surplus is taken as a share of the target, then measured against how far the map's factor
// lies from 1. With a factor of 1.5, a target of 1000 and 1250 earned, that is 0.25 / 0.5 * 100 =
// 50, or 25 on a level passed before. The limits apply before the halving, so a repeated win can
// pay as little as 5 and at most 50.
int GameoverLayer::rewardFor(unsigned int map, unsigned int money, unsigned int target,
                             bool passedBefore) {
    int reward = MIN_REWARD;
    // Both tests guard the arithmetic: a zero target would divide by zero, and money below the
    // target would wrap round in the unsigned subtraction. Such input gets the minimum reward.
    if (target > 0 && money >= target) {
        const float surplus = static_cast<float>(money - target) / static_cast<float>(target);
        reward = static_cast<int>(surplus / std::fabs(rewardDivisor(map) - 1.0f) * 100.0f);
    }
    reward = std::clamp(reward, MIN_REWARD, MAX_REWARD);
    return passedBefore ? reward >> 1 : reward;
}

bool GameoverLayer::init() {
    if (!LayerColor::initWithColor(FILL_COLOR)) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("game_over_panel.png");
    engine::Size boardSize;
    if (board != nullptr) {
        // With its anchor at the top centre the board hangs down from BOARD_AT, so art of another
        // height leaves the top edge where the title sits.
        board->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        board->setPosition(window.width * BOARD_AT.x, window.height * BOARD_AT.y);
        addChild(board, BOARD_Z_ORDER);
        boardSize = board->getContentSize();
    }
    // The mode is read here and again in showPanel(), and it has to be the same at both times: the
    // parts built now are the ones the result is shown with.
    if (GameData::getInstance()->gameMode == GAME_MODE_DOUBLE_PK) {
        buildContest(window);
    } else {
        buildScore(window, boardSize, board);
    }
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("flash_bg.png")) {
        glow->setPosition(window.width * GLOW_AT.x, window.height * GLOW_AT.y);
        glow->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(GLOW_TURN_SECONDS, FULL_TURN)));
        addChild(glow, GLOW_Z_ORDER);
    }
    // The buttons come last because their height depends on the size of the board measured above.
    buildButtons(window, boardSize);
    return true;
}

// Builds the contest view without naming a winner. The trophy and the title stand on their bottom
// edges, and the winner's sign is made but kept hidden until showContestResult() knows the two
// sums.
void GameoverLayer::buildContest(const engine::Size& window) {
    engine::Sprite* trophy = engine::Sprite::createWithSpriteFrameName("game_pk_bijou.png");
    if (trophy != nullptr) {
        trophy->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        trophy->setPosition(window.width * TROPHY_AT.x, window.height * TROPHY_AT.y);
        trophy->setScale(TROPHY_SCALE);
        addChild(trophy, TROPHY_Z_ORDER);
        addFlashSpots(trophy, TROPHY_FLASHES);
    }
    if (engine::Label* title = createText(CONTEST_TITLE)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        title->setPosition(window.width * CONTEST_TITLE_AT.x, window.height * CONTEST_TITLE_AT.y);
        ZkLabelUtils::shrinkToWidth(title, window.width * CONTEST_TITLE_ROOM);
        addChild(title, CONTEST_TITLE_Z_ORDER);
    }
    for (const PkStar& spot : PK_STARS) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("game_pk_star.png");
        if (star == nullptr) {
            continue;
        }
        star->setPosition(window.width * spot.x, window.height * spot.y);
        star->setScaleX(spot.scaleX);
        star->setScaleY(spot.scaleY);
        addChild(star, PK_STAR_Z_ORDER);
        // A single spot in the middle of the star. As a child of the star it follows the star's
        // scale and mirroring.
        const FlashSpot centre{spot.flashType, PK_STAR_FLASH_SIZE, 0.5f, 0.5f};
        addFlashSpots(star, std::span<const FlashSpot>(&centre, 1));
    }
    winnerSign = engine::Sprite::createWithSpriteFrameName("game_pk_winner.png");
    if (winnerSign != nullptr) {
        winnerSign->setVisible(false);
        addChild(winnerSign, WINNER_Z_ORDER);
    }
}

// The gold row and the advice are children of the board and use its own coordinates, so they are
// skipped when there is no board. The icon and the title belong to the layer and are placed by the
// window. Both outcomes are prepared here: the view starts as a won run with the advice hidden,
// and showPanel() switches it over for a lost one.
void GameoverLayer::buildScore(const engine::Size& window, const engine::Size& board,
                               engine::Node* panel) {
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("game_over_icon.png")) {
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        icon->setPosition(window.width * ICON_AT.x, window.height * ICON_AT.y);
        addChild(icon, BOARD_Z_ORDER);
        addFlashSpots(icon, ICON_FLASHES);
    }
    if (panel != nullptr) {
        const float row = board.height * SCORE_ROW;
        goldIcon = engine::Sprite::createWithSpriteFrameName("top_icon_gold.png");
        // The icon's width also places the number. On a board 600 wide with an icon of 60, the
        // icon is centred at 300 - 45 = 255 and the number starts at 300 + 20 = 320. Without the
        // icon the width counts as 0 and the number starts in the middle.
        const float iconWidth = goldIcon != nullptr ? goldIcon->getContentSize().width : 0.0f;
        if (goldIcon != nullptr) {
            goldIcon->setPosition(board.width / 2.0f - GOLD_ICON_SHIFT * iconWidth, row);
            panel->addChild(goldIcon);
        }
        goldSign = engine::Sprite::createWithSpriteFrameName("game_over_gold_sign.png");
        if (goldSign != nullptr) {
            goldSign->setScale(GOLD_SIGN_SCALE);
            goldSign->setPosition(board.width / 2.0f, row);
            panel->addChild(goldSign);
        }
        rewardLabel = engine::Label::createWithDigitStrip(DIGIT_STRIP);
        if (rewardLabel != nullptr) {
            rewardLabel->setString("0");
            rewardLabel->setScale(REWARD_SCALE);
            // Anchored at its left edge, so the number grows to the right when the reward replaces
            // the "0" and doesn't run back over the sign.
            rewardLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            rewardLabel->setPosition(board.width / 2.0f + iconWidth * REWARD_SHIFT, row);
            panel->addChild(rewardLabel);
        }
        suggestLabel = createText(SUGGEST);
        if (suggestLabel != nullptr) {
            suggestLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            suggestLabel->setPosition(board.width / 2.0f, board.height / 2.0f);
            ZkLabelUtils::shrinkToWidth(suggestLabel, board.width - 2.0f * SUGGEST_MARGIN);
            suggestLabel->setVisible(false);
            panel->addChild(suggestLabel, SUGGEST_Z_ORDER);
        }
    }
    titleLabel = createText(WON_TITLE);
    if (titleLabel != nullptr) {
        titleLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The title is centred on the board's top edge, half above it and half below.
        titleLabel->setPosition(window.width * BOARD_AT.x, window.height * BOARD_AT.y);
        addChild(titleLabel, TITLE_Z_ORDER);
    }
}

// Sets the three buttons in a row under the board, with the home button in the middle. The menu
// itself sits at the origin, so the items can be placed in the layer's own coordinates. A button
// whose art is missing leaves its place empty and doesn't shift the others.
void GameoverLayer::buildButtons(const engine::Size& window, const engine::Size& board) {
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) {
        return;
    }
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, MENU_Z_ORDER);
    engine::MenuItemSprite* restart = createButton(
        "btn_restart", false, [this](engine::Ref* sender) { restartCallback(sender); });
    engine::MenuItemSprite* home = createButton(
        "btn_home", false, [this](engine::Ref* sender) { backToMenuCallback(sender); });
    nextButton =
        createButton("btn_next", true, [this](engine::Ref* sender) { nextLevelCallback(sender); });
    // With a window 1000 high and a board of 200, the top of the board is at 550 and the buttons
    // are at 550 - 220 = 330, a tenth of the board's height below its bottom edge.
    const float y = window.height * BOARD_AT.y - BUTTON_DROP * board.height;
    const float spacing =
        restart != nullptr ? BUTTON_SPACING * restart->getContentSize().width : 0.0f;
    const float centre = window.width / 2.0f;
    const std::array<std::pair<engine::MenuItemSprite*, float>, 3> row = {
        {{restart, centre - spacing}, {home, centre}, {nextButton, centre + spacing}}};
    for (const auto& [button, x] : row) {
        if (button != nullptr) {
            button->setPosition(x, y);
            menu->addChild(button);
        }
    }
}

// Claiming each touch as it begins, together with swallowing, keeps touches from the play field
// underneath. The listener is bound to this node, which is how onExit() finds it again without a
// stored pointer.
void GameoverLayer::onEnter() {
    LayerColor::onEnter();
    auto* swallowAll = engine::EventListenerTouchOneByOne::create();
    swallowAll->setSwallowTouches(true);
    swallowAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        swallowAll, this);
}

void GameoverLayer::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    LayerColor::onExit();
}

// Compares the money of the two players, the first of whom has the left side. On a tie the sign
// stays hidden. Nothing is paid or saved here.
void GameoverLayer::showContestResult(const engine::Size& window) {
    const GameData* data = GameData::getInstance();
    const unsigned int first = data->runMoney[0].getValue();
    const unsigned int second = data->runMoney[1].getValue();
    if (winnerSign == nullptr || first == second) {
        return;
    }
    const bool left = first > second;
    // The sign is held by its outer edge, so on either side it extends inwards from its place near
    // the window's border.
    winnerSign->setAnchorPoint(left ? engine::Vec2(0.0f, 0.5f) : engine::Vec2(1.0f, 0.5f));
    const engine::Vec2 at = left ? LEFT_WINNER_AT : RIGHT_WINNER_AT;
    winnerSign->setPosition(window.width * at.x, window.height * at.y);
    winnerSign->setVisible(true);
}

// Pays, celebrates and records a won run, in that order. The progress and the record are both
// updated before dataChanged() and saveData(), so the save at the end covers the gold, the opened
// level and the record together. showPanel() calls it once per showing; a second call would pay
// again.
void GameoverLayer::payWonRun() {
    GameData* data = GameData::getInstance();
    const unsigned int map = data->currentMap.getValue();
    const unsigned int level = data->currentLevel.getValue();
    std::int32_t& progress = data->mapProgress[map];
    // Progress counts the levels passed on the map, with levels numbered from 0: after level 3 it
    // is 4, and 4 > 3 means passed. This has to be read before progress is raised further down, or
    // a first win would count as a repeat and pay half.
    const bool passedBefore = progress > static_cast<std::int32_t>(level);
    const int reward =
        rewardFor(map, data->runMoney[0].getValue(), data->levelTarget.getValue(), passedBefore);
    data->gainGold(reward);
    if (rewardLabel != nullptr) {
        rewardLabel->setString(ZkTools::zkIntToStr(reward));
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Texture2D* star =
        engine::TextureCache::getInstance()->addImage(ParticleBijo::STAR_TEXTURE);
    const int spanX = static_cast<int>(BURST_SPAN * window.width);
    const int spanY = static_cast<int>(BURST_SPAN * window.height);
    for (int i = 0; i < BURST_COUNT; ++i) {
        ParticleMoreValue* burst = ParticleMoreValue::create();
        if (burst == nullptr) {
            continue;
        }
        const int r1 = std::rand();
        const int r2 = std::rand();
        // In a window 1000 wide the span is 600, so the remainder is 0 to 599 and the burst lands
        // between 200 and 799. The positions belong to the layer and match the window once the
        // panel has slid down to rest.
        burst->setPosition(BURST_MARGIN * window.width + static_cast<float>(r1 % spanX),
                           BURST_MARGIN * window.height + static_cast<float>(r2 % spanY));
        addChild(burst, BURST_Z_ORDER);
        burst->setTexture(star);
        burst->setAutoRemoveOnFinish(true);
    }
    // Progress is raised but not lowered, so winning an early level again doesn't close the later
    // ones.
    if (progress < static_cast<std::int32_t>(level) + 1) {
        progress = static_cast<std::int32_t>(level) + 1;
    }
    // The records of all maps lie in one flat table, one run of LEVELS_PER_MAP entries after
    // another.
    ZkEncryptData& record = data->levelRecords[map * GameData::LEVELS_PER_MAP + level];
    // Keeps the best of the old record, this reward and the minimum: an old 35 stays when 25 is
    // paid, and a first win that pays 10 is recorded as 20.
    record =
        ZkEncryptData(std::max({record.getValue(), static_cast<unsigned int>(reward), MIN_RECORD}));
    data->dataChanged();
    data->saveData();
}

// Call this once the run's money is final, since the result is judged and paid at once, before the
// panel is seen. A run that exactly meets the target counts as won. The co-operative mode takes
// the same path as the single one and is judged by the first entry of runMoney.
void GameoverLayer::showPanel() {
    GameData* data = GameData::getInstance();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const unsigned int map =
        data->currentMap.getValue() < static_cast<unsigned int>(GameData::MAP_COUNT)
            ? data->currentMap.getValue()
            : 0;
    const unsigned int level = data->currentLevel.getValue();
    if (nextButton != nullptr) {
        nextButton->setEnabled(true);
    }
    if (data->gameMode == GAME_MODE_DOUBLE_PK) {
        showContestResult(window);
    } else if (data->runMoney[0].getValue() < data->levelTarget.getValue()) {
        if (titleLabel != nullptr) {
            titleLabel->setString(ZkTextManager::getInstance()->getStringByName(LOST_TITLE));
            titleLabel->setTextColor(LOST_TITLE_COLOR);
        }
        for (engine::Node* row :
             {static_cast<engine::Node*>(goldIcon), static_cast<engine::Node*>(goldSign),
              static_cast<engine::Node*>(rewardLabel)}) {
            if (row != nullptr) {
                row->setVisible(false);
            }
        }
        if (suggestLabel != nullptr) {
            suggestLabel->setVisible(true);
        }
    } else {
        payWonRun();
    }
    if (nextButton != nullptr) {
        // Read after payWonRun(), so a level won just now already opens the next one. A lost run
        // still offers it if the level had been passed earlier.
        nextButton->setEnabled(data->mapProgress[map] > static_cast<std::int32_t>(level));
    }
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->addChild(this, PANEL_Z_ORDER, GAME_PANEL_TAG);
    }
    // The slide in is relative, so it has to start from exactly this height: 500 up, then 500
    // down, ends at 0.
    setPosition(0.0f, HIDDEN_HEIGHT);
    moveIn();
    PlatformHandler::showInterstitialAd();
}

// The common way out for the three buttons and onQuit(). Clearing isReady first means a second
// tap, or a tap during either slide, changes nothing: the first choice stands and one slide out
// runs.
void GameoverLayer::leaveBy(int action) {
    if (!isReady) {
        return;
    }
    isReady = false;
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    exitAction = action;
    moveOut();
}

void GameoverLayer::restartCallback(engine::Ref*) {
    leaveBy(EXIT_RESTART);
}

void GameoverLayer::backToMenuCallback(engine::Ref*) {
    leaveBy(EXIT_MENU);
}

void GameoverLayer::nextLevelCallback(engine::Ref*) {
    leaveBy(EXIT_NEXT);
}

void GameoverLayer::onQuit() {
    leaveBy(EXIT_MENU);
}

// The buttons stay dead until the slide ends. If moveOut() could start halfway, two relative moves
// would run at once and the panel would not leave from its resting place.
void GameoverLayer::moveIn() {
    isReady = false;
    runAction(engine::Sequence::create(
        engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(0.0f, -HIDDEN_HEIGHT)),
        engine::CallFunc::create([this] { moveInCallback(); }), nullptr));
}

void GameoverLayer::moveInCallback() {
    isReady = true;
}

void GameoverLayer::moveOut() {
    isReady = false;
    runAction(engine::Sequence::create(
        engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(0.0f, SLIDE_OUT_HEIGHT)),
        engine::CallFunc::create([this] { moveOutCallback(); }), nullptr));
}

// Turns the stored choice into a host operation. An unknown value leaves the order null, and the
// panel then goes without giving one. leaveForRun() must stay the last statement, as this object
// may be gone when it returns.
void GameoverLayer::moveOutCallback() {
    RunOrder order = nullptr;
    switch (exitAction) {
    case EXIT_RESTART:
        order = &GameRunHost::restartGame;
        break;
    case EXIT_NEXT:
        order = &GameRunHost::showStoreScene;
        break;
    case EXIT_MENU:
        order = &GameRunHost::backToMenuScene;
        break;
    default:
        break;
    }
    leaveForRun(this, host, order);
}
