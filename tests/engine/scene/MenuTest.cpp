/*
 * Drives a menu with made-up touches and checks which item callbacks run, which pictures show and
 * which touches pass through it. The fixture builds a scene holding a layer, a menu and two items,
 * whose callbacks bump counters in the fixture. One more counter takes the touches the menu leaves
 * alone, so a test can tell a claimed touch from an ignored one. Tests alter the layer, menu or
 * item around the touches, then read the counters. Where a table of cases shares one fixture, the
 * counters it reads start from zero for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ScaleTo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::Menu;
using engine::MenuItemSprite;
using engine::Sprite;
using engine::Vec2;
using testsupport::TestFiles;

namespace {

// Item A spans (150..250, 175..225), item B (450..550, 175..225) in the world.
const Vec2 ON_A(200, 200);
const Vec2 ON_B(500, 200);
// Lies outside both items. The dialog test puts a third item here.
const Vec2 OFF(800, 500);

enum class Op { DOWN, MOVE, UP, CANCEL };

struct Touch {
    Op op;
    Vec2 at;
    // Tells fingers apart. Single-finger sequences leave it at 0, so their down, move and up
    // belong to one touch.
    int id = 0;
};

class MenuTest : public testsupport::EngineTest {
protected:
    // The pictures must be on disk before makeItem loads them, and the tree is complete before the
    // scene runs.
    void SetUp() override {
        for (const char* name : {"imgs/n.png", "imgs/s.png", "imgs/d.png"}) {
            ASSERT_TRUE(files.writeSolidImage(name, 100, 50, Color4B::WHITE));
        }
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        a = makeItem(ON_A, activationsA);
        b = makeItem(ON_B, activationsB);
        menu = Menu::create(a, b, nullptr);
        // With the layer and the menu both at the origin, an item's position is also its place in
        // the world, which is why tests can touch ON_A and ON_B directly.
        menu->setPosition(Vec2::ZERO);
        layer->addChild(menu);
        // Below the menu: sees every touch the menu does not claim.
        engine.countTouchesBelowScene(touchesBelow);
        engine.runScene(scene);
    }

    // The callback holds a reference to the counter, not a copy, so the counter must outlive any
    // touch that can reach the item. The fixture's own counters do; a test passing a local must
    // stop touching the item before the local goes.
    MenuItemSprite* makeItem(const Vec2& at, int& counter) {
        MenuItemSprite* item = MenuItemSprite::create(
            Sprite::create("imgs/n.png"), Sprite::create("imgs/s.png"),
            Sprite::create("imgs/d.png"), [&counter](engine::Ref*) { ++counter; });
        item->setPosition(at);
        return item;
    }

    void play(const std::vector<Touch>& touches) {
        for (const Touch& t : touches) {
            switch (t.op) {
            case Op::DOWN:
                engine.touchDown(t.id, t.at.x, t.at.y);
                break;
            case Op::MOVE:
                engine.touchMove(t.id, t.at.x, t.at.y);
                break;
            case Op::UP:
                engine.touchUp(t.id, t.at.x, t.at.y);
                break;
            case Op::CANCEL:
                // A cancel carries no position, so the point given in a table's CANCEL entry is
                // not used.
                engine.touchCancel(t.id);
                break;
            }
        }
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    int activationsA = 0;
    int activationsB = 0;
    int touchesBelow = 0;
    TestFiles files;
};

} // namespace

// Plays whole touch sequences against items A and B. The item under the first touch is tracked
// until release: sliding onto B neither activates B nor A, while sliding off A and back still
// activates A.
TEST_F(MenuTest, TouchSequencesActivateOnlyOnReleaseOverTheItemTheyBeganOn) {
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        int expectA;
        int expectB;
        // Counts touches that the menu did not claim when they began. In the two-finger case this
        // is 1: the menu is already tracking finger 0, so finger 1 passes through although it
        // lands on B.
        int expectBelow;
    };
    const std::vector<Case> cases = {
        {"tap", {{Op::DOWN, ON_A}, {Op::UP, ON_A}}, 1, 0, 0},
        {"drag off and release outside",
         {{Op::DOWN, ON_A}, {Op::MOVE, OFF}, {Op::UP, OFF}},
         0,
         0,
         0},
        {"drag off and back",
         {{Op::DOWN, ON_A}, {Op::MOVE, OFF}, {Op::MOVE, ON_A}, {Op::UP, ON_A}},
         1,
         0,
         0},
        {"drag onto another item", {{Op::DOWN, ON_A}, {Op::MOVE, ON_B}, {Op::UP, ON_B}}, 0, 0, 0},
        {"cancelled", {{Op::DOWN, ON_A}, {Op::CANCEL, ON_A}}, 0, 0, 0},
        {"begins off every item", {{Op::DOWN, OFF}, {Op::MOVE, ON_A}, {Op::UP, ON_A}}, 0, 0, 1},
        {"second finger while tracking",
         {{Op::DOWN, ON_A, 0}, {Op::DOWN, ON_B, 1}, {Op::UP, ON_B, 1}, {Op::UP, ON_A, 0}},
         1,
         0,
         1},
    };
    for (const Case& c : cases) {
        activationsA = activationsB = touchesBelow = 0;
        play(c.touches);
        EXPECT_EQ(activationsA, c.expectA) << c.name;
        EXPECT_EQ(activationsB, c.expectB) << c.name;
        EXPECT_EQ(touchesBelow, c.expectBelow) << c.name;
        // The menu has to end each sequence with nothing selected and nothing tracked, or the next
        // case would start in the wrong state.
        EXPECT_FALSE(a->isSelected()) << c.name;
        EXPECT_EQ(menu->getSelectedItem(), nullptr) << c.name;
    }
}

// Follows one touch off the item and back. The selected and normal pictures swap with the
// selection, so just one of the two shows at a time.
TEST_F(MenuTest, SelectionFollowsTheTouchAndShowsThePressedPicture) {
    engine.touchDown(0, ON_A.x, ON_A.y);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    engine.touchMove(0, OFF.x, OFF.y);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    engine.touchMove(0, ON_A.x, ON_A.y);
    EXPECT_TRUE(a->isSelected());
    engine.touchUp(0, ON_A.x, ON_A.y);
    EXPECT_FALSE(a->isSelected());
}

// Switches off the item, the menu or an ancestor in turn. A tap must then pass through to the
// listener below instead of being swallowed, and undoing the change must bring the item back.
TEST_F(MenuTest, ItemsThatCannotBeTouchedAreIgnored) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"disabled item", [this] { a->setEnabled(false); }, [this] { a->setEnabled(true); }},
        {"hidden item", [this] { a->setVisible(false); }, [this] { a->setVisible(true); }},
        {"hidden menu", [this] { menu->setVisible(false); }, [this] { menu->setVisible(true); }},
        {"hidden ancestor", [this] { layer->setVisible(false); },
         [this] { layer->setVisible(true); }},
        {"disabled menu", [this] { menu->setEnabled(false); }, [this] { menu->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        activationsA = touchesBelow = 0;
        c.arrange();
        engine.tap(ON_A.x, ON_A.y);
        EXPECT_EQ(activationsA, 0) << c.name;
        EXPECT_EQ(touchesBelow, 1) << c.name;
        c.undo();
        // Proves that the first tap failed because of the arranged state and not because it
        // missed. The expected 1 relies on the first tap having added nothing.
        engine.tap(ON_A.x, ON_A.y);
        EXPECT_EQ(activationsA, 1) << c.name << " restored";
    }
}

// Disables the item while a finger holds it, so it goes from selected straight to disabled. Both
// other pictures must hide, and the release that follows must not activate it.
TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureAndNeverActivates) {
    engine.touchDown(0, ON_A.x, ON_A.y);
    a->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getSelectedImage()->isVisible());
    engine.touchUp(0, ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 0);
    a->setEnabled(true);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
}

// Pausing the layer does not reach the menu, so the first tap counts. Pausing the menu itself does
// stop it, so the count stays at 1.
TEST_F(MenuTest, StaysLiveWhileItsParentIsPaused) {
    layer->pause();
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
    menu->pause();
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
}

TEST_F(MenuTest, HitTestsUseTheCurrentWorldTransform) {
    // Halve the layer about the origin and move it: A's centre lands at (100 + 50, 100 + 100).
    layer->setAnchorPoint(Vec2::ZERO);
    layer->setScale(0.5f);
    layer->setPosition(50, 100);
    // A now spans 125..175 across, so its old centre at x = 200 is a miss.
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 0);
    engine.tap(150, 200);
    EXPECT_EQ(activationsA, 1);
    // A's half size is 25 x 12.5 now.
    engine.tap(174, 212);
    EXPECT_EQ(activationsA, 2);
    // One point past the right edge at 150 + 25 = 175, where the tap at 174 was still a hit.
    engine.tap(176, 200);
    EXPECT_EQ(activationsA, 2);
}

// A zero scale on either axis leaves a transform that has no inverse, so a world point can't be
// turned into an item's local point. The hit test has to answer no in that case.
TEST_F(MenuTest, AMenuSquashedToNothingIsHitNowhere) {
    layer->setAnchorPoint(Vec2::ZERO);
    // Covers both axes collapsed, then each axis alone, because one zero is enough to make the
    // transform singular.
    for (const Vec2& scale : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
        activationsA = touchesBelow = 0;
        layer->setScaleX(scale.x);
        layer->setScaleY(scale.y);
        // Inside A's own box, and on A's unscaled place.
        engine.tap(50, 25);
        // Neither tap may be claimed, so both arrive below and touchesBelow reaches 2. The first
        // point, (50, 25), is the middle of A's 100 x 50 box and would hit if world coordinates
        // were taken as local ones.
        engine.tap(ON_A.x, ON_A.y);
        EXPECT_EQ(activationsA, 0) << scale.x << " x " << scale.y;
        EXPECT_EQ(touchesBelow, 2) << scale.x << " x " << scale.y;
    }
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    a->setCallback([this](engine::Ref*) {
        ++activationsA;
        // Removal comes last, so the callback reads none of its captures after the menu has left
        // the tree.
        menu->removeFromParent();
    });
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
    engine.stepFrames(1);
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
}

// Each tap moves to the next of three sub-items and only then calls back, so the callback sees the
// new index.
TEST_F(MenuTest, ToggleAdvancesBeforeItsCallback) {
    std::vector<unsigned int> seen;
    // Declared before creation because the callback captures it by reference. The pointer is read
    // when a tap arrives, by which time it has been assigned.
    engine::MenuItemToggle* toggle = nullptr;
    toggle = engine::MenuItemToggle::createWithCallback(
        [&](engine::Ref* sender) {
            EXPECT_EQ(sender, toggle);
            seen.push_back(toggle->getSelectedIndex());
        },
        engine::MenuItemSprite::create(Sprite::create("imgs/n.png"), nullptr),
        engine::MenuItemSprite::create(Sprite::create("imgs/s.png"), nullptr),
        engine::MenuItemSprite::create(Sprite::create("imgs/d.png"), nullptr), nullptr);
    toggle->setPosition(200, 400);
    menu->addChild(toggle);
    for (int i = 0; i < 4; ++i) {
        engine.tap(200, 400);
    }
    // Starting from index 0, four taps give 1, 2, then 0 by wrapping round, then 1.
    EXPECT_EQ(seen, (std::vector<unsigned int>{1, 2, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems().at(1));
    // Of the three sub-items only the selected one is a child of the toggle.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}

// The item takes its size from its label, grows while held and returns to scale 1 on release.
// Disabling recolours the label, and enabling restores its white.
TEST_F(MenuTest, LabelItemsActivateAndZoomWhilePressed) {
    int pressed = 0;
    engine::Label* label = engine::Label::createWithSystemFont("Play", "", 30);
    auto* item = engine::MenuItemLabel::create(label, [&](engine::Ref*) { ++pressed; });
    item->setPosition(600, 450);
    menu->addChild(item);
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    // Keeps the size comparison above from passing merely because both sizes are zero.
    EXPECT_GT(item->getContentSize().width, 0.0f);
    engine.touchDown(0, 600, 450);
    EXPECT_FLOAT_EQ(item->getScale(), engine::MenuItemLabel::SELECTED_ZOOM);
    engine.touchUp(0, 600, 450);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(pressed, 1);
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), engine::MenuItemLabel::DEFAULT_DISABLED_COLOR);
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
}

TEST_F(MenuTest, HitTestsFollowARunningScaleAction) {
    layer->setAnchorPoint(Vec2::ZERO);
    layer->runAction(engine::ScaleTo::create(1.0f, 0.5f));
    engine.step(0.5f);
    // The tap positions below are worked out for a scale of 0.75, halfway from 1 to 0.5, so the
    // test stops here if the action is elsewhere.
    ASSERT_FLOAT_EQ(layer->getScale(), 0.75f);
    // A's centre is at (150, 150) now and its half width 37.5.
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 0);
    engine.tap(150, 150);
    engine.tap(186, 150);
    EXPECT_EQ(activationsA, 2);
    // The right edge is at 150 + 37.5 = 187.5, so 186 was a hit and 189 is a miss.
    engine.tap(189, 150);
    EXPECT_EQ(activationsA, 2);
    // The two misses, at x = 200 and x = 189, are the touches that fell through.
    EXPECT_EQ(touchesBelow, 2);
}

TEST_F(MenuTest, ADialogsOwnMenuIsServedBeforeItsSwallowAllListener) {
    // The layer holding the menu acts as a dialog: it swallows every touch. A menu drawn under
    // the dialog must not see any.
    int dialogTouches = 0;
    // Shares the layer's place in the drawing order. The menu is a child of that layer, so it is
    // asked first and this listener gets only what the menu declines.
    auto* swallowAll = engine::EventListenerTouchOneByOne::create();
    swallowAll->setSwallowTouches(true);
    swallowAll->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++dialogTouches;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        swallowAll, layer);
    int activationsUnder = 0;
    MenuItemSprite* under = makeItem(OFF, activationsUnder);
    Menu* underMenu = Menu::create(under, nullptr);
    underMenu->setPosition(Vec2::ZERO);
    // The order of -1 draws this menu beneath the layer, so the dialog's listener is asked before
    // it.
    scene->addChild(underMenu, -1);

    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
    EXPECT_EQ(dialogTouches, 0);
    engine.tap(OFF.x, OFF.y);
    EXPECT_EQ(dialogTouches, 1);
    EXPECT_EQ(activationsUnder, 0);
    EXPECT_EQ(touchesBelow, 0);
}

// Pausing drops the tracked touch at once instead of waiting for its release. Resuming does not
// pick it up again, yet the next fresh tap works.
TEST_F(MenuTest, PausedMidTouchItLetsTheTouchGo) {
    engine.touchDown(0, ON_A.x, ON_A.y);
    ASSERT_TRUE(a->isSelected());
    menu->pause();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    engine.touchUp(0, ON_A.x, ON_A.y);
    menu->resume();
    EXPECT_EQ(activationsA, 0);
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
    // Resumed while the finger is still down: the release does not activate.
    engine.touchDown(0, ON_A.x, ON_A.y);
    menu->pause();
    menu->resume();
    engine.touchUp(0, ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 1);
    engine.tap(ON_A.x, ON_A.y);
    EXPECT_EQ(activationsA, 2);
}

// Removes the pressed item by three routes. The menu must forget it each time, so the release
// neither calls back nor leaves a selected item behind.
TEST_F(MenuTest, AnItemTakenOutMidTouchNeverActivates) {
    const Vec2 at(800, 100);
    struct Case {
        const char* name;
        std::function<void(MenuItemSprite*)> takeOut;
    };
    const std::vector<Case> cases = {
        {"removed by the menu", [this](MenuItemSprite* item) { menu->removeChild(item); }},
        {"removed from its parent", [](MenuItemSprite* item) { item->removeFromParent(); }},
        {"all items removed", [this](MenuItemSprite*) { menu->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        int activations = 0;
        MenuItemSprite* item = makeItem(at, activations);
        // Holds a reference across the removal, which drops the menu's own. The matching release
        // ends each round.
        item->retain();
        menu->addChild(item);
        engine.touchDown(0, at.x, at.y);
        ASSERT_TRUE(item->isSelected()) << c.name;
        c.takeOut(item);
        engine.touchUp(0, at.x, at.y);
        EXPECT_EQ(activations, 0) << c.name;
        EXPECT_EQ(menu->getSelectedItem(), nullptr) << c.name;
        item->release();
    }
}
