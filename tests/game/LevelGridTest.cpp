/*
 * Drives the level grid of a map with touches, the back key and frames, then checks what it draws,
 * where its pages rest and which scene follows. openGrid writes the progress and records before it
 * creates the scene, then hands the view a clock that moves only inside timedDrag, so touch
 * lengths are exact. Levels count from 0 in the code and from 1 on the buttons. A press shows at
 * once but a new scene only after a frame, so the tests step a frame between a tap and a look at
 * the running scene.
 */
#include "SelectionScreenTest.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/app/StoreScene.h"
#include "game/gameplay/GameScene.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelMapLayer.h"
#include "game/levels/LevelPageMarks.h"
#include "game/levels/StoreView.h"
#include "game/ui/ZkTextManager.h"
#include "support/Picture.h"
#include "support/ShowsFrame.h"

namespace {

// Also the width of one page: the second page rests exactly this far to the right of the first.
constexpr float WINDOW_WIDTH = 1136.0f;
constexpr const char* LEVEL_SOUND = "sounds/button2.wav";
constexpr const char* STORE_SOUND = "sounds/button.wav";
// A spot with no level button on either page, clear of the menu.
constexpr float EMPTY_X = 590.0f;
constexpr float EMPTY_Y = 60.0f;

// The test's own clock for the view's touch lengths.
int64_t nowMillis = 0;
// A plain function, since the view is given its address. It reads the shared nowMillis, which
// openGrid puts back to 0 and timedDrag moves on.
int64_t testClock() {
    return nowMillis;
}

// Counts the node itself as well as everything below it, so a picture nested at some depth inside
// a button is still found.
int countFrames(engine::Node* node, const char* frame) {
    int count = testsupport::showsFrame(node, frame) ? 1 : 0;
    for (engine::Node* child : node->getChildren()) {
        count += countFrames(child, frame);
    }
    return count;
}

// Searches depth first and returns the first text that is not empty. An empty result means that no
// number is shown, which is how the tests recognise a locked level.
std::string numberShown(engine::Node* node) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        return label->getString();
    }
    for (engine::Node* child : node->getChildren()) {
        std::string text = numberShown(child);
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

// The node that shows `frame`, itself or through a child, and carries a caption; nullptr if none.
engine::Node* captionedPicture(engine::Node* node, const char* frame) {
    const auto& children = node->getChildren();
    const bool shows = testsupport::showsFrame(node, frame) ||
                       std::any_of(children.begin(), children.end(), [frame](engine::Node* child) {
                           return testsupport::showsFrame(child, frame);
                       });
    const bool captioned = std::any_of(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<engine::Label*>(child) != nullptr;
    });
    // Both conditions must hold for the same node, and the caption must be its direct child. The
    // node is tried before its children, so the outermost match wins.
    if (shows && captioned) {
        return node;
    }
    for (engine::Node* child : children) {
        if (engine::Node* found = captionedPicture(child, frame)) {
            return found;
        }
    }
    return nullptr;
}

// Holds the steps the tests share: opening the grid with known data, finding a button by its level
// counted from 0, dragging for an exact time and counting sounds.
class LevelGridTest : public selectiontest::SelectionScreenTest {
protected:
    // Opens the grid of map 1 with that map's progress and its levels' best results.
    StoreView* openGrid(int32_t progress, const std::vector<uint32_t>& records = {}) {
        GameData* data = GameData::getInstance();
        // Must be in place before the scene is created below. Only map 1 gets the progress under
        // test, and it is the one opened.
        data->mapProgress = {0, progress, GameData::MAP_LOCKED, GameData::MAP_LOCKED};
        data->currentMap = 1u;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // A map has 23 levels, so the records of map 1 begin at 23, and its level 2 is entry
            // 25. Only the entries passed in are written.
            data->levelRecords[23 + i] = records[i];
        }
        nowMillis = 0;
        runAfresh([] { return LevelScene::create(); });
        LevelMapLayer* layer = testsupport::runningLayer<LevelMapLayer>();
        StoreView* view = layer != nullptr ? layer->getStoreView() : nullptr;
        // The clock goes in before the first touch, so that the start and the end of a touch are
        // read from the same clock.
        if (view != nullptr) {
            view->setClock(&testClock);
        }
        return view;
    }

    static LevelButton* button(StoreView* view, int level) {
        return view->getItems().at(static_cast<std::size_t>(level));
    }

    // Where level `level`'s button is on screen now.
    static engine::Vec2 spot(StoreView* view, int level) {
        return button(view, level)->getPosition();
    }

    // Counts since the last audio clear, so a test that needs an exact number after earlier taps
    // clears the list first.
    int played(const char* sound) {
        const auto effects = engine.audio().effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), sound));
    }

    // A drag by dx from an empty spot lasting `millis` on the view's clock, then frames
    // for `settle` seconds.
    void timedDrag(float dx, int64_t millis, float settle = 0.5f) {
        engine.touchDown(0, EMPTY_X, EMPTY_Y);
        // Ten equal moves, as a real finger would make: a drag of -150 goes in steps of 15 points.
        for (int i = 1; i <= 10; ++i) {
            engine.touchMove(0, EMPTY_X + dx * static_cast<float>(i) / 10.0f, EMPTY_Y);
        }
        // The time has to pass before the finger lifts, since the length of the touch sets the
        // length of the glide. A settle of 0 leaves the glide to the caller.
        nowMillis += millis;
        engine.touchUp(0, EMPTY_X + dx, EMPTY_Y);
        engine.step(settle);
    }

    bool showsGameScene() {
        return dynamic_cast<GameScene*>(director()->getRunningScene()) != nullptr;
    }
};

TEST_F(LevelGridTest, OpenLevelsShowTheirNumberAndTheRestALock) {
    // Progress is the highest open level counted from 0, so 5 opens six levels. Progress 23 would
    // open 24, but a map has only 23, and a locked map opens none.
    const struct {
        int32_t progress;
        int open;
    } cases[] = {{0, 1}, {5, 6}, {22, 23}, {23, 23}, {GameData::MAP_LOCKED, 0}};
    for (const auto& c : cases) {
        StoreView* view = openGrid(c.progress);
        ASSERT_EQ(view->getItems().size(), 23u);
        for (int level = 0; level < 23; ++level) {
            LevelButton* each = button(view, level);
            const bool open = level < c.open;
            EXPECT_EQ(each->getIsEnabled(), open) << c.progress << " " << level;
            // A locked level must show no number at all, and an open one shows its index plus one.
            EXPECT_EQ(numberShown(each), open ? std::to_string(level + 1) : "")
                << c.progress << " " << level;
            EXPECT_EQ(countFrames(each, "level_lock.png"), open ? 0 : 1)
                << c.progress << " " << level;
            EXPECT_EQ(testsupport::showsFrame(each->getButtonSprite(), "btn_level_dis.png"), !open);
        }
    }
}

TEST_F(LevelGridTest, ThePassSignAndStarsFollowTheBestResult) {
    // Values on both sides of each limit: up to 20 shows nothing, 21 to 60 gives the sign and one
    // star, 61 to 89 two stars, and 90 or more three.
    const std::vector<uint32_t> records = {0, 20, 21, 60, 61, 89, 90, 100};
    const struct {
        bool sign;
        int stars;
    } shown[] = {{false, 0}, {false, 0}, {true, 1}, {true, 1},
                 {true, 2},  {true, 2},  {true, 3}, {true, 3}};
    StoreView* view = openGrid(22, records);
    for (std::size_t level = 0; level < records.size(); ++level) {
        LevelButton* each = button(view, static_cast<int>(level));
        // The stars use two different pictures, so the total is the sum of both counts.
        const int stars =
            countFrames(each, "level_star_0.png") + countFrames(each, "level_star_1.png");
        EXPECT_EQ(countFrames(each, "level_pass_sign.png"), shown[level].sign ? 1 : 0)
            << records[level];
        EXPECT_EQ(stars, shown[level].stars) << records[level];
        // The level_star_0 picture is the middle star. It appears from the second star on, so a
        // single star is drawn with level_star_1 alone.
        EXPECT_EQ(countFrames(each, "level_star_0.png"), shown[level].stars >= 2 ? 1 : 0);
        // The pass sign and stars are added beside the number and do not replace it.
        EXPECT_EQ(numberShown(each), std::to_string(level + 1));
    }
}

TEST_F(LevelGridTest, ThePassSignStarsAndNumberSitWhereTheButtonWantsThem) {
    // A record of 90 earns three stars, so all the parts are present at once.
    StoreView* view = openGrid(22, {90});
    engine::Sprite* picture = button(view, 0)->getButtonSprite();
    const engine::Size size = picture->getContentSize();
    // The digit strip is measured here because the sign and the number are offset by shares of its
    // size, not by fixed points.
    engine::Texture2D* strip = engine::TextureCache::getInstance()->addImage("nums/level_nums.png");
    ASSERT_NE(strip, nullptr);
    const double stripWidth = strip->getPixelsWide();
    const double stripHeight = strip->getPixelsHigh();
    const struct {
        const char* frame;
        engine::Vec2 at;
    } parts[] = {
        {"level_pass_sign.png",
         {size.width / 2, size.height / 2 + 0.125f * static_cast<float>(stripHeight)}},
        {"level_star_1.png", {size.width * 49 / 171, size.height * 47 / 161}},
        {"level_star_0.png", {size.width * 84 / 171, size.height * 51 / 161}},
        {"level_star_1.png", {size.width * 116 / 171, size.height * 47 / 161}},
    };
    std::vector<engine::Node*> shown;
    engine::Label* number = nullptr;
    // Splits the children into the one label and the pictures, so that the pictures can be matched
    // by place whatever order they were added in.
    for (engine::Node* child : picture->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            number = label;
        } else {
            shown.push_back(child);
        }
    }
    // With the counts equal, a stray extra picture fails here even though each expected part is
    // found below.
    ASSERT_EQ(shown.size(), std::size(parts));
    for (const auto& part : parts) {
        const bool found = std::any_of(shown.begin(), shown.end(), [&part](engine::Node* node) {
            return testsupport::showsFrame(node, part.frame) &&
                   node->getPosition().distance(part.at) < 0.01f;
        });
        EXPECT_TRUE(found) << part.frame << " at " << part.at.x << ", " << part.at.y;
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "1");
    EXPECT_FLOAT_EQ(number->getScale(), 0.75f);
    EXPECT_EQ(number->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The number sits left of the centre by 0.095 of a tenth of the strip's width, and above it by
    // 0.275 of the strip's height.
    EXPECT_NEAR(number->getPositionX(), size.width / 2.0 - 0.095 * (stripWidth / 10), 1e-3);
    EXPECT_NEAR(number->getPositionY(), size.height / 2.0 + 0.275 * stripHeight, 1e-3);
}

TEST_F(LevelGridTest, TwelveLevelsAPageAlongThePathWithOneBackgroundEach) {
    StoreView* view = openGrid(22);
    ASSERT_EQ(view->getPageBackgrounds().size(), 2u);
    EXPECT_EQ(view->getPageCount(), 2);
    // The middle of the second page: 1136 * 1.5 = 1704.
    EXPECT_FLOAT_EQ(view->getPageBackgrounds().at(1)->getPositionX(), WINDOW_WIDTH * 1.5f);
    // The second page holds only 23 - 12 = 11 levels, so the loop stops before slot 11, which has
    // no partner there.
    for (int level = 0; level < 11; ++level) {
        EXPECT_FLOAT_EQ(spot(view, level + 12).x, spot(view, level).x + WINDOW_WIDTH) << level;
        EXPECT_FLOAT_EQ(spot(view, level + 12).y, spot(view, level).y) << level;
    }
    EXPECT_EQ(view->getLastItemPosition(), spot(view, 22));
    // The winding path, as shares of the 1136 x 640 window.
    const engine::Vec2 path[] = {
        {0.255859f, 0.148438f}, {0.100586f, 0.328125f}, {0.094727f, 0.579427f},
        {0.214844f, 0.78125f},  {0.328125f, 0.549479f}, {0.397461f, 0.285156f},
        {0.645508f, 0.273438f}, {0.572266f, 0.510417f}, {0.432617f, 0.759115f},
        {0.686523f, 0.813802f}, {0.865234f, 0.678385f}, {0.773438f, 0.44401f},
    };
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_NEAR(spot(view, slot).x, 1136.0f * path[slot].x, 0.01f) << slot;
        EXPECT_NEAR(spot(view, slot).y, 640.0f * path[slot].y, 0.01f) << slot;
    }
    // The first slot in plain points: 0.255859 * 1136 = 290.66 and 0.148438 * 640 = 95.
    EXPECT_NEAR(spot(view, 0).x, 290.66f, 0.01f);
    EXPECT_NEAR(spot(view, 0).y, 95.0f, 0.01f);
}

TEST_F(LevelGridTest, ADragBeyondEightyPointsSnapsToTheNextPage) {
    // The limit is strict: 80 points spring back and 81 turn the page. Pages count from 1, and a
    // drag past either end stays on the page it began on.
    const struct {
        const char* name;
        bool fromSecondPage;
        float drag;
        int page;
    } cases[] = {
        {"towards page 2", false, -150.0f, 2}, {"short of the threshold", false, -80.0f, 1},
        {"just beyond it", false, -81.0f, 2},  {"out of the first end", false, 200.0f, 1},
        {"back to page 1", true, 150.0f, 1},   {"out of the last end", true, -200.0f, 2},
        {"short drag back", true, 60.0f, 2},
    };
    for (const auto& c : cases) {
        StoreView* view = openGrid(22);
        // Taken on page 1 before any drag, so the expected place on page 2 is this minus one
        // window width.
        const engine::Vec2 rest = spot(view, 0);
        if (c.fromSecondPage) {
            // Brings the grid to page 2 first, with the default settle time so that the glide is
            // over before the drag under test.
            timedDrag(-150.0f, 100);
        }
        timedDrag(c.drag, 100);
        EXPECT_EQ(view->getCurrentPage(), c.page) << c.name;
        EXPECT_FLOAT_EQ(spot(view, 0).x, rest.x - WINDOW_WIDTH * static_cast<float>(c.page - 1))
            << c.name;
        // The backgrounds must move with the buttons: the first one is centred at 568 on page 1
        // and at -568 on page 2.
        EXPECT_FLOAT_EQ(view->getPageBackgrounds().at(0)->getPositionX(),
                        WINDOW_WIDTH / 2 - WINDOW_WIDTH * static_cast<float>(c.page - 1))
            << c.name;
    }
}

TEST_F(LevelGridTest, AtAnEndTheContentOnlyTwitchesThreePointsOncePerTouch) {
    const struct {
        bool fromSecondPage;
        float drag;
        float twitch;
    } cases[] = {{false, 200.0f, 3.0f}, {true, -200.0f, -3.0f}};
    for (const auto& c : cases) {
        StoreView* view = openGrid(22);
        if (c.fromSecondPage) {
            timedDrag(-150.0f, 100);
        }
        const float rest = spot(view, 0).x;
        engine.touchDown(0, EMPTY_X, EMPTY_Y);
        // Eight moves of 25 points. The offset is checked after each one: it is already 3 points
        // after the first and still 3 after the eighth, so it neither follows the finger nor adds
        // up.
        for (int i = 1; i <= 8; ++i) {
            engine.touchMove(0, EMPTY_X + c.drag * static_cast<float>(i) / 8.0f, EMPTY_Y);
            EXPECT_FLOAT_EQ(spot(view, 0).x, rest + c.twitch) << i;
        }
        engine.touchUp(0, EMPTY_X + c.drag, EMPTY_Y);
        engine.step(0.5f);
        // Letting go takes the twitch back, and the page rests where it was.
        EXPECT_FLOAT_EQ(spot(view, 0).x, rest);
    }
}

TEST_F(LevelGridTest, TheGlideLastsAsLongAsATouchUnder700MillisecondsElseAThirdOfASecondAndAHalf) {
    const struct {
        const char* name;
        int64_t millis;
        float glide;
    } cases[] = {
        {"quick flick", 300, 0.3f},
        {"flick just under 700 ms", 699, 0.699f},
        {"touch of 700 ms", 700, 0.35f},
        {"slow drag", 1000, 0.35f},
        // The clock is the wall clock: a step backwards must not make the glide negative.
        {"clock stepped back", -5000, 0.0f},
    };
    for (const auto& c : cases) {
        StoreView* view = openGrid(22);
        const float target = spot(view, 0).x - WINDOW_WIDTH;
        // No settle time, so the glide has only just begun and its length can be measured in the
        // steps below.
        timedDrag(-150.0f, c.millis, 0.0f);
        if (c.glide > 0.05f) {
            // Stops 0.05 seconds before the expected end, when the content must still be more than
            // a point away. A flick of 300 ms is looked at after 0.25 seconds and must have
            // arrived after 0.3.
            engine.step(c.glide - 0.05f);
            EXPECT_GT(spot(view, 0).x, target + 1.0f) << c.name;
        }
        // The last stretch must land exactly on the target. For the clock that stepped back this
        // is the only step, so the page has to arrive almost at once.
        engine.step(0.05f);
        EXPECT_FLOAT_EQ(spot(view, 0).x, target) << c.name;
    }
}

TEST_F(LevelGridTest, ATapFiresItsLevelButMovingMoreThanTenPointsAtOnceCancelsIt) {
    // The moves are heights above the point first touched, not steps. 10, 20, 30, 40 goes up by 10
    // each time and still fires after 40 points in all, while 5 then 16 contains a step of 11 and
    // cancels.
    const struct {
        const char* name;
        std::vector<float> moves;
        bool fires;
    } cases[] = {
        {"still tap", {}, true},
        {"slow steps of ten", {10.0f, 20.0f, 30.0f, 40.0f}, true},
        {"one step of eleven", {5.0f, 16.0f}, false},
    };
    for (const auto& c : cases) {
        StoreView* view = openGrid(5);
        // Clears the sounds of the previous round, so that the count below is for this tap alone.
        engine.audio().clear();
        const engine::Vec2 level3 = spot(view, 2);
        engine.touchDown(0, level3.x, level3.y);
        EXPECT_TRUE(
            testsupport::showsFrame(button(view, 2)->getButtonSprite(), "btn_level_dow.png"))
            << c.name;
        for (float dy : c.moves) {
            engine.touchMove(0, level3.x, level3.y + dy);
        }
        EXPECT_EQ(button(view, 2)->getIsPressed(), c.fires) << c.name;
        // Lifts the finger where it last was, so the release itself adds no further movement.
        engine.touchUp(0, level3.x, level3.y + (c.moves.empty() ? 0.0f : c.moves.back()));
        // The button goes back to its normal picture whether or not it fired, and does so before
        // the next frame.
        EXPECT_TRUE(
            testsupport::showsFrame(button(view, 2)->getButtonSprite(), "btn_level_nor.png"))
            << c.name;
        engine.stepFrames(1);
        EXPECT_EQ(showsGameScene(), c.fires) << c.name;
        EXPECT_EQ(played(LEVEL_SOUND), c.fires ? 1 : 0) << c.name;
        if (c.fires) {
            // The button numbered 3 stores level 2, counted from 0.
            EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 2u) << c.name;
        }
        // Drops the game scene's shared instance before the next round opens a new grid.
        GameScene::releaseInstance();
    }
}

TEST_F(LevelGridTest, ALockedLevelRefusesTheTap) {
    StoreView* view = openGrid(5);
    // Progress 5 opens levels 0 to 5, so index 6 is the first locked one.
    const engine::Vec2 level7 = spot(view, 6);
    engine.touchDown(0, level7.x, level7.y);
    EXPECT_FALSE(button(view, 6)->getIsPressed());
    engine.touchUp(0, level7.x, level7.y);
    engine.stepFrames(1);
    EXPECT_FALSE(showsGameScene());
    EXPECT_EQ(played(LEVEL_SOUND), 0);
}

TEST_F(LevelGridTest, ACancelledTouchEndsThePressWithoutFiring) {
    StoreView* view = openGrid(5);
    const engine::Vec2 level1 = spot(view, 0);
    engine.touchDown(0, level1.x, level1.y);
    // A cancel ends the touch without a release, so the press has to be undone here and not in the
    // code that fires the level.
    engine.touchCancel(0);
    EXPECT_FALSE(button(view, 0)->getIsPressed());
    EXPECT_TRUE(testsupport::showsFrame(button(view, 0)->getButtonSprite(), "btn_level_nor.png"));
    // A later tap elsewhere must not fire the level that was held.
    engine.tap(EMPTY_X, EMPTY_Y);
    engine.stepFrames(1);
    EXPECT_FALSE(showsGameScene());
    EXPECT_EQ(played(LEVEL_SOUND), 0);
}

TEST_F(LevelGridTest, ASecondFingerNeitherPressesNorFiresAnotherLevel) {
    StoreView* view = openGrid(5);
    const engine::Vec2 level1 = spot(view, 0);
    const engine::Vec2 level2 = spot(view, 1);
    engine.touchDown(0, level1.x, level1.y);
    // The second finger lands on a level that is open too, so only the finger already down can be
    // the reason for its refusal.
    engine.touchDown(1, level2.x, level2.y);
    EXPECT_FALSE(button(view, 1)->getIsPressed());
    engine.touchUp(1, level2.x, level2.y);
    // Lifting the second finger must not end the press of the first, which then fires its own
    // level below, with a single sound.
    EXPECT_TRUE(button(view, 0)->getIsPressed());
    engine.touchUp(0, level1.x, level1.y);
    engine.stepFrames(1);
    EXPECT_TRUE(showsGameScene());
    EXPECT_EQ(played(LEVEL_SOUND), 1);
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 0u);
}

TEST_F(LevelGridTest, ATouchOutsideTheViewIsLeftToWhatLiesBelow) {
    StoreView* view = openGrid(5);
    // Halves the view to 568 points. Level 1 at x 290.66 stays inside, while the tap at x 852
    // falls outside.
    view->setViewSize({WINDOW_WIDTH / 2, 640.0f});
    int below = 0;
    engine.countTouchesBelowScene(below);
    const engine::Vec2 level1 = spot(view, 0);
    engine.tap(level1.x, level1.y);
    // The view keeps a touch on its own area, so nothing below the scene sees it. Only the second
    // tap is passed down.
    EXPECT_EQ(below, 0);
    engine.tap(WINDOW_WIDTH * 0.75f, EMPTY_Y);
    EXPECT_EQ(below, 1);
    engine.stepFrames(1);
    EXPECT_TRUE(showsGameScene());
}

TEST_F(LevelGridTest, BackKeyAndBackButtonReturnToTheMapsSilently) {
    for (bool key : {true, false}) {
        openGrid(5);
        engine.audio().clear();
        if (key) {
            // The key and the button on screen must behave alike, so both run through the same
            // checks.
            engine.pressBack();
        } else {
            engine.tap(60.0f, 580.0f);
        }
        EXPECT_TRUE(engine.audio().effects().empty()) << key;
        engine.stepFrames(1);
        EXPECT_NE(dynamic_cast<MapScene*>(director()->getRunningScene()), nullptr) << key;
    }
}

TEST_F(LevelGridTest, TheStoreIsPushedOverTheGridOnceAndTheGridWorksAgainAfterIt) {
    openGrid(5);
    engine::Scene* grid = director()->getRunningScene();
    engine.audio().clear();
    engine.tap(WINDOW_WIDTH - 135.0f, 580.0f);
    // The second tap comes before a frame has passed. It must not push another store or play the
    // sound again, which the stack size of 2 and the single sound confirm.
    engine.tap(WINDOW_WIDTH - 135.0f, 580.0f);
    engine.stepFrames(1);
    auto* store = dynamic_cast<StoreScene*>(director()->getRunningScene());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getFromWhere(), FROM_LEVEL_MAP);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(played(STORE_SOUND), 1);

    director()->popScene();
    engine.stepFrames(1);
    // The very same scene object comes back, not a newly built grid.
    EXPECT_EQ(director()->getRunningScene(), grid);
    // Leaving by the back key shows that the grid takes input again after having been covered.
    engine.pressBack();
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<MapScene*>(director()->getRunningScene()), nullptr);
}

// A second finger opens the store while the first drags the pages or holds a level: the grid
// comes back resting on a whole page, with no level held.
TEST_F(LevelGridTest, AFingerStillDownWhenTheStoreOpensLeavesTheGridSettled) {
    const struct {
        const char* name;
        bool onLevel;
        float drag;
        int page;
    } cases[] = {
        {"drag that turns the page", false, -150.0f, 2},
        {"short drag", false, -40.0f, 1},
        {"level held", true, 0.0f, 1},
    };
    for (const auto& c : cases) {
        StoreView* view = openGrid(5);
        const float rest = spot(view, 0).x;
        const engine::Vec2 start = c.onLevel ? spot(view, 0) : engine::Vec2(EMPTY_X, EMPTY_Y);
        engine.touchDown(0, start.x, start.y);
        // For the held level the drag is 0, so the ten moves stay on the spot and do not cancel
        // the press.
        for (int i = 1; i <= 10; ++i) {
            engine.touchMove(0, start.x + c.drag * static_cast<float>(i) / 10.0f, start.y);
        }
        // Finger 0 is still down while finger 1 taps the store button.
        engine.touchDown(1, WINDOW_WIDTH - 135.0f, 580.0f);
        engine.touchUp(1, WINDOW_WIDTH - 135.0f, 580.0f);
        engine.stepFrames(1);
        ASSERT_NE(dynamic_cast<StoreScene*>(director()->getRunningScene()), nullptr) << c.name;
        // The first finger lifts while the store is the running scene, so the grid must have
        // settled without waiting for that release.
        engine.touchUp(0, start.x + c.drag, start.y);
        director()->popScene();
        engine.step(0.5f);
        // The drag so far decides the page as a normal release would: 150 points turn it, 40 do
        // not.
        EXPECT_EQ(view->getCurrentPage(), c.page) << c.name;
        EXPECT_FLOAT_EQ(spot(view, 0).x, rest - WINDOW_WIDTH * static_cast<float>(c.page - 1))
            << c.name;
        EXPECT_FALSE(button(view, 0)->getIsPressed()) << c.name;
        EXPECT_TRUE(
            testsupport::showsFrame(button(view, 0)->getButtonSprite(), "btn_level_nor.png"))
            << c.name;
        // The level that was held must not start once the grid is back.
        EXPECT_FALSE(showsGameScene()) << c.name;
    }
}

TEST_F(LevelGridTest, TheFirstSceneChangeAskedForInAFrameIsTheOneMade) {
    StoreView* view = openGrid(5);
    const engine::Vec2 level1 = spot(view, 0);
    // Three requests in one frame: a level, the way back and the store. The level came first and
    // wins, and a stack of one scene shows that the store was not pushed over it.
    engine.tap(level1.x, level1.y);
    engine.pressBack();
    engine.tap(WINDOW_WIDTH - 135.0f, 580.0f);
    engine.stepFrames(1);
    EXPECT_TRUE(showsGameScene());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

// The frame's rim takes the outer twentieth of each side of the title plate and store button.
TEST_F(LevelGridTest, TheMapTitleAndStoreCaptionShowTheirTextsInsideTheirPicturesInEveryLanguage) {
    constexpr float RIM = 0.05f;
    for (const char* language : {"en", "zh", "ko", "ru", "fr", "ja"}) {
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(language));
        // The texts belong to the language in force when the manager was made, so it is dropped
        // after each change of language and made again on next use.
        ZkTextManager::releaseInstance();
        for (int map = 0; map < 4; ++map) {
            GameData::getInstance()->currentMap = static_cast<uint32_t>(map);
            // The title follows the current map, so the scene is built again for each of the four
            // maps.
            runAfresh([] { return LevelScene::create(); });
            for (const char* frame : {"map_name_bg.png", "btn_store_nor.png"}) {
                engine::Node* picture = captionedPicture(director()->getRunningScene(), frame);
                ASSERT_NE(picture, nullptr) << frame;
                const float width = picture->getContentSize().width;
                for (engine::Node* child : picture->getChildren()) {
                    if (auto* caption = dynamic_cast<engine::Label*>(child)) {
                        // The title has its own text for each map, while the store caption is the
                        // same on all of them.
                        const std::string name = std::string(frame) == "map_name_bg.png"
                                                     ? "str_map_name_" + std::to_string(map)
                                                     : "str_store";
                        EXPECT_EQ(caption->getString(),
                                  ZkTextManager::getInstance()->getStringByName(name))
                            << language << " " << name;
                        // Half the width as drawn, so a caption scaled down to fit is measured at
                        // its final size. On a plate 200 points wide the text must stay between 10
                        // and 190.
                        const float half =
                            caption->getContentSize().width * caption->getScaleX() / 2;
                        EXPECT_GE(caption->getPositionX() - half, RIM * width)
                            << language << " " << caption->getString();
                        EXPECT_LE(caption->getPositionX() + half, (1 - RIM) * width)
                            << language << " " << caption->getString();
                        // The title is centred on its plate.
                        if (std::string(frame) == "map_name_bg.png") {
                            EXPECT_FLOAT_EQ(caption->getPositionX(), width / 2)
                                << language << " " << caption->getString();
                        }
                    }
                }
            }
        }
    }
    // Puts the device's own language back and drops the texts of the last one tried, so that later
    // tests do not read them.
    engine::DeviceLanguage::clearOverride();
    ZkTextManager::releaseInstance();
}

// Two marks under the middle of the grid, 40 points apart; the one of the page showing is lit
// (drawn yellow), and they stay put while the pages move.
TEST_F(LevelGridTest, PageMarksShowThatThereAreTwoPagesAndWhichOneIsShowing) {
    StoreView* view = openGrid(22);
    LevelMapLayer* layer = testsupport::runningLayer<LevelMapLayer>();
    ASSERT_NE(layer, nullptr);
    LevelPageMarks* marks = layer->getPageMarks();
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->getMarks().size(), 2u);
    // Taken in window coordinates, because the marks must hold their place on screen while the
    // pages slide. The middle of the window is 568, so the pair stands at 548 and 588.
    const engine::Vec2 first = marks->convertToWorldSpace(marks->getMarks().at(0)->getPosition());
    const engine::Vec2 second = marks->convertToWorldSpace(marks->getMarks().at(1)->getPosition());
    EXPECT_FLOAT_EQ(first.x, 548.0f);
    EXPECT_FLOAT_EQ(second.x, 588.0f);
    EXPECT_FLOAT_EQ(first.y, 60.0f);

    // Renders a new picture on every call, so it can be asked again after a drag. Strong red and
    // green with little blue counts as yellow, and a white mark fails on its blue.
    const auto lit = [this](engine::Vec2 at) {
        testsupport::Picture picture(engine.render());
        const engine::Color4B c = picture.atPoint(at.x, at.y);
        return c.r > 200 && c.g > 150 && c.b < 120;
    };
    EXPECT_TRUE(lit(first));
    EXPECT_FALSE(lit(second));

    // Beyond the 80 point limit, so the page turns and the light must pass from the first mark to
    // the second.
    timedDrag(-150.0f, 100);
    ASSERT_EQ(view->getCurrentPage(), 2);
    EXPECT_EQ(marks->getShownPage(), 2);
    EXPECT_FALSE(lit(first));
    EXPECT_TRUE(lit(second));
    engine.screenshotNamed("levels-page-marks.png");

    // A drag that falls short leaves the marks as they were; one back lights the first again.
    timedDrag(60.0f, 100);
    EXPECT_EQ(marks->getShownPage(), 2);
    timedDrag(150.0f, 100);
    EXPECT_EQ(marks->getShownPage(), 1);
    EXPECT_TRUE(lit(first));
    // The first mark has not moved after three drags.
    EXPECT_FLOAT_EQ(marks->convertToWorldSpace(marks->getMarks().at(0)->getPosition()).x, 548.0f);
}

TEST_F(LevelGridTest, BothPagesWithStarsAndLocks) {
    // Progress 15 opens sixteen levels and there are fifteen records, so the first page is full of
    // results and the second shows open and locked levels together.
    StoreView* view = openGrid(15, {95, 70, 40, 20, 90, 61, 33, 89, 100, 21, 75, 50, 92, 66, 25});
    engine.stepFrames(1);
    // Checked once a frame has been drawn, so that a picture the grid asked for and did not find
    // is reported by name.
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
    engine.screenshotNamed("levels-page-1.png");
    timedDrag(-200.0f, 100);
    EXPECT_EQ(view->getCurrentPage(), 2);
    engine.screenshotNamed("levels-page-2.png");

    // The second page's levels are the ones its buttons name.
    const engine::Vec2 level16 = spot(view, 15);
    engine.tap(level16.x, level16.y);
    engine.stepFrames(1);
    EXPECT_TRUE(showsGameScene());
    // The button numbered 16 is index 15, the fourth slot of page 2. The place it was tapped at
    // was read after the page had turned.
    EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 15u);
}

} // namespace
