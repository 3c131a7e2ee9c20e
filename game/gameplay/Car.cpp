/*
 * Assembles one of six animated machines from sprites. setCarIndex stores the type and calls
 * reset, which clears the previous assembly, runs the matching build method and holds the new
 * parts if the machine is paused. The build methods set the body picture first, then place parts
 * at fractions of their parent's size and give the moving ones endless actions. Small helpers pass
 * nullptr along when a frame or step is missing, so a part may be absent or stand still while the
 * rest is built. Back and front are the two roots that hold the parts, and pause and resume walk
 * down from them.
 */
#include "game/gameplay/Car.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkAnimationManager.h"

using engine::ActionInterval;
using engine::FiniteTimeAction;
using engine::Sprite;
using engine::Vec2;

namespace {

// Where a part sits on its parent, in fractions of the parent picture's size.
struct Placement {
    Vec2 position;
    // Negative values draw the part behind its parent's picture.
    int z;
};

// A frame animation of a part: base name, number of frames, seconds per frame.
struct FrameAnimation {
    const char* name;
    int frames;
    float delay;
};

const Vec2 CENTRE(0.5f, 0.5f);
// As an anchor, this makes a part hang from its top edge and swing about it.
const Vec2 TOP_MIDDLE(0.5f, 1.0f);

// Type 0.
constexpr FrameAnimation CAR0_CHAIN = {"car0_chain", 4, 0.25f};
constexpr FrameAnimation CAR0_LAMP = {"car0_lamp", 4, 0.25f};
const Placement CAR0_CHAIN_AT = {Vec2(0.08f, 0.65f), -1};
const Placement CAR0_LAMP_AT = {Vec2(0.95f, 0.91f), 1};

// Type 1.
const Vec2 CAR1_ARM_PIVOT(0.2f, 0.1f);
// The position is a fraction of the body, while the pivot is a fraction of the arm's own picture.
const Placement CAR1_ARM_AT = {Vec2(0.62941176f, 0.71428573f), 1};
constexpr float CAR1_ARM_RAISE_DEGREES = -100.0f;
// Raising and lowering take 0.6 + 0.4 = 1 second. The star's swings (0.2 + 0.2 + 0.3 + 0.3) and
// the light's frames (4 * 0.125, forth and back) also take 1 second, so type 1 stays in step only
// while these sums are equal.
constexpr float CAR1_ARM_RAISE_SECONDS = 0.6f;
constexpr float CAR1_ARM_LOWER_SECONDS = 0.4f;
// Uses the arm's pivot as its position, so the gear sits on the very point the arm turns about.
const Placement CAR1_GEAR_AT = {CAR1_ARM_PIVOT, 1};
const Placement CAR1_STAR_AT = {Vec2(0.08235294f, 0.5102041f), 0};
constexpr float CAR1_STAR_BACK_DEGREES = -30.0f;
constexpr float CAR1_STAR_BACK_SECONDS = 0.2f;
constexpr float CAR1_STAR_FORTH_DEGREES = 45.0f;
constexpr float CAR1_STAR_FORTH_SECONDS = 0.3f;
constexpr FrameAnimation CAR1_LIGHT = {"car1_light", 4, 0.125f};
const Placement CAR1_LIGHT_AT = {Vec2(0.9f, 0.5f), 0};

// Type 2.
const Vec2 CAR2_HUB(0.18699187f, 0.6760563f);
// Wheel and flower share the hub; the higher z of the flower keeps it on top.
const Placement CAR2_WHEEL_AT = {CAR2_HUB, 1};
constexpr float CAR2_WHEEL_TURN_SECONDS = 1.5f;
// A whole turn ends at the starting angle, so the endless repeat shows no jump.
constexpr float FULL_TURN_DEGREES = -360.0f;
const Placement CAR2_FLOWER_AT = {CAR2_HUB, 2};
constexpr FrameAnimation CAR2_EYE = {"car2_eye", 2, 0.1f};
const Placement CAR2_EYE_AT = {Vec2(0.91056913f, 0.8169014f), 0};
// Two frames of 0.1 seconds and this rest make a 0.8-second cycle.
constexpr float CAR2_EYE_PAUSE_SECONDS = 0.6f;

// Type 3.
constexpr float CAR3_FADE_SECONDS = 0.25f;
const Placement CAR3_EYE_AT = {Vec2(0.5f, 0.495f), 0};
constexpr float CAR3_EYE_PAUSE_SECONDS = 0.5f;
const std::array<Placement, 2> CAR3_WHEELS_AT = {
    {{Vec2(0.25f, 0.067f), 0}, {Vec2(0.75f, 0.067f), 0}}};
struct Lamp {
    Placement at;
    float pause;
};
// With two fades of 0.25 seconds, the outer lamps repeat every 0.75 seconds and the inner ones
// every second, so the pairs drift against each other.
const std::array<Lamp, 4> CAR3_LIGHTS = {{{{Vec2(0.087f, 0.693f), 0}, 0.25f},
                                          {{Vec2(0.236f, 0.898f), 0}, 0.5f},
                                          {{Vec2(0.75f, 0.898f), 0}, 0.5f},
                                          {{Vec2(0.887f, 0.693f), 0}, 0.25f}}};
constexpr FrameAnimation CAR3_PLIER = {"car3_plier", 2, 0.15f};
const Vec2 CAR3_PLIER_PIVOT(0.25f, 0.1f);
struct Plier {
    Placement at;
    float scaleX;
    float swingDegrees;
};
// The second plier is the mirror image of the first: its picture is flipped and it swings the
// opposite way.
const std::array<Plier, 2> CAR3_PLIERS = {
    {{{Vec2(0.9f, 0.39f), -1}, 1.0f, 45.0f}, {{Vec2(0.1f, 0.39f), -1}, -1.0f, -45.0f}}};
constexpr float CAR3_PLIER_SWING_SECONDS = 0.85f;

// Type 4.
constexpr FrameAnimation CAR4_MATRIX = {"car4_magic_matrix", 9, 0.15f};
const Placement CAR4_MATRIX_AT = {Vec2(0.5f, 0.37634408f), -1};
constexpr float CAR4_MATRIX_FADE_SECONDS = 0.1f;
constexpr FrameAnimation CAR4_LIGHT = {"car4_magic_light", 9, 0.15f};
const Placement CAR4_LIGHT_AT = {Vec2(0.5f, 0.56989247f), 0};
constexpr float CAR4_LIGHT_FADE_SECONDS = 0.25f;
constexpr float CAR4_MAGIC_PAUSE_SECONDS = 0.5f;
// Fractions below 0 or above 1 lie outside the body: the first and third gems are left of it, the
// second right of it.
const std::array<Placement, 3> CAR4_BIJOUS_AT = {{{Vec2(-0.09701493f, 0.75268817f), 0},
                                                  {Vec2(1.08208954f, 0.63440859f), 0},
                                                  {Vec2(-0.23880596f, 0.76344085f), 0}}};
// The gem icons trace a square of a 22nd of the body's width, twice, then rest.
constexpr float CAR4_BIJOU_STEP_FRACTION = 1.0f / 22.0f;
// Two rounds of four steps take 1.55 seconds, and with the 0.5-second rest 2.05. That equals the
// matrix pulse, 0.1 + 9 * 0.15 + 0.1 + 0.5, so a change to one needs a change to the other to keep
// them together.
constexpr float CAR4_BIJOU_STEP_SECONDS = 0.19375f;
constexpr unsigned int CAR4_BIJOU_ROUNDS = 2;
constexpr float CAR4_BIJOU_PAUSE_SECONDS = 0.5f;

// Type 5.
constexpr FrameAnimation CAR5_BODY = {"car5_body", 6, 0.2666667f};
// Six frames take 1.6 seconds, as do the shine's two frames of 0.8, matching the cycle of the
// links and legs.
constexpr FrameAnimation CAR5_SHINE = {"car5_blue_shine", 2, 0.8f};
const std::array<Placement, 4> CAR5_SHINES_AT = {{{Vec2(0.12121212f, 0.53012049f), 0},
                                                  {Vec2(0.33333334f, 0.28915662f), 0},
                                                  {Vec2(0.69696969f, 0.28915662f), 0},
                                                  {Vec2(0.87878788f, 0.53012049f), 0}}};
const Vec2 CAR5_LINK_PIVOT(1.0f, 0.0f);
const Placement CAR5_LEFT_LINK_AT = {Vec2(0.06060606f, 0.28915662f), -2};
const Placement CAR5_RIGHT_LINK_AT = {Vec2(0.93939394f, 0.28915662f), -2};
const Vec2 CAR5_LEG_PIVOT(0.85f, 0.9f);
// Its parent is the link and not the body, so these are fractions of the link's picture.
const Placement CAR5_UPPER_LEG_AT = {Vec2(0.4090909f, 0.71428573f), -1};
const std::array<Placement, 2> CAR5_LOWER_LEGS_AT = {
    {{Vec2(0.16161616f, 0.12048193f), -1}, {Vec2(0.83838385f, 0.12048193f), -1}}};
constexpr float MIRRORED = -1.0f;
constexpr float UNMIRRORED = 1.0f;
// Links and legs share one 1.6-second cycle; the two sides are out of phase.
constexpr float CAR5_LINK_DEGREES = 30.0f;
constexpr float CAR5_LINK_TURN_SECONDS = 0.1f;
constexpr float CAR5_LINK_HOLD_SECONDS = 0.6f;
constexpr float CAR5_HALF_CYCLE_SECONDS = 0.8f;
constexpr float CAR5_LEG_DEGREES = 40.0f;
constexpr float CAR5_LEG_TURN_SECONDS = 0.3f;
constexpr float CAR5_LEG_LEAD_SECONDS = 0.1f;

// One cached animation as a fresh action, or nullptr when it has no frames.
engine::Animate* animate(const FrameAnimation& animation) {
    engine::Animation* frames = ZkAnimationManager::getInstance()->getAnimationByName(
        animation.name, animation.frames, animation.delay);
    // An animation without frames is treated like a missing one, so callers have a single case to
    // handle.
    if (frames == nullptr || frames->getFrames().empty()) {
        return nullptr;
    }
    return engine::Animate::create(frames);
}

// The steps in order, or nullptr when one is missing.
engine::Sequence* sequence(std::initializer_list<FiniteTimeAction*> steps) {
    engine::Vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* step : steps) {
        // One missing step drops the whole sequence, because running the others alone would break
        // the timing and could leave a turn without its return.
        if (step == nullptr) {
            return nullptr;
        }
        actions.pushBack(step);
    }
    return engine::Sequence::createWithVector(actions);
}

// The action followed by its reverse.
engine::Sequence* backAndForth(ActionInterval* action) {
    // The result lasts twice as long as the action and ends where it began, which makes it fit for
    // endless repeating.
    return action != nullptr ? sequence({action, action->reverse()}) : nullptr;
}

// Accepts nullptr for either argument, so build methods can pass on the results of addPart and the
// action helpers unchecked.
void repeatForever(engine::Node* part, ActionInterval* action) {
    if (part != nullptr && action != nullptr) {
        part->runAction(engine::RepeatForever::create(action));
    }
}

Vec2 fractionOf(const engine::Size& size, const Vec2& fraction) {
    return Vec2(size.width * fraction.x, size.height * fraction.y);
}

// A part made from a frame, placed on its parent at a fraction of the parent's size.
Sprite* addPart(engine::Node* parent, const char* frame, const Placement& at,
                const Vec2& anchor = CENTRE) {
    Sprite* part = Sprite::createWithSpriteFrameName(frame);
    if (part == nullptr) {
        return nullptr;
    }
    part->setAnchorPoint(anchor);
    // The parent's size is read now, so its picture must be set before parts are added; a later
    // picture would not move them.
    part->setPosition(fractionOf(parent->getContentSize(), at.position));
    parent->addChild(part, at.z);
    return part;
}

// Fade in, fade out, rest.
engine::Sequence* pulse(float fadeSeconds, float pauseSeconds) {
    return sequence({engine::FadeIn::create(fadeSeconds), engine::FadeOut::create(fadeSeconds),
                     engine::DelayTime::create(pauseSeconds)});
}

// Fade in, one pass of the animation, fade out, rest.
engine::Sequence* magicPulse(const FrameAnimation& animation, float fadeSeconds) {
    // If the animation has no frames, the whole pulse is nullptr and the part gets no fades
    // either.
    return sequence({engine::FadeIn::create(fadeSeconds), animate(animation),
                     engine::FadeOut::create(fadeSeconds),
                     engine::DelayTime::create(CAR4_MAGIC_PAUSE_SECONDS)});
}

// The turn is relative to the current angle, so the turns in a repeated sequence must add up to
// zero or to full circles, or the part creeps round.
engine::RotateBy* rotate(float seconds, float degrees) {
    return engine::RotateBy::create(seconds, degrees);
}

engine::DelayTime* wait(float seconds) {
    return engine::DelayTime::create(seconds);
}

constexpr int FRAME_NAME_LENGTH = 64;

// The pattern must contain one %d: "car4_bijou_%d.png" with 2 gives "car4_bijou_2.png". A name
// longer than 63 characters would be cut.
std::string numberedFrame(const char* pattern, int number) {
    char name[FRAME_NAME_LENGTH];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Every node below `node`, down to its grandchildren.
template <class Visit> void forPartsOf(engine::Node* node, Visit visit) {
    // Two levels cover the deepest assemblies, such as front, link and upper leg. A part nested
    // one level deeper would not be visited, and the node itself is left to the caller.
    for (engine::Node* child : node->getChildren()) {
        visit(child);
        for (engine::Node* grandchild : child->getChildren()) {
            visit(grandchild);
        }
    }
}

} // namespace

bool Car::init() {
    if (!Node::init()) {
        return false;
    }
    back = Sprite::create();
    front = Sprite::create();
    // Both sprites must exist, since the other methods use them without a check.
    if (back == nullptr || front == nullptr) {
        return false;
    }
    addChild(back, BACK_Z_ORDER);
    addChild(front, FRONT_Z_ORDER);
    return true;
}

void Car::setCarIndex(CarType type) {
    // Stored before reset, which chooses the build method by it.
    carType = type;
    reset();
}

void Car::reset() {
    // Clearing comes first and holding last: parts built after the pause call would keep moving on
    // a paused machine.
    clearParts();
    switch (carType) {
    case CAR_TYPE_0:
        buildType0();
        break;
    case CAR_TYPE_1:
        buildType1();
        break;
    case CAR_TYPE_2:
        buildType2();
        break;
    case CAR_TYPE_3:
        buildType3();
        break;
    case CAR_TYPE_4:
        buildType4();
        break;
    case CAR_TYPE_5:
        buildType5();
        break;
    }
    // Parts added to a held machine are held with it.
    if (isPaused()) {
        pause();
    }
}

void Car::clearParts() {
    // On the first assembly the sprites made by init are still empty and can be used as they are.
    if (!assembled) {
        assembled = true;
        return;
    }
    // A machine shows one type at a time: a second assembly starts from empty sprites, so no
    // part, body picture or body animation of the earlier type is left behind.
    removeChild(back);
    removeChild(front);
    // The old pointers are replaced right after the removal, and the new sprites get the same z
    // orders as in init.
    back = Sprite::create();
    front = Sprite::create();
    addChild(back, BACK_Z_ORDER);
    addChild(front, FRONT_Z_ORDER);
}

void Car::buildType0() {
    front->setSpriteFrame("car0_body.png");
    // Forth and back over 4 frames of 0.25 seconds gives a 2-second loop, the same as the lamp's.
    repeatForever(addPart(front, "car0_chain_0.png", CAR0_CHAIN_AT, TOP_MIDDLE),
                  backAndForth(animate(CAR0_CHAIN)));
    repeatForever(addPart(front, "car0_lamp_0.png", CAR0_LAMP_AT, TOP_MIDDLE),
                  backAndForth(animate(CAR0_LAMP)));
}

void Car::buildType1() {
    front->setSpriteFrame("car1_body.png");
    // The back sprite gets the body picture too, so the arm's fractions are measured against the
    // body's size.
    back->setSpriteFrame("car1_body.png");
    Sprite* arm = addPart(back, "car1_thrower.png", CAR1_ARM_AT, CAR1_ARM_PIVOT);
    repeatForever(arm, sequence({rotate(CAR1_ARM_RAISE_SECONDS, CAR1_ARM_RAISE_DEGREES),
                                 rotate(CAR1_ARM_LOWER_SECONDS, -CAR1_ARM_RAISE_DEGREES)}));
    // The gear is a child of the arm and turns with it. addPart reads its parent's size, so a
    // missing arm must be ruled out first.
    if (arm != nullptr) {
        addPart(arm, "car1_gear.png", CAR1_GEAR_AT);
    }
    engine::Sequence* swingBack =
        backAndForth(rotate(CAR1_STAR_BACK_SECONDS, CAR1_STAR_BACK_DEGREES));
    engine::Sequence* swingForth =
        backAndForth(rotate(CAR1_STAR_FORTH_SECONDS, CAR1_STAR_FORTH_DEGREES));
    // The star swings 30 degrees one way and returns, then 45 degrees the other way and returns.
    repeatForever(addPart(front, "car1_star.png", CAR1_STAR_AT, TOP_MIDDLE),
                  sequence({swingBack, swingForth}));
    repeatForever(addPart(front, "car1_light_0.png", CAR1_LIGHT_AT),
                  backAndForth(animate(CAR1_LIGHT)));
}

void Car::buildType2() {
    front->setSpriteFrame("car2_body.png");
    repeatForever(addPart(front, "car2_windWheel.png", CAR2_WHEEL_AT),
                  rotate(CAR2_WHEEL_TURN_SECONDS, FULL_TURN_DEGREES));
    addPart(front, "car2_flower.png", CAR2_FLOWER_AT);
    repeatForever(addPart(front, "car2_eye_0.png", CAR2_EYE_AT),
                  sequence({animate(CAR2_EYE), wait(CAR2_EYE_PAUSE_SECONDS)}));
}

void Car::buildType3() {
    front->setSpriteFrame("car3_body.png");
    repeatForever(addPart(front, "car3_eye_close.png", CAR3_EYE_AT),
                  pulse(CAR3_FADE_SECONDS, CAR3_EYE_PAUSE_SECONDS));
    for (const Placement& at : CAR3_WHEELS_AT) {
        addPart(front, "car3_wheel.png", at);
    }
    for (const Lamp& lamp : CAR3_LIGHTS) {
        repeatForever(addPart(front, "car3_light.png", lamp.at),
                      pulse(CAR3_FADE_SECONDS, lamp.pause));
    }
    for (const Plier& plier : CAR3_PLIERS) {
        Sprite* part = addPart(front, "car3_plier_0.png", plier.at, CAR3_PLIER_PIVOT);
        if (part != nullptr) {
            part->setScaleX(plier.scaleX);
        }
        // The grip closes with two passes over the plier frames (0.6 seconds) and a swing of 0.85.
        // Its reverse swings back and replays the frames, so one full loop takes 2.9 seconds and
        // the angle ends at zero.
        engine::Sequence* grip = sequence({backAndForth(animate(CAR3_PLIER)),
                                           rotate(CAR3_PLIER_SWING_SECONDS, plier.swingDegrees)});
        repeatForever(part, backAndForth(grip));
    }
}

void Car::buildType4() {
    front->setSpriteFrame("car4_body.png");
    repeatForever(addPart(front, "car4_magic_matrix_0.png", CAR4_MATRIX_AT),
                  magicPulse(CAR4_MATRIX, CAR4_MATRIX_FADE_SECONDS));
    repeatForever(addPart(front, "car4_magic_light_0.png", CAR4_LIGHT_AT),
                  magicPulse(CAR4_LIGHT, CAR4_LIGHT_FADE_SECONDS));
    // A body 220 wide gives steps of 10. It is read after the body picture is set.
    const float side = front->getContentSize().width * CAR4_BIJOU_STEP_FRACTION;
    for (std::size_t i = 0; i < CAR4_BIJOUS_AT.size(); ++i) {
        const std::string frame = numberedFrame("car4_bijou_%d.png", static_cast<int>(i));
        // The four moves add up to zero, so the gem returns to its place after each round and does
        // not wander.
        engine::Sequence* square = sequence({
            engine::MoveBy::create(CAR4_BIJOU_STEP_SECONDS, Vec2(side, 0.0f)),
            engine::MoveBy::create(CAR4_BIJOU_STEP_SECONDS, Vec2(0.0f, -side)),
            engine::MoveBy::create(CAR4_BIJOU_STEP_SECONDS, Vec2(-side, 0.0f)),
            engine::MoveBy::create(CAR4_BIJOU_STEP_SECONDS, Vec2(0.0f, side)),
        });
        engine::Repeat* twice =
            square != nullptr ? engine::Repeat::create(square, CAR4_BIJOU_ROUNDS) : nullptr;
        repeatForever(addPart(front, frame.c_str(), CAR4_BIJOUS_AT[i]),
                      sequence({twice, wait(CAR4_BIJOU_PAUSE_SECONDS)}));
    }
}

void Car::buildType5() {
    front->setSpriteFrame("car5_body_0.png");
    // This animation runs on the front sprite itself and not on a part, so removing the parts
    // alone would not end it.
    repeatForever(front, animate(CAR5_BODY));
    for (const Placement& at : CAR5_SHINES_AT) {
        repeatForever(addPart(front, "car5_blue_shine_0.png", at), animate(CAR5_SHINE));
    }

    Sprite* leftLink = addPart(front, "car5_link.png", CAR5_LEFT_LINK_AT, CAR5_LINK_PIVOT);
    // The left side rests for the first 0.8 seconds and moves in the second half; the right side
    // does the reverse. Each sequence must total 1.6 seconds, or the sides slip out of their
    // alternation.
    repeatForever(leftLink, sequence({wait(CAR5_HALF_CYCLE_SECONDS),
                                      rotate(CAR5_LINK_TURN_SECONDS, CAR5_LINK_DEGREES),
                                      wait(CAR5_LINK_HOLD_SECONDS),
                                      rotate(CAR5_LINK_TURN_SECONDS, -CAR5_LINK_DEGREES)}));
    if (leftLink != nullptr) {
        repeatForever(addPart(leftLink, "car5_leg_0.png", CAR5_UPPER_LEG_AT, CAR5_LEG_PIVOT),
                      sequence({wait(CAR5_HALF_CYCLE_SECONDS), wait(CAR5_LEG_LEAD_SECONDS),
                                rotate(CAR5_LEG_TURN_SECONDS, CAR5_LEG_DEGREES),
                                rotate(CAR5_LEG_TURN_SECONDS, -CAR5_LEG_DEGREES),
                                wait(CAR5_LEG_LEAD_SECONDS)}));
    }

    Sprite* rightLink = addPart(front, "car5_link.png", CAR5_RIGHT_LINK_AT, CAR5_LINK_PIVOT);
    if (rightLink != nullptr) {
        rightLink->setScaleX(MIRRORED);
    }
    // The angles have the opposite sign from the left link, because the link's own flip does not
    // reverse its rotation.
    repeatForever(rightLink, sequence({rotate(CAR5_LINK_TURN_SECONDS, -CAR5_LINK_DEGREES),
                                       wait(CAR5_LINK_HOLD_SECONDS),
                                       rotate(CAR5_LINK_TURN_SECONDS, CAR5_LINK_DEGREES),
                                       wait(CAR5_HALF_CYCLE_SECONDS)}));
    if (rightLink != nullptr) {
        // The leg angles are the same as on the left: the leg lies inside the flipped link, which
        // mirrors its movement along with its picture.
        repeatForever(
            addPart(rightLink, "car5_leg_0.png", CAR5_UPPER_LEG_AT, CAR5_LEG_PIVOT),
            sequence({wait(CAR5_LEG_LEAD_SECONDS), rotate(CAR5_LEG_TURN_SECONDS, CAR5_LEG_DEGREES),
                      rotate(CAR5_LEG_TURN_SECONDS, -CAR5_LEG_DEGREES), wait(CAR5_LEG_LEAD_SECONDS),
                      wait(CAR5_HALF_CYCLE_SECONDS)}));
    }

    // Matched by position with CAR5_LOWER_LEGS_AT, so the two lists must keep the same length and
    // order. The lower legs get no action.
    const float lowerLegScales[] = {UNMIRRORED, MIRRORED};
    for (std::size_t i = 0; i < CAR5_LOWER_LEGS_AT.size(); ++i) {
        Sprite* leg = addPart(front, "car5_leg_1.png", CAR5_LOWER_LEGS_AT[i]);
        if (leg != nullptr) {
            leg->setScaleX(lowerLegScales[i]);
        }
    }
}

// Actions run on the sprites and their parts as well as on the machine's node, so each of them is
// held. reset relies on this to hold newly built parts.
void Car::pause() {
    for (Sprite* sprite : {back, front}) {
        sprite->pause();
        forPartsOf(sprite, [](engine::Node* part) { part->pause(); });
    }
    Node::pause();
}

// Visits the same nodes as pause; a node covered by one and not the other would stay frozen or
// never stop.
void Car::resume() {
    for (Sprite* sprite : {back, front}) {
        sprite->resume();
        forPartsOf(sprite, [](engine::Node* part) { part->resume(); });
    }
    Node::resume();
}
