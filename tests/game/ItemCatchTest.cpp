/*
 * Pins down the box by which an item is hit by a rectangle of whole points. A table runs
 * checkCollision one point either side of each edge, where touching is a miss and an overlap of
 * one point is a hit. Later tests show that the removed flag overrides the overlap, that scale and
 * rotation leave the box alone, and that collisionBox reports the same box. These tests set the
 * picture size by hand, so the expected numbers do not hang on real artwork.
 */
#include "game/gameplay/ItemCatch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "game/gameplay/ValuableThing.h"
#include "support/EngineTest.h"

namespace {

// Width, height, x and y describe the item's picture and its centre as floats. The rect fields are
// a whole-number rectangle given by its left bottom corner and size, so it ends at rectX + rectW.
struct CollisionCase {
    const char* name;
    float width;
    float height;
    float x;
    float y;
    int rectX;
    int rectY;
    int rectW;
    int rectH;
    bool collides;
};

// A 31 x 21 picture at (100, 50) spans x 85..116 and y 40..61 (integer halves 15 and 10).
const CollisionCase kCollisionCases[] = {
    {"covers the centre", 31, 21, 100, 50, 90, 45, 10, 10, true},
    {"touches the left edge", 31, 21, 100, 50, 75, 45, 10, 5, false},
    {"overlaps the left edge by one", 31, 21, 100, 50, 76, 45, 10, 5, true},
    {"touches the right edge", 31, 21, 100, 50, 116, 45, 10, 5, false},
    {"overlaps the right edge by one", 31, 21, 100, 50, 115, 45, 10, 5, true},
    {"touches the bottom edge", 31, 21, 100, 50, 90, 30, 5, 10, false},
    {"overlaps the bottom edge by one", 31, 21, 100, 50, 90, 31, 5, 10, true},
    {"touches the top edge", 31, 21, 100, 50, 90, 61, 5, 10, false},
    {"overlaps the top edge by one", 31, 21, 100, 50, 90, 60, 5, 10, true},
    {"lies wholly inside the rectangle", 31, 21, 100, 50, 0, 0, 500, 500, true},
    {"a fractional position truncates", 31, 21, 100.9f, 50.9f, 116, 45, 5, 5, false},
    {"an even width halves exactly", 30, 20, 100, 50, 115, 45, 5, 5, false},
    {"an even width reaches one less", 30, 20, 100, 50, 114, 45, 5, 5, true},
    // At x 10.5 the left edge is trunc(-4.5) = -4 (toward zero), so the box ends at 27.
    {"a negative left edge truncates toward zero", 31, 21, 10.5f, 50, 26, 45, 1, 5, true},
    {"just left of a negative left edge", 31, 21, 10.5f, 50, -5, 45, 1, 5, false},
    {"an empty picture collides with nothing", 0, 0, 100, 50, 100, 50, 1, 1, false},
};

// GoogleTest finds this overload through the argument's type and prints the case name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const CollisionCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCatchCollisionTest : public testsupport::EngineTest,
                               public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(ItemCatchCollisionTest, MatchesTheStrictBoxTest) {
    const CollisionCase& c = GetParam();
    ItemCatch* item = ItemCatch::create();
    // The box comes from the sprite's content size, so the test sets that and not a size on the
    // item itself.
    item->getSprite()->setContentSize(engine::Size(c.width, c.height));
    item->setPosition(c.x, c.y);
    EXPECT_EQ(item->checkCollision(c.rectX, c.rectY, c.rectW, c.rectH), c.collides);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemCatchCollisionTest, ::testing::ValuesIn(kCollisionCases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here, and the
                             // names must differ. "covers the centre" becomes "covers_the_centre",
                             // so two names that differ only in punctuation would clash.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

class ItemCatchTest : public testsupport::EngineTest {};

TEST_F(ItemCatchTest, RemovedItemNeverCollides) {
    ItemCatch* item = ItemCatch::create();
    item->getSprite()->setContentSize(engine::Size(40, 40));
    item->setPosition(100, 100);
    // Proves that the rectangle does hit while the flag is off, so the misses below can only come
    // from the flag.
    ASSERT_TRUE(item->checkCollision(0, 0, 300, 300));
    item->removed = true;
    EXPECT_FALSE(item->checkCollision(0, 0, 300, 300));
    EXPECT_FALSE(item->checkCollision(95, 95, 10, 10));
}

TEST_F(ItemCatchTest, ScaleAndRotationDoNotChangeTheBox) {
    ItemCatch* item = ItemCatch::create();
    item->getSprite()->setContentSize(engine::Size(40, 40));
    item->setPosition(100, 100);
    item->setScale(3.0f);
    item->setRotation(45.0f);
    // The unscaled box spans x 80..120, so a rectangle starting at 120 only touches it and one
    // starting at 119 overlaps by one. A box scaled by 3 would reach 160 and be hit by both.
    EXPECT_FALSE(item->checkCollision(120, 95, 10, 10));
    EXPECT_TRUE(item->checkCollision(119, 95, 10, 10));
}

TEST_F(ItemCatchTest, CollisionBoxIsTheBoxTheCollisionTestUses) {
    ItemCatch* item = ItemCatch::create();
    item->getSprite()->setContentSize(engine::Size(31, 21));
    item->setPosition(100.9f, 50.9f);
    ItemCatch::Box box = item->collisionBox();
    // 100.9 - 15 = 85.9 and 50.9 - 10 = 40.9 both lose their fraction, giving 85 and 40.
    EXPECT_EQ(box.left, 85);
    EXPECT_EQ(box.bottom, 40);
    EXPECT_EQ(box.width, 31);
    EXPECT_EQ(box.height, 21);
    // The last column inside is 85 + 31 - 1 = 115, and 116 is already outside, which ties the
    // reported box to the strict test.
    EXPECT_TRUE(item->checkCollision(box.left + box.width - 1, box.bottom, 1, 1));
    EXPECT_FALSE(item->checkCollision(box.left + box.width, box.bottom, 1, 1));
    item->setPosition(10.5f, 50);
    box = item->collisionBox();
    EXPECT_EQ(box.left, -4);
}

TEST_F(ItemCatchTest, StartsOnTheFieldWithItsPictureAsOnlyChild) {
    ItemCatch* item = ItemCatch::create();
    EXPECT_TRUE(item->onMap);
    EXPECT_FALSE(item->removed);
    EXPECT_FALSE(item->returnToMap);
    // Has to hold before the next line reads child 0.
    ASSERT_EQ(item->getChildrenCount(), 1u);
    EXPECT_EQ(item->getChildren().at(0), item->getSprite());
    EXPECT_EQ(item->getSprite()->getPosition(), engine::Vec2::ZERO);
}

// A caller holding only the base (the station turning a stone into gold) reaches the kind's
// own setIndex: the properties change with the index.
TEST_F(ItemCatchTest, SetIndexThroughTheBaseGivesTheKindsProperties) {
    ItemCatch* thing = ValuableThing::create();
    ASSERT_NE(thing, nullptr);
    thing->setIndex(3);
    EXPECT_EQ(thing->index, 3);
    EXPECT_EQ(thing->value, 25);
    EXPECT_EQ(thing->weight, 250);
    EXPECT_EQ(thing->category, 7) << "a stone";
    // A second call on the same object must replace what the first one set: value goes from 25 to
    // 40 and category from 7 to 0.
    thing->setIndex(21);
    EXPECT_EQ(thing->value, 40);
    EXPECT_EQ(thing->category, 0) << "plain gold";
}

} // namespace
