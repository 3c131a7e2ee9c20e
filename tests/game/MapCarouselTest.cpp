/*
 * Checks the map selection screen end to end: cards, page turning, buttons, page dots, sounds and
 * the scene changes that follow. A test stores progress and a starting map in the shared GameData,
 * opens MapScene through openCarousel, sends touches or taps through the engine, and reads the
 * result from the ScrollPage, its MapNode cards and the running scene. Cards and maps count from 0
 * while getCurrentPage counts from 1, so map 2 in front means page 3. A page turn ends in a glide,
 * so tests let SETTLE_SECONDS pass before reading the content offset, and the sound list has to be
 * cleared before a gesture whose clicks are counted.
 */
#include "SelectionScreenTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/maps/MapLayer.h"
#include "game/maps/MapNode.h"
#include "game/maps/ScrollPage.h"
#include "support/ShowsFrame.h"

namespace {

// The middle of the screen, where the front card lies once the content has settled; a plain tap
// here lands on that card.
constexpr float CENTRE_X = 568.0f;
constexpr float CENTRE_Y = 320.0f;
// Inside the right neighbour's frame, clear of the next button.
constexpr float NEIGHBOUR_X = 1100.0f;
constexpr float NEIGHBOUR_Y = 470.0f;
// Opening the screen, turning a page by drag, tapping a button and choosing a map are all heard as
// this one sound, so a count tells them apart only when the list was cleared just before the
// action.
constexpr const char* CLICK = "sounds/button.wav";
// Long enough for the content offset's glide to finish.
constexpr float SETTLE_SECONDS = 0.5f;

// Walks the tree depth first, a node before its children, so the texts come out in child order and
// the expected lists depend on it. Texts are appended; a caller that reuses the vector has to
// clear it first.
void collectLabels(engine::Node* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) {
        collectLabels(child, texts);
    }
}

// Looks at the node itself and then at its whole subtree, stopping at the first match, so a
// picture is found however deeply a card nests it.
bool hasFrame(engine::Node* node, const char* frame) {
    if (testsupport::showsFrame(node, frame)) {
        return true;
    }
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(),
                       [frame](engine::Node* child) { return hasFrame(child, frame); });
}

// Holds what the tests share on top of the base fixture's touch and scene helpers: opening the
// screen in a known state, counting clicks and picking a card by map number.
class MapCarouselTest : public selectiontest::SelectionScreenTest {
protected:
    // Opens the map screen on `map` with the given progress and lets its first frame pass.
    ScrollPage* openCarousel(int map, std::array<int32_t, 4> progress = {0, GameData::MAP_LOCKED,
                                                                         GameData::MAP_LOCKED,
                                                                         GameData::MAP_LOCKED}) {
        // Progress and current map are stored before the scene is created, so the cards are built
        // from them. The frame stepped afterwards is needed too: the front card lights up and the
        // opening sound plays on it. The result is null when no MapLayer is running.
        GameData* data = GameData::getInstance();
        data->mapProgress = progress;
        data->currentMap = static_cast<uint32_t>(map);
        runAfresh([] { return MapScene::create(); });
        engine.stepFrames(1);
        MapLayer* layer = testsupport::runningLayer<MapLayer>();
        return layer != nullptr ? layer->getScrollPage() : nullptr;
    }

    int clicks() {
        // The list is taken once, so both iterators given to the count belong to the same
        // container.
        const auto effects = engine.audio().effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), CLICK));
    }

    static MapNode* card(ScrollPage* page, int map) {
        // The index is the map number from 0, not the page number; at() throws for a number
        // without a card instead of reading past the end.
        return page->getItems().at(static_cast<size_t>(map));
    }
};

TEST_F(MapCarouselTest, AFreshGameShowsMapZeroOpenAndTheOthersLocked) {
    ScrollPage* page = openCarousel(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getItems().size(), 4u);
    std::vector<std::string> texts;
    collectLabels(card(page, 0), texts);
    // Progress 0 is shown as level 1, followed by the total of 23. A locked card carries no labels
    // at all, which the loop below checks.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "23"}));
    EXPECT_TRUE(hasFrame(card(page, 0), "slash.png"));
    EXPECT_FALSE(hasFrame(card(page, 0), "map_lock.png"));
    for (int map = 1; map < 4; ++map) {
        texts.clear();
        collectLabels(card(page, map), texts);
        EXPECT_TRUE(texts.empty()) << map;
        EXPECT_TRUE(hasFrame(card(page, map), "map_lock.png")) << map;
        EXPECT_TRUE(card(page, map)->isLocked()) << map;
    }
    // Page 1 has nothing before it, so the button to the previous page is hidden while the one to
    // the next page shows.
    EXPECT_FALSE(page->getFrontItem()->isVisible());
    EXPECT_TRUE(page->getNextItem()->isVisible());
    // The card in front is lit after the first frame; the others keep their normal frame.
    EXPECT_TRUE(card(page, 0)->isSelected());
    EXPECT_TRUE(card(page, 0)->getHighlightPieces()[0]->isVisible());
    EXPECT_FALSE(card(page, 0)->getNormalPieces()[0]->isVisible());
    EXPECT_FALSE(card(page, 1)->isSelected());
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
    engine.screenshotNamed("maps-open-card.png");

    // Halfway through a drag the open card and the locked one beside it share the view.
    engine.touchDown(0, CENTRE_X + 200.0f, CENTRE_Y);
    // Eight moves of 50 points take the finger from 768 to 368, a drag of -400 that is still held
    // when the card's position is read. Card 1 starts at 802 * 1.5 = 1203 and so stands at 803.
    for (int i = 1; i <= 8; ++i) {
        engine.touchMove(0, CENTRE_X + 200.0f - 50.0f * static_cast<float>(i), CENTRE_Y);
    }
    EXPECT_FLOAT_EQ(card(page, 1)->getPositionX(), 802.0f * 1.5f - 400.0f);
    engine.screenshotNamed("maps-mid-drag.png");
    // A cancelled touch ends the drag as a lift would: 400 points to the left is past the turning
    // distance, so page 2 comes to the front. The drag back to the right then returns to page 1.
    engine.touchCancel(0);
    engine.step(SETTLE_SECONDS);
    EXPECT_EQ(page->getCurrentPage(), 2);
    drag(CENTRE_X, CENTRE_Y, 200.0f);
    engine.step(SETTLE_SECONDS);
    EXPECT_EQ(page->getCurrentPage(), 1);

    engine.tap(1068.5f, CENTRE_Y);
    engine.step(SETTLE_SECONDS);
    EXPECT_EQ(page->getCurrentPage(), 2);
    EXPECT_TRUE(card(page, 1)->isSelected());
    engine.screenshotNamed("maps-locked-card.png");
}

TEST_F(MapCarouselTest, ACardLaysOutItsMiniatureGlowHeroAndLockOrCounter) {
    // Maps 0 and 2 are open and 1 and 3 locked, so both card layouts are met twice; the open flag
    // in the loop has to match this list.
    ScrollPage* page = openCarousel(0, {0, GameData::MAP_LOCKED, 3, GameData::MAP_LOCKED});
    ASSERT_NE(page, nullptr);
    // Searches direct children only, because the positions and z-orders checked below are relative
    // to the card. The cast on the null result gives both return statements the same type, which
    // the lambda's deduced return type needs.
    const auto childShowing = [](engine::Node* parent, const std::string& frame) {
        for (engine::Node* child : parent->getChildren()) {
            if (testsupport::showsFrame(child, frame.c_str())) {
                return child;
            }
        }
        return static_cast<engine::Node*>(nullptr);
    };
    for (int map = 0; map < 4; ++map) {
        SCOPED_TRACE(map);
        MapNode* each = card(page, map);
        const bool open = map == 0 || map == 2;
        engine::Node* miniature =
            childShowing(each, "map_miniature_" + std::to_string(map) + ".png");
        ASSERT_NE(miniature, nullptr);
        EXPECT_FLOAT_EQ(miniature->getScaleX(), 1.75f);
        EXPECT_FLOAT_EQ(miniature->getScaleY(), 1.6f);
        EXPECT_EQ(miniature->getPosition(), engine::Vec2::ZERO);
        EXPECT_EQ(miniature->getLocalZOrder(), 0);
        engine::Node* glow = childShowing(each, "frame_light.png");
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        EXPECT_EQ(glow->getPosition(), engine::Vec2(0.0f, 210.0f));
        EXPECT_EQ(glow->getLocalZOrder(), 1);
        engine::Node* hero = childShowing(each, "map_hero_" + std::to_string(map) + ".png");
        ASSERT_NE(hero, nullptr);
        const engine::Size heroSize = hero->getContentSize();
        // The hero's offset is a share of its own picture size, so the expected place follows the
        // size of the loaded frame rather than a fixed number.
        EXPECT_NEAR(hero->getPositionX(), 0.87f * heroSize.width, 1e-3f);
        EXPECT_NEAR(hero->getPositionY(), -0.29f * heroSize.height, 1e-3f);
        EXPECT_EQ(hero->getLocalZOrder(), 3);
        engine::Node* lock = childShowing(each, "map_lock.png");
        engine::Node* tag = childShowing(each, "level_tag_bg.png");
        // These two have to stop the test on failure: together they guarantee that an open card
        // has a tag and a locked one a lock, so the badge chosen next is never null.
        ASSERT_EQ(lock == nullptr, open);
        ASSERT_EQ(tag != nullptr, open);
        engine::Node* badge = open ? tag : lock;
        EXPECT_EQ(badge->getLocalZOrder(), 3);
        if (open) {
            EXPECT_EQ(tag->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
            EXPECT_NEAR(tag->getPositionX(), -391.02f, 1e-2f);
            EXPECT_NEAR(tag->getPositionY(), 212.1f, 1e-2f);
        } else {
            EXPECT_FLOAT_EQ(lock->getScale(), 0.85f);
            EXPECT_NEAR(lock->getPositionX(), -339.15f, 1e-2f);
            EXPECT_NEAR(lock->getPositionY(), -195.3f, 1e-2f);
        }
    }
}

TEST_F(MapCarouselTest, TheCounterShowsTheReachedLevelUpToTwentyThree) {
    // The shown level is the progress plus one, capped at 23: progress 21 gives 22, progress 22
    // gives 23, and progress 23 stays at 23 instead of showing 24.
    const struct {
        int32_t progress;
        const char* shown;
    } cases[] = {{0, "1"}, {5, "6"}, {21, "22"}, {22, "23"}, {23, "23"}};
    for (const auto& c : cases) {
        ScrollPage* page = openCarousel(1, {0, c.progress, GameData::MAP_LOCKED, 0});
        std::vector<std::string> texts;
        collectLabels(card(page, 1), texts);
        EXPECT_EQ(texts, (std::vector<std::string>{c.shown, "23"})) << c.progress;
    }
}

TEST_F(MapCarouselTest, ADragTurnsOnePageOnlyBeyondFiftyPoints) {
    // A drag to the left is negative and leads to a higher page. From map 1, which is page 2, -50
    // stays on page 2 and -51 turns to page 3. The drags of 600 show that length does not add
    // pages, and the last two rows that neither end can be passed.
    const struct {
        int startMap;
        float drag;
        int page;
    } cases[] = {
        {1, -50.0f, 2},  {1, -51.0f, 3}, {1, 50.0f, 2},  {1, 51.0f, 1},
        {1, -600.0f, 3}, {2, 600.0f, 2}, {0, 300.0f, 1}, {3, -300.0f, 4},
    };
    for (const auto& c : cases) {
        ScrollPage* page = openCarousel(c.startMap, {0, 0, 0, 0});
        // Starting half the distance before the centre keeps the gesture symmetric about it: -600
        // runs from 868 to 268, so even the longest drag stays on the screen.
        drag(CENTRE_X - c.drag / 2, CENTRE_Y, c.drag);
        engine.step(SETTLE_SECONDS);
        EXPECT_EQ(page->getCurrentPage(), c.page) << c.startMap << " " << c.drag;
        EXPECT_EQ(page->getSelectedIndex(), c.page - 1);
        EXPECT_TRUE(card(page, c.page - 1)->isSelected());
        // The page in front is centred: the content is offset by whole pages from the first.
        EXPECT_FLOAT_EQ(page->getScrollView()->getContentOffset().x,
                        -802.0f * static_cast<float>(c.page - 1 - c.startMap));
        // A turned page moves the content offset, not the cards: the starting card is back at 401
        // and its neighbours at multiples of 802 from there. The offset is zero on the page the
        // screen opened with, so going from map 2 back to page 2 gives +802.
        for (int map = 0; map < 4; ++map) {
            EXPECT_FLOAT_EQ(card(page, map)->getPositionX(),
                            802.0f * static_cast<float>(map - c.startMap) + 401.0f);
        }
    }
}

TEST_F(MapCarouselTest, CardsFollowTheFingerButNotPastEitherEnd) {
    // At the first card a drag to the right shifts nothing, and at the last card neither does one
    // to the left; the other two rows follow the finger by the full 120 points.
    const struct {
        int startMap;
        float drag;
        float cardShift;
    } cases[] = {{0, 120.0f, 0.0f}, {3, -120.0f, 0.0f}, {0, -120.0f, -120.0f}, {1, 120.0f, 120.0f}};
    for (const auto& c : cases) {
        ScrollPage* page = openCarousel(c.startMap, {0, 0, 0, 0});
        const float before = card(page, c.startMap)->getPositionX();
        engine.touchDown(0, CENTRE_X, CENTRE_Y);
        // The distance is covered in six moves of 20 points, so the shift checked below is the sum
        // of several moves and not a single jump.
        for (int i = 1; i <= 6; ++i) {
            engine.touchMove(0, CENTRE_X + c.drag * static_cast<float>(i) / 6.0f, CENTRE_Y);
        }
        EXPECT_FLOAT_EQ(card(page, c.startMap)->getPositionX() - before, c.cardShift)
            << c.startMap << " " << c.drag;
        // On release the cards return to their own places at once, with no time stepped, even
        // where 120 points are enough to turn the page; from then on the content offset carries
        // the movement.
        engine.touchUp(0, CENTRE_X + c.drag, CENTRE_Y);
        EXPECT_FLOAT_EQ(card(page, c.startMap)->getPositionX(), before);
    }
}

TEST_F(MapCarouselTest, ButtonsTurnOnePageAndHideAtTheEnds) {
    // Each row starts on a middle map, where both buttons show, and names the page and the button
    // visibility after one tap. From map 2, next leads to page 4, the last one, so the next button
    // hides.
    const struct {
        int startMap;
        bool next;
        int page;
        bool frontShown;
        bool nextShown;
    } cases[] = {
        {2, true, 4, true, false},
        {1, false, 1, false, true},
        {1, true, 3, true, true},
        {2, false, 2, true, true},
    };
    for (const auto& c : cases) {
        ScrollPage* page = openCarousel(c.startMap, {0, 0, 0, 0});
        EXPECT_TRUE(page->getFrontItem()->isVisible());
        EXPECT_TRUE(page->getNextItem()->isVisible());
        // Drops the sound made by opening the screen, so the count below covers the tap alone.
        engine.audio().clear();
        // The two buttons mirror each other about the centre: 67.5 from the left edge and 1068.5,
        // which is 500.5 points either side of 568.
        engine.tap(c.next ? 1068.5f : 67.5f, CENTRE_Y);
        engine.step(SETTLE_SECONDS);
        EXPECT_EQ(page->getCurrentPage(), c.page) << c.startMap << c.next;
        EXPECT_EQ(page->getFrontItem()->isVisible(), c.frontShown) << c.startMap << c.next;
        EXPECT_EQ(page->getNextItem()->isVisible(), c.nextShown) << c.startMap << c.next;
        // The button's own click; a button never counts as a page turned by a drag.
        EXPECT_EQ(clicks(), 1) << c.startMap << c.next;
    }
}

TEST_F(MapCarouselTest, ThePageDotMarksThePageInFront) {
    ScrollPage* page = openCarousel(2, {0, 0, 0, 0});
    std::vector<engine::Sprite*> dots;
    for (engine::Node* child : page->getChildren()) {
        if (testsupport::showsFrame(child, "point_nor.png")) {
            dots.push_back(static_cast<engine::Sprite*>(child));
        }
    }
    // Has to stop the test on failure, since the checks below index dots up to 3. The marker of
    // the current page shows another picture and is not among these four.
    ASSERT_EQ(dots.size(), 4u);
    // One row, 70.175 points apart (0.35 of the 200.5-point base), in page order.
    for (std::size_t k = 0; k < dots.size(); ++k) {
        EXPECT_FLOAT_EQ(dots[k]->getPositionY(), -303.09f) << k;
        if (k > 0) {
            EXPECT_NEAR(dots[k]->getPositionX() - dots[k - 1]->getPositionX(), 70.175f, 1e-3f);
        }
    }
    EXPECT_EQ(page->getPageDot()->getPosition(), dots[2]->getPosition());
    // The marker is compared straight after each drag with no settling time: it jumps to the new
    // page's dot instead of gliding with the content. Starting on map 2, this drag leads to the
    // last dot.
    drag(CENTRE_X, CENTRE_Y, -200.0f);
    EXPECT_EQ(page->getPageDot()->getPosition(), dots[3]->getPosition());
    // Three drags are needed to get from page 4 back to page 1, as each turns a single page.
    drag(CENTRE_X, CENTRE_Y, 200.0f);
    drag(CENTRE_X, CENTRE_Y, 200.0f);
    drag(CENTRE_X, CENTRE_Y, 200.0f);
    EXPECT_EQ(page->getPageDot()->getPosition(), dots[0]->getPosition());
}

// Every dot, the first one too, lies on the wooden plank along the bottom of the window, right
// of the bracket at its left end (the plank's first twentieth).
TEST_F(MapCarouselTest, ThePageDotsLieOnTheBottomPlank) {
    // Repeated for each starting map because the marker sits on a different dot each time and has
    // to fit on the plank at all four places.
    for (int map = 0; map < 4; ++map) {
        ScrollPage* page = openCarousel(map, {0, 0, 0, 0});
        const engine::Node* plank = nullptr;
        // The plank is not looked up among the page's children but in the whole running scene,
        // walked with an explicit stack from its root.
        std::vector<engine::Node*> nodes{director()->getRunningScene()};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            for (engine::Node* child : node->getChildren()) {
                nodes.push_back(child);
            }
            if (testsupport::showsFrame(node, "border_right_down.png")) {
                plank = node;
            }
        }
        ASSERT_NE(plank, nullptr);
        const engine::Rect board = plank->getBoundingBox();
        int dots = 0;
        for (engine::Node* child : page->getChildren()) {
            if (!testsupport::showsFrame(child, "point_nor.png") &&
                !testsupport::showsFrame(child, "point_down.png")) {
                continue;
            }
            ++dots;
            const engine::Size size = child->getContentSize();
            // The dots are children of the page, so their lower left and upper right corners are
            // turned into world coordinates before being held against the plank's edges.
            const engine::Vec2 low = child->convertToWorldSpace(engine::Vec2::ZERO);
            const engine::Vec2 high =
                child->convertToWorldSpace(engine::Vec2(size.width, size.height));
            EXPECT_GE(low.x, board.getMinX() + 0.05f * board.size.width) << map;
            EXPECT_LE(high.x, board.getMaxX()) << map;
            EXPECT_GE(low.y, board.getMinY()) << map;
            EXPECT_LE(high.y, board.getMaxY()) << map;
        }
        // Four plain dots plus the marker of the current page. The count also keeps the loop from
        // passing without having checked a dot.
        EXPECT_EQ(dots, 5) << map;
    }
}

TEST_F(MapCarouselTest, ThePageSoundFollowsOnlyDragsThatTurnThePage) {
    const struct {
        const char* name;
        int startMap;
        float drag;
        int sounds;
    } cases[] = {
        {"turning drag", 1, -120.0f, 1},
        {"short drag", 1, -40.0f, 0},
        {"drag into the first end", 0, 120.0f, 0},
        {"drag into the last end", 3, -120.0f, 0},
    };
    for (const auto& c : cases) {
        engine.audio().clear();
        openCarousel(c.startMap, {0, 0, 0, 0});
        // Opening the screen counts as a page chosen: one sound on the first frame.
        EXPECT_EQ(clicks(), 1) << c.name;
        // The opening sound has just been checked; it is cleared so that the drag's own sound is
        // counted from zero.
        engine.audio().clear();
        drag(CENTRE_X, CENTRE_Y, c.drag);
        engine.step(SETTLE_SECONDS);
        EXPECT_EQ(clicks(), c.sounds) << c.name;
    }
}

TEST_F(MapCarouselTest, OnlyATapOnTheOpenCardInFrontChoosesItsMap) {
    const struct {
        const char* name;
        int startMap;
        float x;
        float y;
        // Maps 0 and 1 are open and 2 and 3 locked in this test. The neighbour row taps map 1
        // while map 0 is in front: an open card still cannot be chosen from the side.
        bool chosen;
    } cases[] = {
        {"open card in front", 1, CENTRE_X, CENTRE_Y, true},
        {"locked card in front", 2, CENTRE_X, CENTRE_Y, false},
        {"open neighbour", 0, NEIGHBOUR_X, NEIGHBOUR_Y, false},
        {"outside every card", 1, CENTRE_X, 60.0f, false},
    };
    for (const auto& c : cases) {
        openCarousel(c.startMap, {0, 0, GameData::MAP_LOCKED, GameData::MAP_LOCKED});
        engine.audio().clear();
        engine.tap(c.x, c.y);
        // The new scene takes over on the next frame, so the running scene is read after one step.
        engine.stepFrames(1);
        const bool levels = dynamic_cast<LevelScene*>(director()->getRunningScene()) != nullptr;
        EXPECT_EQ(levels, c.chosen) << c.name;
        // A tap that chooses nothing is silent too; the click belongs to the choice, not to the
        // touch.
        EXPECT_EQ(clicks(), c.chosen ? 1 : 0) << c.name;
        if (c.chosen) {
            EXPECT_EQ(GameData::getInstance()->currentMap.getValue(),
                      static_cast<uint32_t>(c.startMap));
        }
    }
}

TEST_F(MapCarouselTest, ACancelledTouchTurnsPagesButNeverChoosesAMap) {
    ScrollPage* page = openCarousel(0, {0, 0, 0, 0});
    // Down and cancel at the same spot would be a tap if the finger were lifted. Cancelled, it
    // leaves the map screen running and no card in its pressed state.
    engine.touchDown(0, CENTRE_X, CENTRE_Y);
    engine.touchCancel(0);
    engine.stepFrames(1);
    EXPECT_NE(testsupport::runningLayer<MapLayer>(), nullptr);
    for (MapNode* each : page->getItems()) {
        EXPECT_FALSE(each->isPressed());
    }

    // The same cancel after a move of -120 still turns the page, since the distance is past 50,
    // but it does not choose the card under the finger.
    engine.touchDown(0, CENTRE_X, CENTRE_Y);
    engine.touchMove(0, CENTRE_X - 120.0f, CENTRE_Y);
    engine.touchCancel(0);
    engine.step(SETTLE_SECONDS);
    EXPECT_EQ(page->getCurrentPage(), 2);
    EXPECT_NE(testsupport::runningLayer<MapLayer>(), nullptr);
}

TEST_F(MapCarouselTest, ASecondFingerNeitherMovesTheCardsNorChoosesAMap) {
    ScrollPage* page = openCarousel(1, {0, 0, 0, 0});
    const float before = card(page, 1)->getPositionX();
    engine.touchDown(0, CENTRE_X, CENTRE_Y);
    // The moves of the two fingers are interleaved on purpose. The first goes 40 and then another
    // 40 points left, while the second goes 100 right; the card's shift of -80 is the first
    // finger's alone.
    engine.touchMove(0, CENTRE_X - 40.0f, CENTRE_Y);
    engine.touchDown(1, CENTRE_X + 200.0f, CENTRE_Y);
    engine.touchMove(1, CENTRE_X + 300.0f, CENTRE_Y);
    engine.touchMove(0, CENTRE_X - 80.0f, CENTRE_Y);
    EXPECT_FLOAT_EQ(card(page, 1)->getPositionX() - before, -80.0f);
    // Lifting the second finger must not end the drag: the card stays at -80 until the first
    // finger lifts, and only then does page 2 turn to page 3.
    engine.touchUp(1, CENTRE_X + 300.0f, CENTRE_Y);
    EXPECT_FLOAT_EQ(card(page, 1)->getPositionX() - before, -80.0f);
    engine.touchUp(0, CENTRE_X - 80.0f, CENTRE_Y);
    engine.step(SETTLE_SECONDS);
    EXPECT_EQ(page->getCurrentPage(), 3);

    // A second finger's tap on the open card in front, while the first rests on it.
    openCarousel(1, {0, 0, 0, 0});
    engine.touchDown(0, CENTRE_X, CENTRE_Y + 100.0f);
    engine.touchDown(1, CENTRE_X, CENTRE_Y);
    engine.touchUp(1, CENTRE_X, CENTRE_Y);
    engine.stepFrames(1);
    EXPECT_NE(testsupport::runningLayer<MapLayer>(), nullptr);
    // The resting finger is ended with a cancel rather than a lift, which could itself count as a
    // tap on the open card.
    engine.touchCancel(0);
}

TEST_F(MapCarouselTest, TheBackKeyAndTheBackButtonReturnToTheModeSelection) {
    // Both ways back are held to the same result: one click at once, and the mode selection
    // running after the next frame.
    for (bool key : {true, false}) {
        openCarousel(0);
        engine.audio().clear();
        if (key) {
            engine.pressBack();
        } else {
            engine.tap(60.0f, 580.0f);
        }
        EXPECT_EQ(clicks(), 1) << key;
        engine.stepFrames(1);
        EXPECT_NE(dynamic_cast<GameModelScene*>(director()->getRunningScene()), nullptr) << key;
    }
}

TEST_F(MapCarouselTest, TheFirstSceneChangeAskedForInAFrameIsTheOneMade) {
    openCarousel(0);
    // The tap asks for the level selection and the two back presses for the mode selection, all
    // before a frame is stepped. The first request wins, and a stack of one scene shows that the
    // map screen was replaced, with nothing piled up by the later requests.
    engine.tap(CENTRE_X, CENTRE_Y);
    engine.pressBack();
    engine.pressBack();
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<LevelScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

} // namespace
