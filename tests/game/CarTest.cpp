/*
 * Checks how a machine is put together from sprite frames, how its parts move over time, and what
 * is left when it is paused, rebuilt, given a type outside the range or built without its
 * pictures. The fixture loads the sheet, then puts a car in a running scene, so stepping the
 * engine advances its actions. Helpers turn the node tree below the car's front and back into flat
 * part records, naming each picture by comparing frame pointers with the sprite frame cache. Those
 * helpers read the fixture's current car, so tests that build several machines swap each one in
 * before inspecting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/gameplay/Car.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

// The names a picture can be recognised by: 16 single ones and 45 numbered ones, 61 in all. A
// frame left out of this list is reported by frameOf() as "", the same as no picture, so a new
// picture has to be added here as well.
const std::vector<std::string>& machineFrames() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> names = {
            "car0_body.png", "car1_body.png",      "car1_thrower.png",   "car1_gear.png",
            "car1_star.png", "car2_body.png",      "car2_windWheel.png", "car2_flower.png",
            "car3_body.png", "car3_eye_close.png", "car3_wheel.png",     "car3_light.png",
            "car4_body.png", "car5_link.png",      "car5_leg_0.png",     "car5_leg_1.png"};
        const std::pair<const char*, int> numbered[] = {
            {"car0_chain", 4}, {"car0_lamp", 4},         {"car1_light", 4},       {"car2_eye", 2},
            {"car3_plier", 2}, {"car4_magic_matrix", 9}, {"car4_magic_light", 9}, {"car4_bijou", 3},
            {"car5_body", 6},  {"car5_blue_shine", 2}};
        for (const auto& [base, count] : numbered) {
            // Numbering starts at 0, so {"car0_chain", 4} gives car0_chain_0.png to
            // car0_chain_3.png.
            for (int i = 0; i < count; ++i) {
                names.push_back(std::string(base) + "_" + std::to_string(i) + ".png");
            }
        }
        return names;
    }();
    return frames;
}

// One part as built: where it hangs, what it shows, how it is placed.
struct Part {
    std::string parent; // "front", "back", or the frame of the part it hangs on
    std::string frame;
    Vec2 anchor;
    Vec2 at; // fraction of the parent's picture size
    int z;
    float scaleX;
    bool moving;

    // Orders by parent, frame and place, which is enough to pair built parts with expected ones.
    // Anchor, depth and scale are left out, so a wrong value there shows up as a failed comparison
    // of the right pair. The two car5_leg_0.png parts tie on all four keys, but their expected
    // rows are identical, so their order doesn't matter.
    bool operator<(const Part& o) const {
        return std::tie(parent, frame, at.x, at.y) < std::tie(o.parent, o.frame, o.at.x, o.at.y);
    }
};

const Vec2 C(0.5f, 0.5f);
const Vec2 TOP(0.5f, 1.0f);

class CarTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The sheet has to be in the cache before any type is assembled, because the parts'
        // pictures are looked up there by name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/cars.plist");
        auto* scene = engine::Scene::create();
        car = Car::create();
        scene->addChild(car);
        // Actions advance only in a running scene, so the car is added to it before any test steps
        // the engine.
        engine.runScene(scene);
    }

    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    // The name of the frame a sprite shows, "" for none.
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        engine::SpriteFrame* shown = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
        // A sprite gives back a frame and not its name, so the name is found by looking up each
        // known one and comparing pointers. This works only while the sheet is loaded: once its
        // frames are removed, every sprite reads as "".
        for (const std::string& name : machineFrames()) {
            if (shown != nullptr && shown == frameNamed(name)) {
                return name;
            }
        }
        return "";
    }

    // Every part below front and back, in walk order (each part followed by its own parts).
    std::vector<std::pair<Part, engine::Node*>> walk() const {
        // The node is kept beside its description because the description is a snapshot: it holds
        // the frame and place at the time of the walk, while the node can be read again later.
        std::vector<std::pair<Part, engine::Node*>> parts;
        const std::pair<const char*, engine::Node*> roots[] = {{"back", car->getBack()},
                                                               {"front", car->getFront()}};
        for (const auto& [rootName, root] : roots) {
            for (engine::Node* child : root->getChildren()) {
                parts.push_back({describe(rootName, root, child), child});
                // The walk stops at the second level, deep enough for a gear on its thrower or a
                // leg on its link. A part hung any deeper would go unnoticed by the tests.
                for (engine::Node* grandchild : child->getChildren()) {
                    parts.push_back({describe(frameOf(child), child, grandchild), grandchild});
                }
            }
        }
        return parts;
    }

    // Places are measured as shares of the parent's content size, so the parent must have a
    // picture with a size. A back without a picture has none, which does no harm as long as it
    // also has no children.
    static Part describe(const std::string& parentName, engine::Node* parent, engine::Node* part) {
        const engine::Size size = parent->getContentSize();
        const Vec2 at(part->getPositionX() / size.width, part->getPositionY() / size.height);
        // Rounded so that the table's fractions compare exactly.
        const auto round = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
        return {parentName,
                frameOf(part),
                part->getAnchorPoint(),
                Vec2(round(at.x), round(at.y)),
                part->getLocalZOrder(),
                part->getScaleX(),
                part->getNumberOfRunningActions() > 0};
    }

    // Finds the nth part, counted from 0 in walk order, that shows the frame now. A part running a
    // frame animation may show another picture after a step, so such parts must be looked up
    // before time passes. Gives null when there are fewer matches.
    engine::Node* partShowing(const std::string& frame, int nth = 0) const {
        for (const auto& [part, node] : walk()) {
            // The countdown sits behind the &&, so only parts with the right frame use it up: with
            // nth at 1 the first match lowers it to 0 and the second is returned.
            if (part.frame == frame && nth-- == 0) {
                return node;
            }
        }
        return nullptr;
    }

    // Not owned by the fixture, which never releases it. Tests may point it at another machine for
    // a while, because walk() and partShowing() look at whatever it holds.
    Car* car = nullptr;
};

TEST_F(CarTest, EachTypeIsAssembledFromItsParts) {
    // Each row of parts gives parent, frame, anchor, place, depth, scaleX and whether an action
    // runs. A scaleX of -1 marks a mirrored part, such as the second plier at 0.1 opposite the
    // first at 0.9. Both car5_leg_0.png rows are the same because each leg hangs on its own link,
    // and the link's scaleX already mirrors it.
    const struct {
        CarType type;
        const char* front;
        const char* back;
        std::vector<Part> parts;
    } cases[] = {
        {CAR_TYPE_0,
         "car0_body.png",
         "",
         {{"front", "car0_chain_0.png", TOP, {0.08f, 0.65f}, -1, 1, true},
          {"front", "car0_lamp_0.png", TOP, {0.95f, 0.91f}, 1, 1, true}}},
        {CAR_TYPE_1,
         "car1_body.png",
         "car1_body.png",
         {{"back", "car1_thrower.png", {0.2f, 0.1f}, {0.629f, 0.714f}, 1, 1, true},
          {"car1_thrower.png", "car1_gear.png", C, {0.2f, 0.1f}, 1, 1, false},
          {"front", "car1_star.png", TOP, {0.082f, 0.51f}, 0, 1, true},
          {"front", "car1_light_0.png", C, {0.9f, 0.5f}, 0, 1, true}}},
        {CAR_TYPE_2,
         "car2_body.png",
         "",
         {{"front", "car2_windWheel.png", C, {0.187f, 0.676f}, 1, 1, true},
          {"front", "car2_flower.png", C, {0.187f, 0.676f}, 2, 1, false},
          {"front", "car2_eye_0.png", C, {0.911f, 0.817f}, 0, 1, true}}},
        {CAR_TYPE_3,
         "car3_body.png",
         "",
         {{"front", "car3_eye_close.png", C, {0.5f, 0.495f}, 0, 1, true},
          {"front", "car3_wheel.png", C, {0.25f, 0.067f}, 0, 1, false},
          {"front", "car3_wheel.png", C, {0.75f, 0.067f}, 0, 1, false},
          {"front", "car3_light.png", C, {0.087f, 0.693f}, 0, 1, true},
          {"front", "car3_light.png", C, {0.236f, 0.898f}, 0, 1, true},
          {"front", "car3_light.png", C, {0.75f, 0.898f}, 0, 1, true},
          {"front", "car3_light.png", C, {0.887f, 0.693f}, 0, 1, true},
          {"front", "car3_plier_0.png", {0.25f, 0.1f}, {0.9f, 0.39f}, -1, 1, true},
          {"front", "car3_plier_0.png", {0.25f, 0.1f}, {0.1f, 0.39f}, -1, -1, true}}},
        {CAR_TYPE_4,
         "car4_body.png",
         "",
         {{"front", "car4_magic_matrix_0.png", C, {0.5f, 0.376f}, -1, 1, true},
          {"front", "car4_magic_light_0.png", C, {0.5f, 0.57f}, 0, 1, true},
          {"front", "car4_bijou_0.png", C, {-0.097f, 0.753f}, 0, 1, true},
          {"front", "car4_bijou_1.png", C, {1.082f, 0.634f}, 0, 1, true},
          {"front", "car4_bijou_2.png", C, {-0.239f, 0.763f}, 0, 1, true}}},
        {CAR_TYPE_5,
         "car5_body_0.png",
         "",
         {{"front", "car5_blue_shine_0.png", C, {0.121f, 0.53f}, 0, 1, true},
          {"front", "car5_blue_shine_0.png", C, {0.333f, 0.289f}, 0, 1, true},
          {"front", "car5_blue_shine_0.png", C, {0.697f, 0.289f}, 0, 1, true},
          {"front", "car5_blue_shine_0.png", C, {0.879f, 0.53f}, 0, 1, true},
          {"front", "car5_link.png", {1, 0}, {0.061f, 0.289f}, -2, 1, true},
          {"car5_link.png", "car5_leg_0.png", {0.85f, 0.9f}, {0.409f, 0.714f}, -1, 1, true},
          {"front", "car5_link.png", {1, 0}, {0.939f, 0.289f}, -2, -1, true},
          {"car5_link.png", "car5_leg_0.png", {0.85f, 0.9f}, {0.409f, 0.714f}, -1, 1, true},
          {"front", "car5_leg_1.png", C, {0.162f, 0.12f}, -1, 1, false},
          {"front", "car5_leg_1.png", C, {0.838f, 0.12f}, -1, -1, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Car* machine = Car::create();
        car->getParent()->addChild(machine);
        // walk() reads the member, so the new machine takes its place for the checks and the
        // second swap at the end of the loop puts the old one back.
        std::swap(car, machine);
        car->setCarIndex(c.type);
        EXPECT_EQ(car->getCarType(), c.type);
        // Read before any step, so an animated body still shows its first picture; for CAR_TYPE_5
        // that is car5_body_0.png.
        EXPECT_EQ(frameOf(car->getFront()), c.front);
        EXPECT_EQ(frameOf(car->getBack()), c.back);
        EXPECT_EQ(car->getBack()->getLocalZOrder(), -1);
        EXPECT_EQ(car->getFront()->getLocalZOrder(), 1);

        std::vector<Part> built;
        for (const auto& [part, node] : walk()) {
            built.push_back(part);
        }
        std::vector<Part> expected = c.parts;
        // Sorting both lists makes the comparison independent of the order in which the parts were
        // added.
        std::sort(built.begin(), built.end());
        std::sort(expected.begin(), expected.end());
        // Has to stop the test on a mismatch, since the loop below uses the built list's length to
        // index the expected list.
        ASSERT_EQ(built.size(), expected.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            const Part& b = built[i];
            const Part& e = expected[i];
            SCOPED_TRACE(e.frame);
            EXPECT_EQ(b.parent, e.parent);
            EXPECT_EQ(b.frame, e.frame);
            EXPECT_EQ(b.anchor, e.anchor);
            EXPECT_NEAR(b.at.x, e.at.x, 0.001f);
            EXPECT_NEAR(b.at.y, e.at.y, 0.001f);
            EXPECT_EQ(b.z, e.z);
            EXPECT_EQ(b.scaleX, e.scaleX);
            EXPECT_EQ(b.moving, e.moving);
        }
        std::swap(car, machine);
    }
    // Counted after all six types, so one picture name that the sheet lacks is enough to fail, and
    // the message lists the names.
    EXPECT_EQ(engine.missingResourceCount(), 0)
        << ::testing::PrintToString(engine.missingResources());
}

TEST_F(CarTest, AnimationsAreBuiltFromTheirNumberedFrames) {
    // Assembling each of the six types once puts its animations in the shared cache, where they
    // are then read by name.
    for (int type = 0; type < 6; ++type) {
        Car* machine = Car::create();
        car->addChild(machine);
        machine->setCarIndex(static_cast<CarType>(type));
    }
    // The delay is the time per frame, so a run lasts frames times delay: four car0_chain frames
    // at 0.25 s take 1 s, and six car5_body frames at 0.2666667 s take 1.6 s.
    const struct {
        const char* name;
        int frames;
        float delay;
    } animations[] = {{"car0_chain", 4, 0.25f},       {"car0_lamp", 4, 0.25f},
                      {"car1_light", 4, 0.125f},      {"car2_eye", 2, 0.1f},
                      {"car3_plier", 2, 0.15f},       {"car4_magic_matrix", 9, 0.15f},
                      {"car4_magic_light", 9, 0.15f}, {"car5_body", 6, 0.2666667f},
                      {"car5_blue_shine", 2, 0.8f}};
    for (const auto& a : animations) {
        engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(a.name);
        ASSERT_NE(animation, nullptr) << a.name;
        // Stops on a wrong count, because the loop below asks for each expected index.
        ASSERT_EQ(animation->getFrames().size(), static_cast<std::size_t>(a.frames)) << a.name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), a.delay) << a.name;
        for (int i = 0; i < a.frames; ++i) {
            const std::string frame = std::string(a.name) + "_" + std::to_string(i) + ".png";
            // Compares pointers: the animation must hold the very frame the cache gives for that
            // number, in numeric order from 0.
            EXPECT_EQ(animation->getFrames().at(static_cast<std::size_t>(i))->getSpriteFrame(),
                      frameNamed(frame))
                << frame;
        }
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

enum class Property { ROTATION, OPACITY, DX, DY, FRAME };

// One 1/60 s frame of a 0.19375 s move is about 0.09 of its length.
constexpr float STEP_TOLERANCE = 0.1f;

// What one part shows at a time after assembly; DX and DY are in 1/22 of the body width.
struct Probe {
    // May also be the picture of the front itself, which is how the animated body of CAR_TYPE_5 is
    // probed.
    const char* part; // the frame the part showed when it was built
    // Tells apart parts built with the same frame, counted from 0 in walk order.
    int nth;
    // Seconds since the machine was assembled, not since the probe before it.
    float at;
    Property property;
    // Degrees for ROTATION, 0 to 255 for OPACITY, body-width steps for DX and DY. FRAME probes
    // ignore it and use the frame name instead, which is null in the other rows.
    float value;
    const char* frame;
};

TEST_F(CarTest, PartsMoveAsTheirTypeSays) {
    // Probe times fall inside a phase of the motion. The chain runs forward for 1 s and then
    // backward: at 0.9 s it is on frame 3, at 1.1 s the reversed run begins on 3 again, at 1.4 s
    // it shows 2 and at 1.9 s it is back on 0. The first car5_link.png reads 30 degrees at both
    // 0.95 s and 2.55 s, which are 1.6 s apart, the length of one body run.
    const struct {
        CarType type;
        std::vector<Probe> probes;
    } cases[] = {
        {CAR_TYPE_0,
         {{"car0_chain_0.png", 0, 0.1f, Property::FRAME, 0, "car0_chain_0.png"},
          {"car0_chain_0.png", 0, 0.9f, Property::FRAME, 0, "car0_chain_3.png"},
          {"car0_chain_0.png", 0, 1.1f, Property::FRAME, 0, "car0_chain_3.png"},
          {"car0_chain_0.png", 0, 1.4f, Property::FRAME, 0, "car0_chain_2.png"},
          {"car0_chain_0.png", 0, 1.9f, Property::FRAME, 0, "car0_chain_0.png"},
          {"car0_lamp_0.png", 0, 2.4f, Property::FRAME, 0, "car0_lamp_1.png"}}},
        {CAR_TYPE_1,
         {{"car1_thrower.png", 0, 0.3f, Property::ROTATION, -50, nullptr},
          {"car1_thrower.png", 0, 0.6f, Property::ROTATION, -100, nullptr},
          {"car1_thrower.png", 0, 0.8f, Property::ROTATION, -50, nullptr},
          {"car1_thrower.png", 0, 1.3f, Property::ROTATION, -50, nullptr},
          {"car1_star.png", 0, 0.2f, Property::ROTATION, -30, nullptr},
          {"car1_star.png", 0, 0.4f, Property::ROTATION, 0, nullptr},
          {"car1_star.png", 0, 0.7f, Property::ROTATION, 45, nullptr},
          {"car1_star.png", 0, 1.0f, Property::ROTATION, 0, nullptr},
          {"car1_light_0.png", 0, 0.45f, Property::FRAME, 0, "car1_light_3.png"},
          {"car1_light_0.png", 0, 0.7f, Property::FRAME, 0, "car1_light_2.png"}}},
        {CAR_TYPE_2,
         {{"car2_windWheel.png", 0, 0.75f, Property::ROTATION, -180, nullptr},
          {"car2_eye_0.png", 0, 0.05f, Property::FRAME, 0, "car2_eye_0.png"},
          {"car2_eye_0.png", 0, 0.15f, Property::FRAME, 0, "car2_eye_1.png"},
          {"car2_eye_0.png", 0, 0.5f, Property::FRAME, 0, "car2_eye_1.png"},
          {"car2_eye_0.png", 0, 0.85f, Property::FRAME, 0, "car2_eye_0.png"}}},
        {CAR_TYPE_3,
         {{"car3_eye_close.png", 0, 0.25f, Property::OPACITY, 255, nullptr},
          {"car3_eye_close.png", 0, 0.5f, Property::OPACITY, 0, nullptr},
          {"car3_light.png", 0, 0.75f, Property::OPACITY, 0, nullptr},
          {"car3_light.png", 0, 0.9f, Property::OPACITY, 153, nullptr},
          {"car3_light.png", 1, 0.9f, Property::OPACITY, 0, nullptr},
          {"car3_light.png", 1, 1.15f, Property::OPACITY, 153, nullptr},
          {"car3_plier_0.png", 0, 0.38f, Property::FRAME, 0, "car3_plier_1.png"},
          {"car3_plier_0.png", 0, 0.6f, Property::ROTATION, 0, nullptr},
          {"car3_plier_0.png", 0, 1.45f, Property::ROTATION, 45, nullptr},
          {"car3_plier_0.png", 1, 1.45f, Property::ROTATION, -45, nullptr},
          {"car3_plier_0.png", 0, 2.3f, Property::ROTATION, 0, nullptr},
          {"car3_plier_0.png", 0, 2.55f, Property::FRAME, 0, "car3_plier_1.png"},
          {"car3_plier_0.png", 1, 3.9f, Property::ROTATION, -21.18f, nullptr}}},
        {CAR_TYPE_4,
         {{"car4_magic_matrix_0.png", 0, 0.1f, Property::OPACITY, 255, nullptr},
          {"car4_magic_matrix_0.png", 0, 1.25f, Property::FRAME, 0, "car4_magic_matrix_7.png"},
          {"car4_magic_matrix_0.png", 0, 1.5f, Property::OPACITY, 127, nullptr},
          {"car4_magic_light_0.png", 0, 2.45f, Property::OPACITY, 102, nullptr},
          {"car4_magic_light_0.png", 0, 0.3f, Property::FRAME, 0, "car4_magic_light_0.png"},
          {"car4_bijou_0.png", 0, 0.19375f, Property::DX, 1, nullptr},
          {"car4_bijou_0.png", 0, 0.3875f, Property::DY, -1, nullptr},
          {"car4_bijou_1.png", 0, 0.58125f, Property::DX, 0, nullptr},
          {"car4_bijou_2.png", 0, 0.96875f, Property::DX, 1, nullptr},
          {"car4_bijou_2.png", 0, 1.8f, Property::DY, 0, nullptr},
          {"car4_bijou_2.png", 0, 2.14688f, Property::DX, 0.5f, nullptr}}},
        {CAR_TYPE_5,
         {{"car5_body_0.png", 0, 0.4f, Property::FRAME, 0, "car5_body_1.png"},
          {"car5_body_0.png", 0, 1.5f, Property::FRAME, 0, "car5_body_5.png"},
          {"car5_body_0.png", 0, 1.7f, Property::FRAME, 0, "car5_body_0.png"},
          {"car5_blue_shine_0.png", 3, 1.0f, Property::FRAME, 0, "car5_blue_shine_1.png"},
          {"car5_link.png", 0, 0.5f, Property::ROTATION, 0, nullptr},
          {"car5_link.png", 0, 0.95f, Property::ROTATION, 30, nullptr},
          {"car5_link.png", 1, 0.05f, Property::ROTATION, -15, nullptr},
          {"car5_link.png", 1, 0.5f, Property::ROTATION, -30, nullptr},
          {"car5_link.png", 1, 1.2f, Property::ROTATION, 0, nullptr},
          {"car5_leg_0.png", 0, 1.2f, Property::ROTATION, 40, nullptr},
          {"car5_leg_0.png", 1, 0.4f, Property::ROTATION, 40, nullptr},
          {"car5_leg_0.png", 1, 1.2f, Property::ROTATION, 0, nullptr},
          {"car5_link.png", 0, 2.55f, Property::ROTATION, 30, nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each type gets a new machine, so its motion starts at zero even though the machines of
        // earlier cases stay in the scene and move along.
        Car* machine = Car::create();
        car->getParent()->addChild(machine);
        machine->setCarIndex(c.type);
        std::swap(car, machine);
        // Parts found before anything moves, by the frame they were built with.
        std::vector<engine::Node*> nodes;
        std::vector<Vec2> starts;
        for (const Probe& probe : c.probes) {
            // walk() lists only what hangs below front and back, so the front's own picture has to
            // be tested for separately.
            engine::Node* node = std::string(probe.part) == frameOf(car->getFront())
                                     ? car->getFront()
                                     : partShowing(probe.part, probe.nth);
            ASSERT_NE(node, nullptr) << probe.part;
            nodes.push_back(node);
            // DX and DY are distances from where the part stood when built, so that place is noted
            // before the first step.
            starts.push_back(node->getPosition());
        }
        // The table is grouped by part, so its times jump back and forth, while the engine can
        // only step forward. The probes are therefore visited through a list of indexes sorted by
        // time, which leaves nodes and starts matched to the table.
        std::vector<std::size_t> order(c.probes.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return c.probes[a].at < c.probes[b].at;
        });
        // One unit for DX and DY, taken from the body's width so that the table holds whatever
        // size the picture has.
        const float step = car->getFront()->getContentSize().width / 22.0f;
        unsigned int framesDone = 0;
        for (std::size_t i : order) {
            const Probe& p = c.probes[i];
            // The frame number is worked out from the start each time, so rounding errors don't
            // add up: 0.19375 s is 11.625 frames and becomes 12, and 0.3875 s is 23.25 and becomes
            // 23.
            const auto frameCount = static_cast<unsigned int>(std::lround(p.at * 60.0f));
            // Steps only the difference. Both counts are unsigned, so the ascending order is what
            // keeps this from wrapping round; two probes at the same time give 0.
            engine.stepFrames(frameCount - framesDone);
            framesDone = frameCount;
            engine::Node* node = nodes[i];
            SCOPED_TRACE(std::string(p.part) + " #" + std::to_string(p.nth) + " at " +
                         std::to_string(p.at));
            switch (p.property) {
            case Property::ROTATION:
                // The rotation times in the table are whole numbers of frames, 1.45 s being 87 for
                // example, so a small tolerance is enough.
                EXPECT_NEAR(node->getRotation(), p.value, 0.6f);
                break;
            case Property::OPACITY:
                EXPECT_NEAR(node->getOpacity(), p.value, 2.0f);
                break;
            case Property::DX:
                // Shifts need the wider tolerance because their times mostly fall between two
                // frames: 12 frames are 0.2 s, already 0.00625 s past a move that ends at 0.19375
                // s.
                EXPECT_NEAR((node->getPositionX() - starts[i].x) / step, p.value, STEP_TOLERANCE);
                break;
            case Property::DY:
                EXPECT_NEAR((node->getPositionY() - starts[i].y) / step, p.value, STEP_TOLERANCE);
                break;
            case Property::FRAME:
                EXPECT_EQ(frameOf(node), p.frame);
                break;
            }
        }
        // Puts the fixture's own car back before the next machine is made.
        std::swap(car, machine);
    }
}

TEST_F(CarTest, PausingHoldsEveryPart) {
    car->setCarIndex(CAR_TYPE_5);
    // Starts the motion first, so that the links are part of the way through a turn when the pause
    // comes.
    engine.step(0.05f);
    // The car, its front and its back are listed by hand, since walk() gives only the parts below
    // them.
    std::vector<engine::Node*> nodes = {car, car->getFront(), car->getBack()};
    for (const auto& [part, node] : walk()) {
        nodes.push_back(node);
    }
    // Called on the car alone; the checks that follow ask that it has reached every node
    // underneath.
    car->pause();
    for (engine::Node* node : nodes) {
        EXPECT_TRUE(node->isPaused());
    }
    engine::Node* rightLink = partShowing("car5_link.png", 1);
    const float held = rightLink->getRotation();
    engine.step(0.3f);
    // Exact equality is meant here: a paused action doesn't advance at all, so the angle must not
    // change even slightly.
    EXPECT_EQ(rightLink->getRotation(), held);
    car->resume();
    for (engine::Node* node : nodes) {
        EXPECT_FALSE(node->isPaused());
    }
    // The link has now moved for 0.05 s and 0.3 s, with the paused 0.3 s left out, and has
    // completed its turn to -30 degrees.
    engine.step(0.3f);
    EXPECT_NEAR(rightLink->getRotation(), -30.0f, 0.01f);
}

TEST_F(CarTest, AssemblingAgainShowsOnlyTheNewType) {
    // One car goes through all rows, so each row also starts from what the row before left. The
    // third row builds the same type twice, where leftovers would double the nine parts, and the
    // last goes to a type outside the range, which must leave the car empty.
    const struct {
        CarType first;
        CarType second;
        const char* front;
        std::size_t frontParts;
    } cases[] = {{CAR_TYPE_5, CAR_TYPE_0, "car0_body.png", 2},
                 {CAR_TYPE_1, CAR_TYPE_2, "car2_body.png", 3},
                 {CAR_TYPE_3, CAR_TYPE_3, "car3_body.png", 9},
                 {CAR_TYPE_4, static_cast<CarType>(6), "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        car->setCarIndex(c.first);
        // Lets the first type's actions get going, so that the second call has running motion to
        // clear away.
        engine.step(0.5f);
        car->setCarIndex(c.second);
        // An action left over from the first type would show up in this second: the body animation
        // of CAR_TYPE_5, for one, would put its own frame over car0_body.png.
        engine.step(1.0f);
        EXPECT_EQ(car->getCarType(), c.second);
        EXPECT_EQ(frameOf(car->getFront()), c.front);
        EXPECT_EQ(car->getFront()->getChildrenCount(), c.frontParts);
        // None of the second types uses the back, while CAR_TYPE_1 before one of them fills it, so
        // both its picture and its parts must be gone.
        EXPECT_EQ(frameOf(car->getBack()), "");
        EXPECT_EQ(car->getBack()->getChildrenCount(), 0u);
        // The front and the back themselves stay as the two children, neither dropped nor added a
        // second time.
        EXPECT_EQ(car->getChildrenCount(), 2u);
    }
}

TEST_F(CarTest, ATypeOutsideTheRangeAddsNothing) {
    // The nearest values on each side of the valid 0 to 5.
    for (int type : {-1, 6}) {
        Car* machine = Car::create();
        car->addChild(machine);
        machine->setCarIndex(static_cast<CarType>(type));
        EXPECT_EQ(machine->getFront()->getChildrenCount(), 0u);
        EXPECT_EQ(machine->getBack()->getChildrenCount(), 0u);
        EXPECT_EQ(machine->getFront()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(machine->getFront()->getTexture(), nullptr);
    }
    // Such a type must also not lead to a failed picture lookup, which would be counted here.
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(CarTest, MissingFramesAreCountedAndLeaveNoGaps) {
    // Where the parts stand with their pictures...
    Car* drawn = Car::create();
    car->getParent()->addChild(drawn);
    drawn->setCarIndex(CAR_TYPE_3);
    // Anchors and depths are copied out as values, to be compared with a second machine that is
    // built after the frames have gone.
    std::vector<std::pair<engine::Vec2, int>> places;
    for (engine::Node* part : drawn->getFront()->getChildren()) {
        places.emplace_back(part->getAnchorPoint(), part->getLocalZOrder());
    }
    ASSERT_EQ(places.size(), 9u);
    EXPECT_EQ(engine.missingResourceCount(), 0);

    // ...is how they stand without them: every part is there, in its order, anchor and depth
    // (their places are shares of pictures that are missing).
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/cars.plist");
    // Built from the same type while its frames are missing, so the count that was 0 a moment ago
    // has to rise.
    car->setCarIndex(CAR_TYPE_3);
    EXPECT_GT(engine.missingResourceCount(), 0);
    // Runs the actions that were still created for a second, to show that they cope with sprites
    // that have no picture.
    engine.step(1.0f);
    // Parts stand without their frame animations.
    ASSERT_EQ(car->getFront()->getChildrenCount(), 9u);
    // Compares by index, unlike the sorted comparison in the assembly test, so here the order of
    // the children matters too.
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::Node* part = car->getFront()->getChildren().at(i);
        // A part without a picture must still be a sprite and not be left out or replaced by a
        // plain node.
        EXPECT_NE(dynamic_cast<engine::Sprite*>(part), nullptr) << "part " << i;
        EXPECT_EQ(part->getAnchorPoint(), places[i].first) << "part " << i;
        EXPECT_EQ(part->getLocalZOrder(), places[i].second) << "part " << i;
    }
}

} // namespace
