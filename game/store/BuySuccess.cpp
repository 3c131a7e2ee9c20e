/*
 * Lays out a celebration for one machine and closes it at the end of a touch. It is built in two
 * steps: init makes the veil, and initWithImage, which measures that veil, adds the pictures, text
 * and stars. Places are mostly reckoned from the middle in shares of the turning burst's size. The
 * touch listener lives only between onEnter and onExit.
 */
#include "game/store/BuySuccess.h"

#include <array>
#include <cstdio>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/ui/Flash.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr engine::Color4B VEIL_COLOR{0, 0, 0, 160};

constexpr const char* BURST_FRAME = "purchase_flash_bg.png";
constexpr float BURST_TURN_SECONDS = 7.0f;
constexpr float BURST_TURN_DEGREES = 360.0f;
constexpr const char* MACHINE_FRAME_PATTERN = "buy_success_%d.png";
// Holds the sixteen fixed characters of the name, up to eight for the number, and the closing
// zero.
constexpr std::size_t MACHINE_FRAME_BUFFER = 25;
constexpr float MACHINE_Y = 0.55f;
constexpr const char* BANNER_FRAME = "purchase_str_bg.png";
// Below the middle, as shares of the burst's height.
constexpr float BANNER_DROP = 0.14f;
// Slightly more than BANNER_DROP, so the text's centre lies a little below the banner's.
constexpr float BANNER_TEXT_DROP = 0.17f;
constexpr const char* BANNER_TEXT = "str_purchase_success";
constexpr float BANNER_FONT_SIZE = 36.0f;
constexpr int BANNER_OUTLINE_WIDTH = 4;
constexpr engine::Color4B BANNER_OUTLINE_COLOR{167, 39, 23, 255};

// The burst is added without an order and so gets zero, below everything named here.
enum ZOrder { MACHINE_Z = 1, BANNER_Z = 2, BANNER_TEXT_Z = 3, SPARKLE_Z = 4 };

// Sparkles around the middle, offset by shares of the burst's size, each with a star at its
// centre.
struct SparkleLayout {
    // dx and dy are measured from the middle, up and right being positive. With a burst 400 wide,
    // a dx of -0.3 puts the sparkle 120 points to the left.
    const char* frame;
    float dx;
    float dy;
    StarSpot star;
};
constexpr std::array<SparkleLayout, 3> SPARKLES = {{
    {"purchase_star_0.png", -0.3f, 0.0f, {STAR_1_SPIN, 1.0f, 0.5f, 0.5f}},
    {"purchase_star_0.png", 0.3f, 0.05f, {STAR_2_TWINKLE, 1.0f, 0.5f, 0.5f}},
    {"purchase_star_1.png", -0.2f, 0.15f, {STAR_1_TWINKLE, 0.75f, 0.5f, 0.5f}},
}};

// Stars at shares of the machine picture's size, then of the banner's.
constexpr std::array<StarSpot, 4> MACHINE_STARS = {{
    {STAR_2_TWINKLE, 1.0f, 0.35f, 0.89f},
    {STAR_1_SPIN, 1.0f, 0.5f, 0.15f},
    {STAR_1_TWINKLE, 1.25f, 0.65f, 0.6f},
    {STAR_1_TWINKLE, 0.75f, 0.2f, 0.45f},
}};
constexpr std::array<StarSpot, 2> BANNER_STARS = {{
    {STAR_2_TWINKLE, 1.0f, 0.0457f, 0.1364f},
    {STAR_1_TWINKLE, 1.0f, 0.9604f, 0.5818f},
}};

} // namespace

bool BuySuccess::init() {
    return initWithColor(VEIL_COLOR);
}

// Must follow a successful init, because the content size read here is the veil's. Returns false
// when one of the main pieces cannot be made, and the caller should then not show the layer.
bool BuySuccess::initWithImage(int index) {
    const engine::Size size = getContentSize();
    const engine::Vec2 middle(size.width / 2, size.height / 2);
    char machineFrame[MACHINE_FRAME_BUFFER];
    // Index 2 gives "buy_success_2.png". Passing the buffer's size makes snprintf cut a longer
    // name instead of writing past the end.
    std::snprintf(machineFrame, sizeof machineFrame, MACHINE_FRAME_PATTERN, index);
    engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName(BURST_FRAME);
    engine::Sprite* machine = engine::Sprite::createWithSpriteFrameName(machineFrame);
    engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName(BANNER_FRAME);
    engine::Label* text = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName(BANNER_TEXT), BANNER_FONT_SIZE,
        ZkColors::WHITE, BANNER_OUTLINE_WIDTH, BANNER_OUTLINE_COLOR);
    // Tested before anything is added, so a failure leaves the veil without a half-built picture
    // on it.
    if (burst == nullptr || machine == nullptr || banner == nullptr || text == nullptr) {
        return false;
    }
    const engine::Size burstSize = burst->getContentSize();
    burst->setPosition(middle);
    burst->runAction(engine::RepeatForever::create(
        engine::RotateBy::create(BURST_TURN_SECONDS, BURST_TURN_DEGREES)));
    // The other pieces are added to the layer and not to the burst, since children of the burst
    // would turn with it.
    addChild(burst);
    machine->setPosition(middle.x, size.height * MACHINE_Y);
    addChild(machine, MACHINE_Z);
    banner->setPosition(middle.x, middle.y - BANNER_DROP * burstSize.height);
    addChild(banner, BANNER_Z);
    text->setPosition(middle.x, middle.y - BANNER_TEXT_DROP * burstSize.height);
    addChild(text, BANNER_TEXT_Z);
    for (const SparkleLayout& layout : SPARKLES) {
        engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName(layout.frame);
        // Sparkles are decoration: a missing one is passed over and the celebration still counts
        // as built.
        if (sparkle == nullptr) {
            continue;
        }
        sparkle->setPosition(middle.x + layout.dx * burstSize.width,
                             middle.y + layout.dy * burstSize.height);
        Flash::addStarTo(sparkle, layout.star);
        addChild(sparkle, SPARKLE_Z);
    }
    for (const StarSpot& spot : MACHINE_STARS) {
        // The star becomes part of the machine picture, so its shares are of that picture and it
        // would move along with it.
        Flash::addStarTo(machine, spot);
    }
    for (const StarSpot& spot : BANNER_STARS) {
        Flash::addStarTo(banner, spot);
    }
    return true;
}

void BuySuccess::onEnter() {
    LayerColor::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the start is what makes the engine deliver the end, which closes the layer.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { removeFromParent(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void BuySuccess::onExit() {
    // Pairs with onEnter, which adds a new listener on every entry; without this a second entry
    // would leave two. The listener's callback also holds a bare pointer to this layer.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    LayerColor::onExit();
}
