// The store's grid container on its own: placement by columns, paging by whole columns on
// release, the press cancelled by a slide, and clipping to the view.
#include "game/store/ScorllView.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"
#include "support/Picture.h"

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

constexpr engine::Color4B TILE_COLOR{200, 40, 40, 255};
constexpr float TILE_SIDE = 120.0f;

// A square tile that records what the view tells it.
class TestTile : public ZkStoreItem {
public:
    CREATE_FUNC(TestTile)
    bool init() override {
        if (!ZkStoreItem::init()) {
            return false;
        }
        auto* square = engine::LayerColor::create(TILE_COLOR, TILE_SIDE, TILE_SIDE);
        square->setPosition(-TILE_SIDE / 2, -TILE_SIDE / 2);
        addChild(square);
        return true;
    }
    bool onTouchBeganHandler(engine::Touch* touch) override {
        const engine::Vec2 at = convertTouchToNodeSpaceAR(touch);
        pressed = std::abs(at.x) < TILE_SIDE / 2 && std::abs(at.y) < TILE_SIDE / 2;
        return pressed;
    }
    bool onTouchEndHandler(bool confirmed) override {
        const bool was = pressed;
        confirms += was && confirmed ? 1 : 0;
        pressed = false;
        return was;
    }
    void reset() override { ++resets; }

    bool pressed = false;
    int confirms = 0;
    int resets = 0;

protected:
    TestTile() = default;
};

class ScorllViewTest : public testsupport::EngineTest {
protected:
    // Two rows of 200 x 100 cells, two columns visible: ten tiles make five columns.
    void SetUp() override {
        scene = engine::Scene::create();
        engine.runScene(scene);
        view = ScorllView::create();
        view->setViewSize(engine::Size(400.0f, 200.0f));
        view->setLayout(2, 2);
        for (int i = 0; i < 10; ++i) {
            TestTile* tile = TestTile::create();
            tiles.push_back(tile);
            view->addAItem(tile);
        }
        view->setPosition(100.0f, 100.0f);
        scene->addChild(view);
    }

    int confirms() const {
        int total = 0;
        for (const TestTile* tile : tiles) {
            total += tile->confirms;
        }
        return total;
    }

    engine::Scene* scene = nullptr;
    ScorllView* view = nullptr;
    std::vector<TestTile*> tiles;
};

TEST_F(ScorllViewTest, TilesFillEachColumnTopFirstAndTheExtraColumnsScroll) {
    EXPECT_FLOAT_EQ(view->getScrollLimit(), 600.0f);
    const engine::Vec2 expected[] = {{100, 150}, {100, 50}, {300, 150}, {300, 50}, {500, 150}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tiles[i]->getPosition(), expected[i]) << i;
    }
    view->reset();
    for (const TestTile* tile : tiles) {
        EXPECT_EQ(tile->resets, 1);
    }
}

TEST_F(ScorllViewTest, ReleasingSnapsToWholeColumnsInTheDirectionOfTheDrag) {
    const struct {
        float startX;
        float dragBy;
        float settlesAt;
    } drags[] = {
        {0.0f, -150.0f, -200.0f},   // more than half a column: one column on
        {0.0f, -90.0f, 0.0f},       // less than half a column: back
        {0.0f, 150.0f, 0.0f},       // nothing to the left of the first column
        {0.0f, -700.0f, -600.0f},   // held at the last column
        {-400.0f, 250.0f, -200.0f}, // one column back
    };
    for (const auto& d : drags) {
        view->getContainer()->setPositionX(d.startX);
        engine.touchDown(0, 210.0f, 160.0f);
        engine.touchMove(0, 210.0f + d.dragBy / 2, 160.0f);
        engine.touchMove(0, 210.0f + d.dragBy, 160.0f);
        engine.touchUp(0, 210.0f + d.dragBy, 160.0f);
        engine.step(0.2f);
        EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), d.settlesAt) << d.dragBy;
    }
    EXPECT_EQ(confirms(), 0);
}

TEST_F(ScorllViewTest, OnlyAStillTouchOnAVisibleViewConfirmsItsTile) {
    engine.touchDown(0, 200.0f, 250.0f);
    engine.touchMove(0, 208.0f, 250.0f);
    engine.touchUp(0, 208.0f, 250.0f);
    EXPECT_EQ(tiles[0]->confirms, 1);
    EXPECT_EQ(confirms(), 1);

    engine.touchDown(0, 200.0f, 250.0f);
    engine.touchMove(0, 200.0f, 239.0f);
    EXPECT_FALSE(tiles[0]->pressed);
    engine.touchUp(0, 200.0f, 250.0f);
    engine.touchDown(0, 200.0f, 250.0f);
    engine.touchCancel(0);
    EXPECT_FALSE(tiles[0]->pressed);
    view->setVisible(false);
    engine.tap(200.0f, 250.0f);
    EXPECT_EQ(confirms(), 1);
}

TEST_F(ScorllViewTest, TilesAreClippedToTheView) {
    // The first tile overhangs the view's left and top edges by 40 points.
    view->getContainer()->setPositionX(-60.0f);
    const testsupport::Picture picture(engine.render());
    ASSERT_TRUE(picture.valid());
    EXPECT_LE(testsupport::colorDistance(picture.atPoint(110.0f, 250.0f), TILE_COLOR), 6);
    EXPECT_GT(testsupport::colorDistance(picture.atPoint(90.0f, 250.0f), TILE_COLOR), 6);
    EXPECT_GT(testsupport::colorDistance(picture.atPoint(110.0f, 305.0f), TILE_COLOR), 6);
    EXPECT_LE(testsupport::colorDistance(picture.atPoint(110.0f, 295.0f), TILE_COLOR), 6);
}

} // namespace
