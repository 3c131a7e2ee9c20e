/*
 * Builds one level's button out of a sprite with child pictures, and turns touches on it into a
 * callback. setLevelButton() compares the map's progress with the level to choose the locked or
 * the open look, and measures the touch area that later touches are tested against. A touch is
 * then a pair of calls: onTouchBeganHandler() marks the button held, and onTouchEndHandler()
 * restores the picture and may fire the callback. setLevelButton() is to run once per button,
 * before touches arrive, because the destructor gives back one reference to each frame.
 */
#include "game/levels/LevelButton.h"

#include <array>
#include <cstdio>

#include "engine/backend/Texture2D.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"

namespace {

constexpr const char* NORMAL_FRAME = "btn_level_nor.png";
constexpr const char* PRESSED_FRAME = "btn_level_dow.png";
constexpr const char* DISABLED_FRAME = "btn_level_dis.png";
constexpr const char* LOCK_FRAME = "level_lock.png";
constexpr const char* PASS_SIGN_FRAME = "level_pass_sign.png";
constexpr const char* DIGIT_STRIP = "nums/level_nums.png";

// The pass sign sits this share of the digit strip's height above the button's centre.
constexpr float PASS_SIGN_RISE = 0.125f;

// The stars' places are authored on a 171 x 161 button.
constexpr float STAR_GRID_WIDTH = 171.0f;
constexpr float STAR_GRID_HEIGHT = 161.0f;
// The coordinates are measured from the button's bottom left corner and are scaled to its real
// size when a star is placed.
struct LevelStar {
    int fromResult;
    const char* frame;
    float x;
    float y;
};
// Keep these in rising order of fromResult: addPassedLook() stops at the first star the result
// does not reach.
constexpr std::array<LevelStar, 3> STARS = {{
    {LevelButton::PASS_RESULT, "level_star_1.png", 49.0f, 47.0f},
    {LevelButton::TWO_STAR_RESULT, "level_star_0.png", 84.0f, 51.0f},
    {LevelButton::THREE_STAR_RESULT, "level_star_1.png", 116.0f, 47.0f},
}};

// The number: scaled, nudged left by a share of one glyph's width and up by a share of the
// strip's height from the button's centre.
constexpr float NUMBER_SCALE = 0.75f;
constexpr double NUMBER_SHIFT_X = 0.095;
constexpr double NUMBER_RISE = 0.275;
// Room for any 32-bit int: at most 11 characters with the sign, plus the terminator.
constexpr std::size_t NUMBER_BUFFER = 16;

} // namespace

// Undoes the retains of setLevelButton(). The sprite is not released here, as it was only added as
// a child.
LevelButton::~LevelButton() {
    if (pressedFrame != nullptr) {
        pressedFrame->release();
    }
    if (normalFrame != nullptr) {
        normalFrame->release();
    }
}

void LevelButton::setLevelButton(int level, int map) {
    levelIndex = level;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    pressedFrame = frames->getSpriteFrameByName(PRESSED_FRAME);
    normalFrame = frames->getSpriteFrameByName(NORMAL_FRAME);
    // The frames are kept as raw pointers and used on later touches, so the button holds its own
    // references instead of relying on the cache to keep them.
    if (pressedFrame != nullptr) {
        pressedFrame->retain();
    }
    if (normalFrame != nullptr) {
        normalFrame->retain();
    }
    buttonSprite = engine::Sprite::createWithSpriteFrameName(NORMAL_FRAME);
    if (buttonSprite == nullptr) {
        return;
    }
    addChild(buttonSprite);
    const engine::Size size = buttonSprite->getContentSize();
    // The sprite sits centred on this node's origin, so the area spans both sides of zero: a 171 x
    // 161 picture gives x from -85.5 to 85.5 and y from -80.5 to 80.5.
    touchRect = engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);

    GameData* data = GameData::getInstance();
    // The progress is the index of the highest open level: 5 opens levels 0 to 5 and locks 6. map
    // must be a valid index here. A locked button returns early, so it gets no number or stars.
    if (data->mapProgress[static_cast<std::size_t>(map)] < level) {
        isEnabled = false;
        buttonSprite->setSpriteFrame(DISABLED_FRAME);
        if (engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(LOCK_FRAME)) {
            lock->setPosition(size.width / 2, size.height / 2);
            buttonSprite->addChild(lock);
        }
        return;
    }
    // Stays 0 x 0 if the strip can't be loaded; the offsets below then vanish and the pass sign
    // falls on the centre.
    engine::Size digits;
    if (engine::Texture2D* strip = engine::TextureCache::getInstance()->addImage(DIGIT_STRIP)) {
        digits = engine::Size(static_cast<float>(strip->getPixelsWide()),
                              static_cast<float>(strip->getPixelsHigh()));
    }
    // Records of all maps lie in one row, map after map: with 23 levels per map, level 4 of map 1
    // is slot 27.
    const auto slot = static_cast<std::size_t>(map * GameData::LEVELS_PER_MAP + level);
    addPassedLook(static_cast<int>(data->levelRecords[slot].getValue()), size, digits);

    std::array<char, NUMBER_BUFFER> text{};
    // Levels count from 0 inside the game and from 1 on the button.
    std::snprintf(text.data(), text.size(), "%d", level + 1);
    if (engine::Label* number = engine::Label::createWithDigitStrip(DIGIT_STRIP)) {
        number->setString(text.data());
        number->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        number->setScale(NUMBER_SCALE);
        const double glyphWidth = static_cast<double>(digits.width) / engine::Label::DIGIT_GLYPHS;
        number->setPosition(static_cast<float>(size.width / 2.0 - NUMBER_SHIFT_X * glyphWidth),
                            static_cast<float>(size.height / 2.0 +
                                               NUMBER_RISE * static_cast<double>(digits.height)));
        buttonSprite->addChild(number);
    }
}

void LevelButton::addPassedLook(int bestResult, const engine::Size& size,
                                const engine::Size& digits) {
    if (bestResult < PASS_RESULT) {
        return;
    }
    if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(PASS_SIGN_FRAME)) {
        sign->setPosition(size.width / 2, size.height / 2 + PASS_SIGN_RISE * digits.height);
        buttonSprite->addChild(sign);
    }
    for (const LevelStar& star : STARS) {
        // A result of 61 passes the limits 21 and 61 and stops at 90, leaving two stars.
        if (bestResult < star.fromResult) {
            break;
        }
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(star.frame)) {
            sprite->setPosition(size.width * star.x / STAR_GRID_WIDTH,
                                size.height * star.y / STAR_GRID_HEIGHT);
            buttonSprite->addChild(sprite);
        }
    }
}

bool LevelButton::onTouchBeganHandler(engine::Touch* touch) {
    // The touch is converted to this node's space, the same space touchRect was measured in.
    if (!isEnabled || !touchRect.containsPoint(convertTouchToNodeSpace(touch))) {
        return false;
    }
    if (pressedFrame != nullptr) {
        buttonSprite->setSpriteFrame(pressedFrame);
    }
    isPressed = true;
    return true;
}

bool LevelButton::onTouchEndHandler(bool fire) {
    // The paged view calls this on all its buttons when a touch ends, so one that was not held
    // must do nothing.
    if (!isPressed) {
        return false;
    }
    if (normalFrame != nullptr) {
        buttonSprite->setSpriteFrame(normalFrame);
    }
    // Cleared before the callback, so an end call made from within it finds nothing held and can't
    // fire twice.
    isPressed = false;
    if (fire && callback) {
        callback(this);
    }
    return true;
}
