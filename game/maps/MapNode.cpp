/*
 * Draws one map card from stacked sprites and decides whether a tap on it counts. init reads the
 * map's progress once and fixes the card as locked or open, so a later change of progress needs a
 * new card to show. Two sets of frame pieces fill the same four slots, and selectMap and normalMap
 * swap which set is visible. A tap takes two calls: onTouchBeganHandler marks the card pressed,
 * then onTouchEndHandler clears the mark and may fire the callback.
 */
#include "game/maps/MapNode.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/data/ZkTools.h"
#include "game/ui/Flash.h"

namespace {

constexpr std::array<const char*, GameData::MAP_COUNT> MINIATURE_FRAMES = {
    "map_miniature_0.png", "map_miniature_1.png", "map_miniature_2.png", "map_miniature_3.png"};
constexpr std::array<const char*, GameData::MAP_COUNT> HERO_FRAMES = {
    "map_hero_0.png", "map_hero_1.png", "map_hero_2.png", "map_hero_3.png"};

constexpr float MINIATURE_SCALE_X = 1.75f;
constexpr float MINIATURE_SCALE_Y = 1.6f;
constexpr const char* GLOW_FRAME = "frame_light.png";
constexpr engine::Vec2 GLOW_ANCHOR{0.5f, 1.0f};
constexpr engine::Vec2 GLOW_POSITION{0.0f, MapNode::FRAME_HEIGHT / 2};

constexpr int MINIATURE_Z = 0;
constexpr int GLOW_Z = 1;
constexpr int PIECE_Z = 2;
constexpr int OVERLAY_Z = 3;

// One side of the frame in its two looks. Both looks share the anchor, while each has its own
// position measured from the card's centre: the lit left and right pieces sit 0.42 higher than the
// normal ones.
struct FramePiece {
    const char* normalFrame;
    const char* litFrame;
    engine::Vec2 anchor;
    engine::Vec2 normalPosition;
    engine::Vec2 litPosition;
};

// The values index FRAME_PIECES and the card's piece arrays, so their order must match the rows of
// that table.
enum PieceIndex { TOP, BELOW, LEFT, RIGHT };

constexpr std::array<FramePiece, MapNode::PIECE_COUNT> FRAME_PIECES = {{
    {"frame_top_nor.png", "frame_top_dow.png", {0.5f, 0.36306f}, {0.0f, 210.0f}, {0.0f, 210.0f}},
    {"frame_below_nor.png",
     "frame_below_dow.png",
     {0.5f, 0.82178f},
     {3.325f, -210.0f},
     {3.325f, -210.0f}},
    {"frame_left_nor.png",
     "frame_left_dow.png",
     {0.71505f, 1.0f},
     {-332.5f, 153.3f},
     {-332.5f, 153.72f}},
    {"frame_right_nor.png",
     "frame_right_dow.png",
     {0.25287f, 1.0f},
     {332.5f, 153.3f},
     {332.5f, 153.72f}},
}};

// Ties a star to the frame piece that carries it, so one table serves both the normal and the lit
// set.
struct PieceStar {
    PieceIndex piece;
    StarSpot star;
};

constexpr std::array<PieceStar, 15> PIECE_STARS = {{
    {TOP, {0, 1.25f, 0.0683f, 0.4586f}},
    {TOP, {0, 1.25f, 0.7130f, 0.5987f}},
    {TOP, {2, 0.75f, 0.7244f, 0.7643f}},
    {TOP, {3, 1.25f, 0.7851f, 0.7134f}},
    {TOP, {3, 0.5f, 0.8091f, 0.7962f}},
    {TOP, {2, 1.0f, 0.8255f, 0.6688f}},
    {TOP, {2, 0.75f, 0.8799f, 0.7580f}},
    {TOP, {0, 1.25f, 0.8824f, 0.6178f}},
    {TOP, {0, 1.0f, 0.9204f, 0.4650f}},
    {TOP, {0, 0.75f, 0.9608f, 0.1019f}},
    {LEFT, {3, 0.5f, 0.3085f, 0.9654f}},
    {LEFT, {0, 0.75f, 0.2979f, 0.4640f}},
    {LEFT, {0, 1.0f, 0.3723f, 0.0548f}},
    {RIGHT, {2, 0.75f, 0.6023f, 0.4957f}},
    {RIGHT, {0, 1.0f, 0.6477f, 0.0980f}},
}};

// The level counter: a tag holding "N/23", its top-left corner at a share of the frame area.
constexpr const char* TAG_FRAME = "level_tag_bg.png";
constexpr engine::Vec2 TAG_ANCHOR{0.0f, 1.0f};
// Worked out, the tag's corner lies at (-391.02, 212.1): about 58.5 beyond the frame's left edge
// at -332.5 and 2.1 above its top at 210.
constexpr engine::Vec2 TAG_SPOT{-0.588f, 0.505f};
constexpr const char* TAG_SLASH_FRAME = "slash.png";
constexpr const char* TAG_DIGITS = "nums/map_nums.png";
constexpr float TAG_PART_SCALE = 0.7f;
constexpr engine::Vec2 TAG_PART_ANCHOR{0.0f, 0.5f};
constexpr float TAG_ROW_HEIGHT = 0.5625f;

constexpr const char* LOCK_FRAME = "map_lock.png";
constexpr float LOCK_SCALE = 0.85f;
constexpr engine::Vec2 LOCK_SPOT{-0.51f, -0.465f};

// The hero stands at these shares of its own picture's size from the card's centre.
constexpr engine::Vec2 HERO_SPOT{0.87f, -0.29f};

// Returns null when the sprite can't be made. init stores that null in the piece arrays, so code
// that walks them has to test each entry.
engine::Sprite* addPiece(engine::Node* card, const char* frame, const FramePiece& piece,
                         const engine::Vec2& position) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite != nullptr) {
        sprite->setAnchorPoint(piece.anchor);
        sprite->setPosition(position);
        card->addChild(sprite, PIECE_Z);
    }
    return sprite;
}

engine::Node* digitLabel(int number) {
    engine::Label* digits = engine::Label::createWithDigitStrip(TAG_DIGITS);
    if (digits != nullptr) {
        digits->setString(ZkTools::zkIntToStr(number));
    }
    return digits;
}

} // namespace

MapNode* MapNode::create(int mapIndex) {
    auto* card = new (std::nothrow) MapNode(mapIndex);
    if (card != nullptr && card->init()) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

MapNode::MapNode(int index) : mapIndex(index) {}

bool MapNode::init() {
    // The range test must come before the index is used, as the frame tables and mapProgress are
    // read with it directly.
    if (!Node::init() || mapIndex < 0 || mapIndex >= GameData::MAP_COUNT) {
        return false;
    }
    const auto map = static_cast<size_t>(mapIndex);
    if (engine::Sprite* miniature =
            engine::Sprite::createWithSpriteFrameName(MINIATURE_FRAMES[map])) {
        miniature->setScale(MINIATURE_SCALE_X, MINIATURE_SCALE_Y);
        addChild(miniature, MINIATURE_Z);
    }
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(GLOW_FRAME)) {
        glow->setAnchorPoint(GLOW_ANCHOR);
        glow->setPosition(GLOW_POSITION);
        addChild(glow, GLOW_Z);
    }
    for (size_t i = 0; i < PIECE_COUNT; ++i) {
        normalPieces[i] = addPiece(this, FRAME_PIECES[i].normalFrame, FRAME_PIECES[i],
                                   FRAME_PIECES[i].normalPosition);
    }
    const int32_t progress = GameData::getInstance()->mapProgress[map];
    // A negative progress means the map is locked; 0 already opens it. Lit pieces are made just
    // for an open map, so on a locked card highlightPieces stays null and the stars go on the
    // normal pieces instead.
    if (progress >= 0) {
        locked = false;
        for (size_t i = 0; i < PIECE_COUNT; ++i) {
            highlightPieces[i] = addPiece(this, FRAME_PIECES[i].litFrame, FRAME_PIECES[i],
                                          FRAME_PIECES[i].litPosition);
        }
        addPieceStars(highlightPieces);
        addProgressTag(progress);
    } else {
        if (engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(LOCK_FRAME)) {
            lock->setScale(LOCK_SCALE);
            lock->setPosition(LOCK_SPOT.x * FRAME_WIDTH, LOCK_SPOT.y * FRAME_HEIGHT);
            addChild(lock, OVERLAY_Z);
        }
        addPieceStars(normalPieces);
    }
    if (engine::Sprite* hero = engine::Sprite::createWithSpriteFrameName(HERO_FRAMES[map])) {
        const engine::Size& size = hero->getContentSize();
        hero->setPosition(HERO_SPOT.x * size.width, HERO_SPOT.y * size.height);
        addChild(hero, OVERLAY_Z);
    }
    // Starts the card unselected with its lit pieces hidden; the carousel's frame update lights it
    // once it is in front.
    normalMap();
    return true;
}

void MapNode::addPieceStars(const std::array<engine::Sprite*, PIECE_COUNT>& pieces) {
    for (const PieceStar& star : PIECE_STARS) {
        if (engine::Sprite* piece = pieces[star.piece]) {
            Flash::addStarTo(piece, star.star);
        }
    }
}

void MapNode::addProgressTag(int progress) {
    engine::Sprite* tag = engine::Sprite::createWithSpriteFrameName(TAG_FRAME);
    if (tag == nullptr) {
        return;
    }
    tag->setAnchorPoint(TAG_ANCHOR);
    tag->setPosition(TAG_SPOT.x * FRAME_WIDTH, TAG_SPOT.y * FRAME_HEIGHT);
    addChild(tag, OVERLAY_Z);

    // progress counts from 0 and the tag from 1, capped at the last level: with 23 levels,
    // progress 5 shows 6, and progress 23 shows 23 rather than 24.
    const int reached = std::min(progress, GameData::LEVELS_PER_MAP - 1) + 1;
    engine::Node* slash = engine::Sprite::createWithSpriteFrameName(TAG_SLASH_FRAME);
    std::vector<engine::Node*> row;
    for (engine::Node* part : {digitLabel(reached), slash, digitLabel(GameData::LEVELS_PER_MAP)}) {
        if (part != nullptr) {
            row.push_back(part);
        }
    }
    float rowWidth = 0.0f;
    for (engine::Node* part : row) {
        rowWidth += part->getContentSize().width * TAG_PART_SCALE;
    }
    const engine::Size& tagSize = tag->getContentSize();
    // Centres the scaled row on the tag. Parts 40, 10 and 60 wide scale to 28, 7 and 42, together
    // 77; on a tag 120 wide they start at 21.5, 49.5 and 56.5.
    float x = (tagSize.width - rowWidth) / 2;
    for (engine::Node* part : row) {
        part->setScale(TAG_PART_SCALE);
        part->setAnchorPoint(TAG_PART_ANCHOR);
        part->setPosition(x, TAG_ROW_HEIGHT * tagSize.height);
        tag->addChild(part);
        x += part->getContentSize().width * TAG_PART_SCALE;
    }
}

bool MapNode::onTouchBeganHandler(engine::Touch* touch) {
    if (locked || !touchRect.containsPoint(convertTouchToNodeSpaceAR(touch))) {
        return false;
    }
    pressed = true;
    return true;
}

// Returns whether this card held the press, not whether the callback ran: a pressed card that is
// not selected still returns true, which ends the carousel's search. pressed is cleared before the
// callback, so the press is already over when that code runs.
bool MapNode::onTouchEndHandler(bool confirmed) {
    if (locked || !pressed) {
        return false;
    }
    pressed = false;
    if (confirmed && selected && touchedCallback) {
        touchedCallback(this);
    }
    return true;
}

void MapNode::selectMap() {
    selected = true;
    for (size_t i = 0; i < PIECE_COUNT; ++i) {
        // A normal piece is hidden only where a lit one replaces it, so a locked card keeps its
        // whole frame even though selected becomes true. Its taps are still refused by the locked
        // test in the touch handlers.
        if (highlightPieces[i] != nullptr) {
            if (normalPieces[i] != nullptr) {
                normalPieces[i]->setVisible(false);
            }
            highlightPieces[i]->setVisible(true);
        }
    }
}

void MapNode::normalMap() {
    selected = false;
    for (size_t i = 0; i < PIECE_COUNT; ++i) {
        if (normalPieces[i] != nullptr) {
            normalPieces[i]->setVisible(true);
        }
        if (highlightPieces[i] != nullptr) {
            highlightPieces[i]->setVisible(false);
        }
    }
}
