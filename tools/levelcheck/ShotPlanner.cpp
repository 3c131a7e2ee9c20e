/*
 * Predicts what a hook would meet if fired at a given angle after a given wait, by solving for the
 * contact frame instead of simulating each one. observe() copies the field into priced items,
 * claim() marks those already spoken for, and predict() finds the earliest contact and the length
 * of the trip. Speeds, swing steps and catch sizes come from Hook's own constants and functions,
 * so the forecast follows the game's rules. The copied items hold plain pointers to the field's
 * objects, so observe() must run again once the field has changed.
 */
#include "tools/levelcheck/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"

namespace {

// A lucky bag is priced at the mean of its draw.
constexpr float kLuckyBagMeanDraw = (ValuableThing::LUCKY_BAG_DRAWS - 1) / 2.0f;
constexpr float kLuckyBagLuckBonus = ValuableThing::LUCK_BONUS;

constexpr double kNever = std::numeric_limits<double>::infinity();
// Keeps frame counts whole where a boundary falls exactly on a frame.
constexpr double kFrameEpsilon = 1e-6;

// A closed interval of frame numbers, unbounded by default. An empty one runs from plus to minus
// infinity, and intersecting it with anything leaves it empty.
struct Range {
    double from = -kNever;
    double to = kNever;

    bool empty() const { return from > to; }
    void intersect(const Range& other) {
        from = std::max(from, other.from);
        to = std::min(to, other.to);
    }
};

// The frames j at which lo <= g0 + g1 * j < hi.
Range solveLinear(double g0, double g1, double lo, double hi) {
    // With practically no relative movement the position is inside the bounds at every frame or at
    // none, and the division below would blow up.
    if (std::abs(g1) < kFrameEpsilon) {
        return (g0 >= lo && g0 < hi) ? Range{} : Range{kNever, -kNever};
    }
    const double a = (lo - g0) / g1;
    const double b = (hi - g0) / g1;
    // The upper bound is exclusive, so its end is pulled in by the epsilon. For g0 0, g1 2 and
    // bounds 4 to 8 the result is 2 to just under 4: frames 2 and 3 count, while frame 4 lands on
    // 8 and does not. With a negative slope the ends swap roles.
    return g1 > 0.0 ? Range{a, b - kFrameEpsilon} : Range{b + kFrameEpsilon, a};
}

// One stretch of an animal's walk: from `firstMove` on, x = x0 + step * (moves - firstMove).
struct WalkSegment {
    int firstMove = 0;
    int lastMove = 0;
    double x0 = 0.0;
    double step = 0.0;
};

// An animal walks to an edge of the window, is put exactly on it and walks back.
std::vector<WalkSegment> walkSegments(double x, double step, double width, int moves) {
    std::vector<WalkSegment> segments;
    int first = 0;
    while (first <= moves) {
        if (step == 0.0) {
            segments.push_back({first, moves, x, 0.0});
            break;
        }
        const double room = step < 0.0 ? x : width - x;
        // The first move that would leave the window. From x 10 at -4 per move, room / step is
        // 2.5, so moves 0 to 2 stand at 10, 6 and 2, and move 3 is put on 0 and starts the next
        // segment.
        const int turnMove = first + static_cast<int>(std::floor(room / std::abs(step))) + 1;
        segments.push_back({first, std::min(turnMove - 1, moves), x, step});
        x = step < 0.0 ? 0.0 : width;
        step = -step;
        first = turnMove;
    }
    return segments;
}

} // namespace

ShotPlanner::ShotPlanner(float windowWidth, float windowHeight, float frameSeconds)
    : windowWidth(windowWidth), windowHeight(windowHeight), frameSeconds(frameSeconds) {}

// Rebuilds the item list from scratch, which also drops earlier claims. The pay and weight set
// here decide both the worth of a shot and the speed of its way back.
void ShotPlanner::observe(const GameMainLayer* field, int map, bool stonesToGold,
                          bool blastBarrier) {
    fieldItems.clear();
    if (field == nullptr) {
        return;
    }
    const bool luckyOn = GameData::getInstance()->luckyOn;
    auto add = [&](ItemCatch* item, float stepX) {
        if (item->removed || !item->onMap) {
            return;
        }
        FieldItem entry;
        entry.item = item;
        entry.pay = static_cast<float>(item->value);
        entry.weight = static_cast<float>(item->weight);
        switch (item->category) {
        case ITEM_BARRIER:
            entry.contact = blastBarrier ? Contact::PASS_THROUGH : Contact::BOUNCE;
            entry.pay = 0.0f;
            break;
        case ITEM_EXPLOSIVE:
            entry.contact = Contact::EXPLODE;
            entry.pay = 0.0f;
            break;
        case ITEM_LUCKY_BAG:
            entry.pay += kLuckyBagMeanDraw + (luckyOn ? kLuckyBagLuckBonus : 0.0f);
            break;
        // With a pay of 0 it never raises a shot's score, so the bot leaves it to the clearing
        // rule.
        case ITEM_BIJOU:
            entry.pay = 0.0f;
            break;
        case ITEM_STONE:
            if (stonesToGold) {
                const int gold = Player::goldForStone(item->index, map);
                // A stone with no valid gold counterpart keeps its own value and weight. Otherwise
                // both are replaced, since the weight sets how fast the load is pulled.
                if (gold >= 0 && gold < kGoodsIndexCount && goodsValue[gold] != kNoGoods) {
                    entry.pay = static_cast<float>(goodsValue[gold]);
                    entry.weight = static_cast<float>(goodsWeight[gold]);
                }
            }
            break;
        default:
            break;
        }
        const ItemCatch::Box box = item->collisionBox();
        entry.left = box.left;
        entry.bottom = box.bottom;
        entry.width = box.width;
        entry.height = box.height;
        // A still item is measured from its box exactly; a walking one from where it stands.
        entry.x =
            stepX == 0.0f ? static_cast<float>(entry.left + entry.width / 2) : item->getPositionX();
        entry.stepX = stepX;
        fieldItems.push_back(entry);
    };
    for (Animal* animal : field->getAnimals()) {
        const bool walking = animal->getAnimalState() == ANIMAL_WALK;
        // Distance walked in one frame; it becomes negative for an animal going left and 0 for one
        // that isn't walking.
        const float step = animal->getSpeed() * frameSeconds;
        add(animal,
            walking ? (animal->getDirection() == Animal::DIRECTION_LEFT ? -step : step) : 0.0f);
    }
    for (ValuableThing* thing : field->getGoods()) {
        add(thing, 0.0f);
    }
}

// A claimed item stays on the list because it still stops a claw; predict() just gives it no pay.
void ShotPlanner::claim(const ItemCatch* item) {
    for (FieldItem& entry : fieldItems) {
        if (entry.item == item) {
            entry.claimed = true;
        }
    }
}

// Captures the hook's placement as a world origin and two axis vectors. Subtracting the origin
// removes the translation and keeps any rotation or scale, so predict() can aim at other angles
// without touching the node.
ShotPlanner::HookGeometry ShotPlanner::readHook(const Hook* hook) {
    HookGeometry geometry;
    geometry.origin = hook->convertToWorldSpace(engine::Vec2::ZERO);
    geometry.unitX = hook->convertToWorldSpace(engine::Vec2(1.0f, 0.0f)) - geometry.origin;
    geometry.unitY = hook->convertToWorldSpace(engine::Vec2(0.0f, 1.0f)) - geometry.origin;
    geometry.length = hook->getLength();
    geometry.baseLength = hook->getBaseLength();
    geometry.ropeHeight = hook->getRopeHeight();
    geometry.powerRate = hook->getPowerRate();
    geometry.angle = hook->getAngle();
    const engine::Size claw = hook->getHead()->getContentSize();
    geometry.clawWidth = claw.width;
    geometry.clawHeight = claw.height;
    geometry.catchWidth = Hook::CATCH_FRACTION * claw.width;
    geometry.catchHeight = Hook::CATCH_FRACTION * claw.height;
    return geometry;
}

// Advances the caller's angle and direction in place with the same step function as Hook, so turns
// at the ends of the swing match the game.
void ShotPlanner::swingAhead(float& angle, bool& forward, int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Hook::swingStep(angle, forward, frameSeconds);
    }
}

float ShotPlanner::extensionStep(const HookGeometry& hook) const {
    return static_cast<float>(Hook::TRAVEL_HEIGHTS_PER_SECOND * windowHeight * hook.powerRate *
                              frameSeconds);
}

// Counts the frames to wind in from the given length at the speed the load allows. A distance of
// 100 at 8 per frame takes 13 steps plus the closing frame, 14 in all; a distance of 96 takes 12
// plus 1.
int ShotPlanner::framesBack(const HookGeometry& hook, float length, float weight) const {
    const double step = static_cast<double>(Hook::loadFactor(weight)) *
                        Hook::TRAVEL_HEIGHTS_PER_SECOND * windowHeight * hook.powerRate *
                        frameSeconds;
    const double distance = static_cast<double>(length) - hook.baseLength;
    if (distance <= 0.0) {
        return 1;
    }
    // A load that can't move never comes home. Half the largest int ranks as endless yet leaves
    // room for adding the wait and the way out without overflow.
    if (step <= 0.0) {
        return std::numeric_limits<int>::max() / 2;
    }
    // One frame per step while the rope is longer than the swing, then the frame that ends it.
    return static_cast<int>(std::ceil(distance / step - kFrameEpsilon)) + 1;
}

// Takes the shortest of the rope and the distances to the side and bottom edges; the top edge
// isn't tested. With an exit at 600, a length of 60 and steps of 9, frame 60 starts at 591 and is
// the last one out.
int ShotPlanner::lastExtensionFrame(const HookGeometry& hook, const engine::Vec2& direction,
                                    float stepLength) const {
    // The claw turns back at the first frame that starts with it outside the window or with
    // the whole rope out.
    double exitLength = hook.ropeHeight;
    const engine::Vec2 origin = hook.origin;
    // Distance along the shot to the edge: an origin 300 from the left with direction.x -0.5
    // reaches it after 600.
    if (direction.x < 0.0f) {
        exitLength = std::min(exitLength, static_cast<double>(origin.x) / -direction.x);
    } else if (direction.x > 0.0f) {
        exitLength =
            std::min(exitLength, static_cast<double>(windowWidth - origin.x) / direction.x);
    }
    if (direction.y < 0.0f) {
        exitLength = std::min(exitLength, static_cast<double>(origin.y) / -direction.y);
    }
    const double frames = (exitLength - hook.length) / stepLength;
    return std::max(1, static_cast<int>(std::ceil(frames - kFrameEpsilon)));
}

// Returns the first frame, counted from 1, at which the claw touches the item, or 0 if it never
// does. The height doesn't depend on the item's walk, so it is solved once; the horizontal part is
// solved for each stretch of the walk.
int ShotPlanner::firstContactFrame(const FieldItem& item, const engine::Vec2& start,
                                   const engine::Vec2& stepPerFrame, int waitFrames, int lastFrame,
                                   float offsetX, float offsetY, int rectWidth,
                                   int rectHeight) const {
    // The truncated catch rectangle overlaps the box when the claw's point lies in the box
    // grown by the rectangle on each side.
    const double yLow = item.bottom - rectHeight + 1 + static_cast<double>(offsetY);
    const double yHigh = item.bottom + item.height + static_cast<double>(offsetY);
    Range rangeY = solveLinear(start.y, stepPerFrame.y, yLow, yHigh);
    rangeY.intersect(Range{1.0, static_cast<double>(lastFrame)});
    if (rangeY.empty()) {
        return 0;
    }
    // Halved the same way as in observe(), so x minus half gives back the box's left edge for a
    // still item: left 101 and width 25 give x 113, and 113 - 12 is 101.
    const int half = item.width / 2;
    const double uLow = -half - rectWidth + 1 + static_cast<double>(offsetX);
    const double uHigh = item.width - half + static_cast<double>(offsetX);
    // Frame j of the extension tests the animal after waitFrames + j - 1 more steps.
    const int lastMove = waitFrames + lastFrame - 1;
    for (const WalkSegment& segment : walkSegments(item.x, item.stepX, windowWidth, lastMove)) {
        // The item's position extrapolated to frame 0, so that at frame j it stands at base + step
        // * j. With a wait of 10, x0 200 and step 2 from move 0, base is 218 and frame 1 finds it
        // at 220, after ten moves.
        const double base = segment.x0 + segment.step * (waitFrames - 1 - segment.firstMove);
        Range range = solveLinear(start.x - base, stepPerFrame.x - segment.step, uLow, uHigh);
        range.intersect(rangeY);
        // Converts the stretch's moves into frames: after a wait of 10, moves 30 to 50 are frames
        // 21 to 41.
        range.intersect(Range{static_cast<double>(segment.firstMove - waitFrames + 1),
                              static_cast<double>(segment.lastMove - waitFrames + 1)});
        if (range.empty()) {
            continue;
        }
        // Contact is tested only on whole frames, so an overlap from 12.3 to 12.8 is passed over.
        // Stretches come in time order, which makes the first hit the earliest.
        const double frame = std::ceil(range.from);
        if (frame <= range.to) {
            return static_cast<int>(frame);
        }
    }
    return 0;
}

ShotPlanner::Shot ShotPlanner::predict(const HookGeometry& hook, float angle,
                                       int waitFrames) const {
    // Angle 0 points straight down in the hook's own space and a positive angle leans towards
    // negative x; the axis vectors then turn this into a world direction.
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const float localX = static_cast<float>(-std::sin(radians));
    const float localY = static_cast<float>(-std::cos(radians));
    const engine::Vec2 direction = hook.unitX * localX + hook.unitY * localY;
    const float stepLength = extensionStep(hook);
    const int lastFrame = lastExtensionFrame(hook, direction, stepLength);
    const engine::Vec2 start = hook.origin + direction * hook.length;
    const engine::Vec2 stepPerFrame = direction * stepLength;
    const float offsetX = Hook::CATCH_OFFSET_FRACTION * hook.clawWidth;
    const float offsetY = Hook::CATCH_OFFSET_FRACTION * hook.clawHeight;
    const int rectWidth = static_cast<int>(hook.catchWidth);
    const int rectHeight = static_cast<int>(hook.catchHeight);

    const FieldItem* hit = nullptr;
    // One past the last frame, so any real contact beats it. On a tie the strict comparison keeps
    // the item listed first, and observe() lists animals before goods.
    int hitFrame = lastFrame + 1;
    for (const FieldItem& item : fieldItems) {
        if (item.contact == Contact::PASS_THROUGH) {
            continue;
        }
        const int frame = firstContactFrame(item, start, stepPerFrame, waitFrames, lastFrame,
                                            offsetX, offsetY, rectWidth, rectHeight);
        if (frame > 0 && frame < hitFrame) {
            hit = &item;
            hitFrame = frame;
        }
    }

    Shot shot;
    if (hit == nullptr) {
        // Out to the edge or the rope's end, one frame to turn, and back empty.
        const float turnLength = hook.length + stepLength * static_cast<float>(lastFrame);
        shot.framesOut = lastFrame + 1;
        shot.framesBack = framesBack(hook, turnLength, 0.0f);
        return shot;
    }
    const float hitLength = hook.length + stepLength * static_cast<float>(hitFrame);
    shot.framesOut = hitFrame;
    // A claimed item still ends the shot and still slows the way back by its weight, but pays
    // nothing.
    if (hit->contact == Contact::CATCH) {
        shot.item = hit->item;
        shot.claimed = hit->claimed;
        shot.pay = hit->claimed ? 0.0f : hit->pay;
        shot.framesBack = framesBack(hook, hitLength, hit->weight);
    } else {
        // A barrier or an explosive ends the way out without a load, so the claw returns at its
        // empty speed.
        shot.stoppedBy = hit->item;
        shot.framesBack = framesBack(hook, hitLength, 0.0f);
    }
    return shot;
}
