/*
 * Shows the notice for an unlocked map: a dark veil, a panel and a slowly turning halo. init()
 * builds it all at once; the panel carries its texts and stars as children, placed by shares of
 * its size, while the halo is a sibling behind it. The layer swallows touches while it listens,
 * and when the finger lifts it hands control back through leaveForRun() and the host.
 */
#include "game/maps/Unlock.h"

#include <array>
#include <new>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/base/Macros.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/hud/FlashSpots.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/PanelExit.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

// An alpha of 100 out of 255 is about 39 percent, so the scene behind still shows through the
// black.
constexpr engine::Color4B VEIL_COLOR{0, 0, 0, 100};
constexpr const char* PANEL_FRAME = "unlock_panel.png";
constexpr const char* HALO_FRAME = "flash_bg.png";
const engine::Vec2 PANEL_AT(0.5f, 0.6f);
// Shares of the window: at a height of 1280 the halo's centre is at 800 and the panel's at 768, so
// the halo sits slightly higher.
const engine::Vec2 HALO_AT(0.5f, 0.625f);
constexpr int PANEL_Z_ORDER = 1;
// Lower than the panel's order, so the halo is drawn behind it although it is added later.
constexpr int HALO_Z_ORDER = 0;
constexpr float HALO_TURN_SECONDS = 7.0f;
constexpr float FULL_TURN = 360.0f;

struct TextStyle {
    float x;
    float y;
    // The text's box: a share of the panel's width, a height in points.
    float width;
    float height;
    float fontSize;
    engine::Color4B color;
    int outlineWidth;
    engine::Color4B outlineColor;
};
// Places as shares of the panel. The three boxes are stacked inside the gilt rim with a little
// room between them; a text that would not fit its box is drawn smaller.
constexpr TextStyle TITLE{
    0.5f, 0.8f, 0.86f, 62.0f, 40.0f, {248, 254, 81, 255}, 6, {97, 25, 30, 255}};
constexpr TextStyle MAP_NAME{
    0.5f, 0.555f, 0.86f, 56.0f, 42.0f, {253, 237, 80, 255}, 2, {69, 138, 46, 255}};
// The outline values are not read, since the message's label is made without an outline.
constexpr TextStyle MESSAGE{0.5f, 0.265f,      0.7f, 84.0f, 32.0f, {122, 249, 253, 255},
                            0,    {0, 0, 0, 0}};

constexpr std::array<FlashSpot, 4> STARS = {{
    {0, 1.25f, 0.0494f, 0.7490f},
    {0, 0.75f, 0.0857f, 0.3089f},
    {3, 0.75f, 0.9247f, 0.3012f},
    {0, 1.0f, 0.9662f, 0.6795f},
}};

// A null label is left out and the rest of the panel still appears. The box's width scales with
// the panel but its height does not: on a panel 500 wide the title gets 0.86 * 500 = 430 by 62.
void addText(engine::Node* panel, engine::Label* label, const TextStyle& style) {
    if (label == nullptr) {
        return;
    }
    const engine::Size size = panel->getContentSize();
    ZkLabelUtils::fitInBox(label, engine::Size(size.width * style.width, style.height));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(size.width * style.x, size.height * style.y);
    panel->addChild(label);
}

} // namespace

Unlock* Unlock::create(GameRunHost* host) {
    auto* panel = new (std::nothrow) Unlock(host);
    // The null test comes first, so init() is not called when the allocation failed.
    return engine::autoreleaseIfInitialised(panel, panel != nullptr && panel->init());
}

bool Unlock::init() {
    if (!LayerColor::initWithColor(VEIL_COLOR)) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const int map = GameData::getInstance()->getCurrentMap();
    ZkTextManager* texts = ZkTextManager::getInstance();

    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName(PANEL_FRAME);
    // Without its picture the panel's texts and stars are missing too, but the halo and the touch
    // listener below are still set up, so a tap can still close the layer.
    if (panel != nullptr) {
        panel->setPosition(window.width * PANEL_AT.x, window.height * PANEL_AT.y);
        addChild(panel, PANEL_Z_ORDER);
        addText(panel,
                ZkLabelUtils::createLabelWithSizeColorAndOutline(
                    texts->getStringByName("str_congratulation"), TITLE.fontSize, TITLE.color,
                    TITLE.outlineWidth, TITLE.outlineColor),
                TITLE);
        addFlashSpots(panel, STARS);
        addText(panel,
                ZkLabelUtils::createLabelWithFontSizeAndColor(texts->getStringByName("unlock_map"),
                                                              MESSAGE.fontSize, MESSAGE.color),
                MESSAGE);
        // An index outside the maps falls back to the first name: 2 stays 2, while -1 and
        // MAP_COUNT both give 0. Cast without this test, -1 would become a huge array index.
        const std::size_t name =
            map >= 0 && map < GameData::MAP_COUNT ? static_cast<std::size_t>(map) : 0;
        addText(panel,
                ZkLabelUtils::createLabelWithSizeColorAndOutline(
                    texts->getStringByName(MAP_NAMES[name]), MAP_NAME.fontSize, MAP_NAME.color,
                    MAP_NAME.outlineWidth, MAP_NAME.outlineColor),
                MAP_NAME);
    }
    if (engine::Sprite* halo = engine::Sprite::createWithSpriteFrameName(HALO_FRAME)) {
        halo->setPosition(window.width * HALO_AT.x, window.height * HALO_AT.y);
        // A full turn ends at the angle it began with, so the repeats join without a jump.
        halo->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(HALO_TURN_SECONDS, FULL_TURN)));
        addChild(halo, HALO_Z_ORDER);
    }
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerTouchOneByOne::createSwallowingFor(this), this);
    return true;
}

void Unlock::onExit() {
    // No pointer to the listener was kept in init(), so it is removed by its target.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    LayerColor::onExit();
}

bool Unlock::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claims the touch wherever it lands; a refused one would not lead to onTouchEnded().
    return true;
}

void Unlock::onTouchEnded(engine::Touch*, engine::Event*) {
    // There is no hit test, so lifting the finger on the panel or beside it leaves alike.
    leaveForRun(this, host, &GameRunHost::releaseClock);
}
