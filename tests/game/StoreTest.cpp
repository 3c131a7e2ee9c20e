// The store screen played by touches and keys: tabs, tiles, the item panel, buying, equipping
// and leaving. Screens worth looking at are written to the test output folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlatformTestFixture.h"
#include "StoreDriver.h"
#include "support/ShowsFrame.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/app/StoreScene.h"
#include "game/store/BuySuccess.h"
#include "game/store/LackGoldPanel.h"
#include "game/ui/Hint.h"

namespace {

using namespace storetest;
using testsupport::showsFrame;

// Plays the store with simulated touches, back keys and clock steps, then compares three places
// that must agree: the labels and badges on screen, the values in GameData, and what has been
// saved. Each test starts with the store open above the fixture's own scene, with 200 gold, four
// of each prop and machine 0 in use. A tap is handled at once, but panels need PANEL_SECONDS to
// open or close and a scene change needs a frame, so the steps between taps and checks matter.
// Many tests tap again inside those gaps, where an action must not happen twice.
constexpr const char* BUTTON = "sounds/button.wav";

// The item panel is one shared instance, so the fixture has to let go of it between tests;
// everything else is set up again by opening the store.
class StoreTest : public platformtest::PlatformTestFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use storeLayer()
    // without checking it first.
    void SetUp() override {
        PlatformTestFixture::SetUp();
        ASSERT_NE(openStore(engine, FROM_MAIN_MENU), nullptr);
        ASSERT_NE(storeLayer(), nullptr);
    }

    // The shared panel is released last, after the base class has finished its own teardown; kept
    // alive, it would carry one test's state into the next.
    void TearDown() override {
        PlatformTestFixture::TearDown();
        ItemInfoPanel::releaseInstance();
    }

    static GameData* data() { return GameData::getInstance(); }

    // Reads the label on screen and not the amount in GameData, so a check on it also proves that
    // the display was refreshed. It needs the store on stage, since storeLayer() is dereferenced
    // unchecked.
    static std::string wallet() { return storeLayer()->getWalletLabel()->getString(); }

    // Adds up the tags of the badges found, so one comparison proves both that the expected badge
    // is there and that the other is not. No badge gives 0, and one badge gives its own tag. With
    // the tags 0xff01 and 0xff02, a tile wrongly carrying both gives 0x1fe03, which equals
    // neither.
    static int badgesOf(StoreItem* item) {
        int badges = 0;
        for (int tag : {StoreItem::TILE_LOCK_TAG, StoreItem::TILE_EQUIPPED_TAG}) {
            badges += item->getTileSprite()->getChildByTag(tag) != nullptr ? tag : 0;
        }
        return badges;
    }

    // A hint that is still in the scene but hidden counts as not shown, so callers get null in
    // both cases.
    static Hint* shownHint() {
        Hint* hint = firstChildOf<Hint>(testsupport::runningScene());
        return hint != nullptr && hint->isVisible() ? hint : nullptr;
    }
};

TEST_F(StoreTest, OpensOnThePropTabWithEveryTileInItsCell) {
    StoreLayer* layer = storeLayer();
    EXPECT_EQ(layer->getCurrentTab(), STORE_ITEM_PROP);
    EXPECT_TRUE(layer->getView(STORE_ITEM_PROP)->isVisible());
    EXPECT_FALSE(layer->getView(STORE_ITEM_EQUIPMENT)->isVisible());
    EXPECT_EQ(tab(StoreLayer::TAB_PROP_TAG)->getSelectedIndex(), StoreLayer::TAB_STATE_ACTIVE);
    EXPECT_EQ(tab(StoreLayer::TAB_EQUIPMENT_TAG)->getSelectedIndex(),
              StoreLayer::TAB_STATE_INACTIVE);
    EXPECT_EQ(wallet(), "200");

    // Top cell first, then the bottom one, columns left to right; the grid starts 429 points
    // left of the middle, 34 up.
    const struct {
        StoreItemType type;
        int count;
        const char* firstIcon;
    } views[] = {{STORE_ITEM_PROP, 5, "prop_power.png"},
                 {STORE_ITEM_EQUIPMENT, 6, "item_car_0.png"}};
    for (const auto& view : views) {
        ASSERT_EQ(layer->getView(view.type)->getItems().size(), static_cast<size_t>(view.count));
        // A limit of zero means that all the tiles fit and the view has nothing to scroll.
        EXPECT_EQ(layer->getView(view.type)->getScrollLimit(), 0.0f);
        for (int i = 0; i < view.count; ++i) {
            StoreItem* item = tile(view.type, i);
            EXPECT_EQ(item->getItemIndex(), i);
            EXPECT_FLOAT_EQ(item->getScale(), 0.845f);
            const engine::Vec2 at = item->getPosition();
            // The integer division i / 2 gives the column and i % 2 the row. Tile 3 is in column
            // 1, bottom row: x = 143 + 286 = 429 and y = 106. Tile 5 is in column 2: x = 143 + 572
            // = 715.
            EXPECT_FLOAT_EQ(at.x, 143.0f + 286.0f * static_cast<float>(i / 2)) << i;
            EXPECT_FLOAT_EQ(at.y, i % 2 == 0 ? 318.0f : 106.0f) << i;
            EXPECT_TRUE(showsFrame(item->getTileSprite(), "btn_store_item_nor.png"));
        }
        EXPECT_TRUE(showsFrame(tile(view.type, 0)->getIconSprite(), view.firstIcon));
    }
    // A fresh game: machine 0 in use, the others locked; props never carry a badge.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(badgesOf(tile(STORE_ITEM_PROP, i)), 0) << i;
    }
    EXPECT_EQ(badgesOf(tile(STORE_ITEM_EQUIPMENT, 0)), StoreItem::TILE_EQUIPPED_TAG);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(badgesOf(tile(STORE_ITEM_EQUIPMENT, i)), StoreItem::TILE_LOCK_TAG) << i;
    }
    engine.step(1.0f);
    engine.screenshotNamed("Store_props.png");
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(StoreTest, TheFrameWalletAndTabsStandWhereTheScreenWantsThem) {
    StoreLayer* layer = storeLayer();
    // Finds the first direct child that shows the given frame, because these sprites are not
    // reached through a getter here. Deeper descendants are not searched.
    const auto childShowing = [layer](const char* frame) {
        for (engine::Node* child : layer->getChildren()) {
            if (showsFrame(child, frame)) {
                return child;
            }
        }
        // The cast gives both return statements the same type; with a bare nullptr the lambda's
        // return type could not be deduced.
        return static_cast<engine::Node*>(nullptr);
    };
    engine::Node* frame = childShowing("store_frame_bg.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.14f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 0.86f);
    // Positions are in the 1136 by 640 design space, so 568 is the horizontal middle and 304 lies
    // 16 points below the vertical one. The small tolerance absorbs float rounding.
    EXPECT_NEAR(frame->getPositionX(), 568.0f, 1e-3f);
    EXPECT_NEAR(frame->getPositionY(), 304.0f, 1e-3f);
    engine::Node* icon = childShowing("icon_money.png");
    engine::Node* box = childShowing("money_bg.png");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(box, nullptr);
    const float iconWidth = icon->getContentSize().width;
    // Icon and box are both placed from the icon's width. With a width of 40, the icon would stand
    // at 568 - 22 = 546 and the box would begin at 568 - 20 = 548. They overlap, so the icon needs
    // the higher z order to stay in front.
    EXPECT_NEAR(icon->getPositionX(), 568.0f - 0.55f * iconWidth, 1e-3f);
    EXPECT_NEAR(icon->getPositionY(), 588.8f, 1e-3f);
    EXPECT_EQ(icon->getLocalZOrder(), 5);
    // Anchored at the middle of its left edge, the box grows to the right from the point checked
    // below.
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_NEAR(box->getPositionX(), 568.0f - 0.5f * iconWidth, 1e-3f);
    EXPECT_NEAR(box->getPositionY(), 588.8f, 1e-3f);
    EXPECT_EQ(box->getLocalZOrder(), 4);
    // As a child of the box, the label keeps its place on it wherever the box is put.
    EXPECT_EQ(layer->getWalletLabel()->getParent(), box);
    EXPECT_EQ(layer->getTabMenu()->getLocalZOrder(), 6);
    const struct {
        int tag;
        float x;
        const char* text;
    } tabs[] = {{0xff10, 284.0f, "storetab_prop"}, {0xff11, 568.0f, "storetab_equip"}};
    for (const auto& t : tabs) {
        engine::Node* toggle = layer->getTabMenu()->getChildByTag(t.tag);
        ASSERT_NE(toggle, nullptr) << t.text;
        EXPECT_FLOAT_EQ(toggle->getScale(), 0.86f) << t.text;
        EXPECT_NEAR(toggle->getPositionX(), t.x, 1e-3f) << t.text;
        EXPECT_NEAR(toggle->getPositionY(), 492.8f, 1e-3f) << t.text;
        engine::Label* caption = nullptr;
        for (engine::Node* child : toggle->getChildren()) {
            // Keeps the first label found: once caption is set, later children leave it alone.
            caption = caption != nullptr ? caption : dynamic_cast<engine::Label*>(child);
        }
        ASSERT_NE(caption, nullptr) << t.text;
        EXPECT_EQ(caption->getString(), ZkTextManager::getInstance()->getStringByName(t.text));
        EXPECT_EQ(caption->getTextColor(), engine::Color4B(107, 245, 156, 255)) << t.text;
    }
}

// Compares the named constants with their literal numbers, so renumbering a tag fails here even
// when the code is consistent with itself.
TEST_F(StoreTest, TabsViewsAndBadgesCarryTheirTags) {
    StoreLayer* layer = storeLayer();
    EXPECT_EQ(layer->getTabMenu()->getChildByTag(0xff10), tab(StoreLayer::TAB_PROP_TAG));
    EXPECT_EQ(layer->getTabMenu()->getChildByTag(0xff11), tab(StoreLayer::TAB_EQUIPMENT_TAG));
    // Two failed lookups would both be null and satisfy the comparisons above; this line rules
    // that out.
    EXPECT_NE(tab(StoreLayer::TAB_PROP_TAG), tab(StoreLayer::TAB_EQUIPMENT_TAG));
    EXPECT_EQ(layer->getChildByTag(0xff20), layer->getView(STORE_ITEM_PROP));
    EXPECT_EQ(layer->getChildByTag(0xff21), layer->getView(STORE_ITEM_EQUIPMENT));
    // A fresh game: machine 0 in use, the others locked.
    EXPECT_TRUE(showsFrame(tile(STORE_ITEM_EQUIPMENT, 0)->getTileSprite()->getChildByTag(0xff02),
                           "item_tag_bg.png"));
    EXPECT_EQ(tile(STORE_ITEM_EQUIPMENT, 0)->getTileSprite()->getChildByTag(0xff01), nullptr);
    for (int machine = 1; machine < 6; ++machine) {
        engine::Sprite* sprite = tile(STORE_ITEM_EQUIPMENT, machine)->getTileSprite();
        EXPECT_TRUE(showsFrame(sprite->getChildByTag(0xff01), "store_item_lock.png")) << machine;
        EXPECT_EQ(sprite->getChildByTag(0xff02), nullptr) << machine;
    }
}

// The first and third taps hit the tab that is already active. A toggle that just moved to its
// next state on each tap would go inactive there while its view stayed visible.
TEST_F(StoreTest, TheTappedTabIsActiveEvenWhenItAlreadyWas) {
    const struct {
        int tag;
        StoreItemType shown;
    } taps[] = {{StoreLayer::TAB_PROP_TAG, STORE_ITEM_PROP},
                {StoreLayer::TAB_EQUIPMENT_TAG, STORE_ITEM_EQUIPMENT},
                {StoreLayer::TAB_EQUIPMENT_TAG, STORE_ITEM_EQUIPMENT},
                {StoreLayer::TAB_PROP_TAG, STORE_ITEM_PROP}};
    for (const auto& t : taps) {
        // Cleared in each round, so the check at the end means exactly one button sound per tap,
        // including the taps that change nothing.
        engine.audio().clear();
        engine.tapOn(tab(t.tag));
        StoreLayer* layer = storeLayer();
        EXPECT_EQ(layer->getCurrentTab(), t.shown);
        EXPECT_EQ(layer->getView(STORE_ITEM_PROP)->isVisible(), t.shown == STORE_ITEM_PROP);
        EXPECT_EQ(layer->getView(STORE_ITEM_EQUIPMENT)->isVisible(),
                  t.shown == STORE_ITEM_EQUIPMENT);
        const bool props = t.shown == STORE_ITEM_PROP;
        EXPECT_EQ(tab(StoreLayer::TAB_PROP_TAG)->getSelectedIndex(),
                  props ? StoreLayer::TAB_STATE_ACTIVE : StoreLayer::TAB_STATE_INACTIVE);
        EXPECT_EQ(tab(StoreLayer::TAB_EQUIPMENT_TAG)->getSelectedIndex(),
                  props ? StoreLayer::TAB_STATE_INACTIVE : StoreLayer::TAB_STATE_ACTIVE);
        EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{BUTTON});
    }
    // The loop ends on the prop tab, so the machines have to be brought back for the picture.
    engine.tapOn(tab(StoreLayer::TAB_EQUIPMENT_TAG));
    engine.step(1.0f);
    engine.screenshotNamed("Store_machines.png");
}

TEST_F(StoreTest, BuyingAPropCountsItUpAndHasSavedItWhenTheHintShows) {
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_PROP, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 127);
    EXPECT_TRUE(panel->getCountLabel()->isVisible());
    EXPECT_EQ(panel->getCountLabel()->getString(), "4");
    EXPECT_EQ(panel->getPriceLabel()->getString(), "30");
    EXPECT_TRUE(showsFrame(panel->getIconSprite(), "prop_power.png"));
    EXPECT_TRUE(panel->getActionItem()->isVisible());
    engine.screenshotNamed("Store_item_prop.png");

    // Taken before the purchase, because the count label moves as soon as something is bought.
    const engine::Vec2 countAt = panel->getCountLabel()->getPosition();
    engine.audio().clear();
    engine.tapOn(panel->getActionItem());
    // No time passes between the tap and these checks, so the purchase, its saving and both labels
    // must be finished within the tap itself. At a price of 30, the gold goes from 200 to 170 and
    // the count from 4 to 5.
    ASSERT_NE(shownHint(), nullptr);
    EXPECT_EQ(shownHint()->hintLabel->getString(),
              ZkTextManager::getInstance()->getStringByName("purchase_success"));
    EXPECT_EQ(saved(SAVED_GOLD), "170");
    EXPECT_EQ(savedProp(0), "5");
    EXPECT_EQ(panel->getCountLabel()->getString(), "5");
    EXPECT_EQ(wallet(), "170");
    EXPECT_EQ(engine.audio().effects(),
              (std::vector<std::string>{BUTTON, "sounds/store_buy_prop.wav"}));
    // The count hops up and comes back; the panel stays open for the next purchase.
    engine.step(0.1f);
    EXPECT_GT(panel->getCountLabel()->getPositionY(), countAt.y);
    engine.step(0.2f);
    EXPECT_EQ(panel->getCountLabel()->getPosition(), countAt);
    // This brings the time since the tap to 0.1 + 0.2 + 0.5 = 0.8 seconds, by when the hint must
    // have gone by itself.
    engine.step(0.5f);
    EXPECT_EQ(shownHint(), nullptr);
    EXPECT_EQ(openDialog(), panel);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(StoreTest, BuyingUntilTheGoldRunsOutOffersFreeGoldOnce) {
    data()->money = 100u;
    // The amount is set first and announced afterwards, so that listeners read the new value.
    data()->dataChanged();
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_PROP, 3);
    ASSERT_NE(panel, nullptr);
    // 40 each: two purchases, then 20 is not enough.
    for (const char* gold : {"60", "20"}) {
        engine.tapOn(panel->getActionItem());
        EXPECT_EQ(wallet(), gold);
    }
    EXPECT_EQ(panel->getOwnedCount(), 6);
    // With 20 gold against a price of 40, this tap buys nothing; it closes the panel and brings up
    // the free-gold dialog instead.
    engine.tapOn(panel->getActionItem());
    // Further taps land while the panel closes and stack nothing.
    engine.step(0.1f);
    engine.tapOn(panel->getActionItem());
    engine.step(PANEL_SECONDS);
    EXPECT_EQ(panel->getParent(), nullptr);
    // Counted by hand over the scene's children, because openDialog() returns a single dialog and
    // would not reveal a second one stacked with it.
    int dialogs = 0;
    for (engine::Node* child : testsupport::runningScene()->getChildren()) {
        dialogs += dynamic_cast<LackGoldPanel*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1);
    auto* lack = dynamic_cast<LackGoldPanel*>(openDialog());
    ASSERT_NE(lack, nullptr);
    EXPECT_EQ(lack->getMessageLabel()->getString(),
              ZkTextManager::getInstance()->getStringByName("str_lack_gold"));
    EXPECT_EQ(wallet(), "20");
    EXPECT_EQ(saved(SAVED_GOLD), "20");
    EXPECT_EQ(savedProp(3), "6");
    engine.screenshotNamed("Store_lack_gold.png");

    // The back key closes the dialog, and only that; the next one leaves the store.
    engine.pressBack();
    engine.step(PANEL_SECONDS);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_NE(storeLayer(), nullptr);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

// Tries each item twice, first one gold short and then with the exact price, which pins the
// comparison at the boundary. For machine 1, 499 must be refused and 500 must leave 0.
TEST_F(StoreTest, GoldExactlyEqualToThePriceIsEnoughAndOneLessIsNot) {
    // Every item for sale at its own price; machine 0 is given, in use from the start.
    const struct {
        StoreItemType type;
        int index;
        unsigned int price;
    } cases[] = {
        {STORE_ITEM_PROP, 0, 30},         {STORE_ITEM_PROP, 1, 15},
        {STORE_ITEM_PROP, 2, 25},         {STORE_ITEM_PROP, 3, 40},
        {STORE_ITEM_PROP, 4, 10},         {STORE_ITEM_EQUIPMENT, 1, 500},
        {STORE_ITEM_EQUIPMENT, 2, 1000},  {STORE_ITEM_EQUIPMENT, 3, 3000},
        {STORE_ITEM_EQUIPMENT, 4, 10000}, {STORE_ITEM_EQUIPMENT, 5, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
        const std::string short_of = std::to_string(c.price - 1);
        data()->money = ZkEncryptData(c.price - 1);
        data()->dataChanged();
        ItemInfoPanel* panel = openPanel(engine, c.type, c.index);
        ASSERT_NE(panel, nullptr);
        // The amount on disk differs from the one in memory here. In the second case the wallet
        // holds 14 while the saved gold is still 0 from the first purchase, so an unchanged saved
        // value proves that the refusal wrote nothing.
        const std::string savedBefore = saved(SAVED_GOLD);
        engine.tapOn(panel->getActionItem());
        engine.step(PANEL_SECONDS);
        EXPECT_NE(firstChildOf<LackGoldPanel>(testsupport::runningScene()), nullptr);
        EXPECT_EQ(wallet(), short_of);
        EXPECT_EQ(saved(SAVED_GOLD), savedBefore) << "nothing bought, nothing saved";
        if (c.type == STORE_ITEM_PROP) {
            // Each prop appears once in the table, so before its own purchase the count is still
            // the initial 4.
            EXPECT_EQ(data()->propCounts[c.index].getValue(), 4u);
        } else {
            EXPECT_EQ(data()->carOwned[c.index].getValue(), 0u);
        }
        engine.pressBack();
        engine.step(PANEL_SECONDS);
        // Stops the test at once, since a dialog left open would swallow the taps of the second
        // half.
        ASSERT_EQ(openDialog(), nullptr);

        data()->money = ZkEncryptData(c.price);
        data()->dataChanged();
        panel = openPanel(engine, c.type, c.index);
        ASSERT_NE(panel, nullptr);
        engine.tapOn(panel->getActionItem());
        EXPECT_EQ(wallet(), "0");
        EXPECT_EQ(saved(SAVED_GOLD), "0");
        EXPECT_EQ(firstChildOf<LackGoldPanel>(testsupport::runningScene()), nullptr);
        engine.step(PANEL_SECONDS);
        // After a prop is bought the panel stays open and has to be closed by hand, while after a
        // machine is bought it closes by itself.
        if (panel->getParent() != nullptr) {
            engine.tapOn(panel->getBackItem());
            engine.step(PANEL_SECONDS);
        }
        // Only machines bring up the celebration. It disappears within the tap, without a step of
        // the clock, and the next case needs it gone.
        if (firstChildOf<BuySuccess>(testsupport::runningScene()) != nullptr) {
            engine.tap(100.0f, 100.0f);
            EXPECT_EQ(firstChildOf<BuySuccess>(testsupport::runningScene()), nullptr);
        }
    }
    // Checked again after all the cases, so a purchase credited to the wrong index shows up too: 4
    // + 1 = 5 for each prop, and 1 for each machine.
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(data()->propCounts[kind].getValue(), 5u) << kind;
    }
    for (int machine = 1; machine < 6; ++machine) {
        EXPECT_EQ(data()->carOwned[machine].getValue(), 1u) << machine;
    }
}

TEST_F(StoreTest, AMachineIsBoughtOnceThenEquippedWithItsBadges) {
    data()->money = 1200u;
    data()->dataChanged();
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getCountLabel()->isVisible());
    EXPECT_EQ(panel->getOwnedCount(), 0);
    EXPECT_EQ(panel->getPriceLabel()->getString(), "500");
    EXPECT_EQ(panel->getActionLabel()->getString(),
              ZkTextManager::getInstance()->getStringByName("iteminfopanel_buy"));
    engine.screenshotNamed("Store_item_machine.png");

    // The celebration covers the panel at once; a second activation of "buy" while the panel
    // closes still charges nothing.
    engine.tapOn(panel->getActionItem());
    engine.step(0.1f);
    // The callback is called directly because the celebration lies over the button and a tap would
    // not reach it. The panel's own guard has to hold: 1200 - 500 = 700, and a second charge would
    // leave 200.
    panel->btnBuyCallback(nullptr);
    EXPECT_EQ(wallet(), "700");
    EXPECT_EQ(saved(SAVED_GOLD), "700");
    EXPECT_EQ(savedOwned(1), "1");
    EXPECT_EQ(data()->getEquiptStateByIndex(1), EQUIP_STATE_OWNED);
    // An owned machine that is not in use carries neither badge: the lock has gone, and the mark
    // for the one in use comes only with equipping.
    EXPECT_EQ(badgesOf(tile(STORE_ITEM_EQUIPMENT, 1)), 0);
    BuySuccess* celebration = firstChildOf<BuySuccess>(testsupport::runningScene());
    ASSERT_NE(celebration, nullptr);
    // 0x10000 is 65536, far above the panel's z order of 127, so the celebration covers a panel
    // that is still closing.
    EXPECT_EQ(celebration->getLocalZOrder(), 0x10000);
    bool showsMachine = false;
    for (engine::Node* child : celebration->getChildren()) {
        // The picture has to belong to the machine that was bought, here number 1.
        showsMachine = showsMachine || showsFrame(child, "buy_success_1.png");
    }
    EXPECT_TRUE(showsMachine);
    engine.step(PANEL_SECONDS);
    engine.screenshotNamed("Store_buy_success.png");
    engine.tap(900.0f, 100.0f);
    EXPECT_EQ(firstChildOf<BuySuccess>(testsupport::runningScene()), nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);

    // Equipping: "equip" on the owned machine, a double tap acting once.
    panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getActionLabel()->getString(),
              ZkTextManager::getInstance()->getStringByName("iteminfopanel_equip"));
    engine.audio().clear();
    engine.tapOn(panel->getActionItem());
    engine.step(0.1f);
    engine.tapOn(panel->getActionItem());
    EXPECT_EQ(saved(SAVED_EQUIPPED), "1");
    EXPECT_EQ(data()->equippedCar.getValue(), 1u);
    // Equipping moves the badge: the old machine loses it in the same tap that gives it to the new
    // one, so only one is marked.
    EXPECT_EQ(badgesOf(tile(STORE_ITEM_EQUIPMENT, 0)), 0);
    EXPECT_EQ(badgesOf(tile(STORE_ITEM_EQUIPMENT, 1)), StoreItem::TILE_EQUIPPED_TAG);
    EXPECT_EQ(wallet(), "700");
    // 0.5 seconds have now passed since the first tap but only 0.4 since the second. That is
    // enough for a close begun by the first tap, not for one begun again by the second.
    engine.step(0.4f);
    EXPECT_EQ(panel->getParent(), nullptr) << "the second tap restarted the close";

    // The machine in use: only the back button, in the middle.
    panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getActionItem()->isVisible());
    EXPECT_FLOAT_EQ(panel->getBackItem()->getPositionX(), 400.0f);
    // And a different item next shows its own data again.
    engine.tapOn(panel->getBackItem());
    engine.step(PANEL_SECONDS);
    panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 2);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getActionItem()->isVisible());
    // With two buttons, back stands at 600 instead of 400. The panel is shared, so the layout for
    // the machine in use must be undone when another item is shown.
    EXPECT_FLOAT_EQ(panel->getBackItem()->getPositionX(), 600.0f);
    EXPECT_EQ(panel->getPriceLabel()->getString(), "1000");
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(StoreTest, EachTileOpensThePanelWithItsOwnRow) {
    // Props and machines in turn, so each panel follows one of the other kind. A fresh game:
    // four of each prop, machine 0 in use, the others not owned.
    const struct {
        // The text keys of props count from 1 and those of machines from 0: prop 0 uses
        // prop1_name, while machine 0 uses car0_name.
        StoreItemType type;
        int index;
        const char* icon;
        const char* name;
        const char* info;
        const char* price;
    } rows[] = {
        {STORE_ITEM_PROP, 0, "prop_power.png", "prop1_name", "prop1_info", "30"},
        {STORE_ITEM_EQUIPMENT, 0, "item_car_0.png", "car0_name", "car0_info", "0"},
        {STORE_ITEM_PROP, 1, "prop_time.png", "prop2_name", "prop2_info", "15"},
        {STORE_ITEM_EQUIPMENT, 1, "item_car_1.png", "car1_name", "car1_info", "500"},
        {STORE_ITEM_PROP, 2, "prop_luck.png", "prop3_name", "prop3_info", "25"},
        {STORE_ITEM_EQUIPMENT, 2, "item_car_2.png", "car2_name", "car2_info", "1000"},
        {STORE_ITEM_PROP, 3, "prop_dimon.png", "prop4_name", "prop4_info", "40"},
        {STORE_ITEM_EQUIPMENT, 3, "item_car_3.png", "car3_name", "car3_info", "3000"},
        {STORE_ITEM_PROP, 4, "prop_bomb.png", "prop5_name", "prop5_info", "10"},
        {STORE_ITEM_EQUIPMENT, 4, "item_car_4.png", "car4_name", "car4_info", "10000"},
        {STORE_ITEM_EQUIPMENT, 5, "item_car_5.png", "car5_name", "car5_info", "10000"},
    };
    ZkTextManager* texts = ZkTextManager::getInstance();
    for (const auto& row : rows) {
        ItemInfoPanel* panel = openPanel(engine, row.type, row.index);
        ASSERT_NE(panel, nullptr) << row.icon;
        EXPECT_TRUE(showsFrame(tile(row.type, row.index)->getIconSprite(), row.icon));
        EXPECT_TRUE(showsFrame(panel->getIconSprite(), row.icon));
        EXPECT_EQ(panel->getNameLabel()->getString(), texts->getStringByName(row.name));
        EXPECT_EQ(panel->getDescLabel()->getString(), texts->getStringByName(row.info));
        EXPECT_EQ(panel->getPriceLabel()->getString(), row.price);
        const bool prop = row.type == STORE_ITEM_PROP;
        EXPECT_EQ(panel->getCountLabel()->isVisible(), prop) << row.icon;
        if (prop) {
            EXPECT_EQ(panel->getCountLabel()->getString(), "4");
        }
        // For the machine in use the action button is hidden, so its caption is not checked.
        const bool inUse = row.type == STORE_ITEM_EQUIPMENT && row.index == 0;
        EXPECT_EQ(panel->getActionItem()->isVisible(), !inUse) << row.icon;
        if (!inUse) {
            EXPECT_EQ(panel->getActionLabel()->getString(),
                      texts->getStringByName("iteminfopanel_buy"));
        }
        engine.tapOn(panel->getBackItem());
        engine.step(PANEL_SECONDS);
        // The next tile can only be tapped once this panel has gone, so a leftover ends the test
        // here.
        ASSERT_EQ(openDialog(), nullptr) << row.icon;
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(StoreTest, NothingBeneathAnOpenPanelTakesATap) {
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_PROP, 0);
    ASSERT_NE(panel, nullptr);
    engine::MenuItemSprite* back = nullptr;
    for (engine::Node* child : storeLayer()->getTabMenu()->getChildren()) {
        // Picks the first MenuItemSprite in the menu. The back item has no tag to look it up by
        // here, and the type sets it apart from the tab toggles.
        back = back != nullptr ? back : dynamic_cast<engine::MenuItemSprite*>(child);
    }
    ASSERT_NE(back, nullptr);
    engine.audio().clear();
    // The machine tab, another tile (outside the panel's picture) and the store's back item.
    engine.tapOn(tab(StoreLayer::TAB_EQUIPMENT_TAG));
    // The tile is checked between touch down and touch up, because a pressed state would be gone
    // again after the release.
    engine.touchDown(0, 985.0f, 352.0f);
    EXPECT_FALSE(tile(STORE_ITEM_PROP, 4)->isPressed());
    engine.touchUp(0, 985.0f, 352.0f);
    engine.tapOn(back);
    // Leaving the store takes effect with the next frame. Without this step, the store would still
    // be found even if the back item had reacted.
    engine.stepFrames(1);
    EXPECT_NE(storeLayer(), nullptr);
    EXPECT_EQ(storeLayer()->getCurrentTab(), STORE_ITEM_PROP);
    EXPECT_EQ(openDialog(), panel);
    EXPECT_EQ(panel->getItemIndex(), 0);
    // Silence is the stronger proof: a tab, tile or back item that took the tap would have played
    // a sound.
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{});
}

TEST_F(StoreTest, ADoubleTapOnBackClosesThePanelOnce) {
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_PROP, 1);
    ASSERT_NE(panel, nullptr);
    engine.tapOn(panel->getBackItem());
    // The second tap comes in the middle of the close. At the final check 0.6 seconds have passed
    // since the first tap and only 0.3 since the second, so a restarted close would still be
    // running.
    engine.step(0.3f);
    engine.tapOn(panel->getBackItem());
    engine.step(0.3f);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_NE(storeLayer(), nullptr);
}

TEST_F(StoreTest, APanelClosingAfterTheBackKeyActsOnNoFurtherTap) {
    const struct {
        const char* name;
        int machine;
        bool owned;
    } cases[] = {{"buy", 1, false}, {"equip", 1, true}, {"buy without the gold", 2, false}};
    for (const auto& c : cases) {
        data()->money = 1200u;
        // Ownership is written directly, so machine 1 can be offered for sale in one round and for
        // equipping in the next without a purchase.
        data()->carOwned[1] = ZkEncryptData(c.owned ? 1u : 0u);
        data()->dataChanged();
        ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_EQUIPMENT, c.machine);
        ASSERT_NE(panel, nullptr) << c.name;
        engine.pressBack();
        engine.step(0.1f);
        // The back key has already started the close, and the button is still there to be tapped
        // while it runs.
        engine.tapOn(panel->getActionItem());
        engine.step(0.4f);
        EXPECT_EQ(panel->getParent(), nullptr) << c.name;
        EXPECT_EQ(wallet(), "1200") << c.name;
        // Equipping would change the state from owned to equipped, and buying from not owned to
        // owned, so one comparison covers both.
        EXPECT_EQ(data()->getEquiptStateByIndex(c.machine),
                  c.owned ? EQUIP_STATE_OWNED : EQUIP_STATE_NOT_OWNED)
            << c.name;
        EXPECT_EQ(openDialog(), nullptr) << c.name;
        EXPECT_EQ(firstChildOf<BuySuccess>(testsupport::runningScene()), nullptr) << c.name;
    }
}

TEST_F(StoreTest, TheBackKeyClosesThePanelThenLeavesTheStoreOnce) {
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_PROP, 2);
    ASSERT_NE(panel, nullptr);
    engine.pressBack();
    engine.step(PANEL_SECONDS);
    EXPECT_EQ(panel->getParent(), nullptr);
    ASSERT_NE(storeLayer(), nullptr);
    // Two scenes are on the stack, the fixture's scene and the store above it. The panel is a
    // child of the store's scene and adds none.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);

    // Two back keys in one frame pop the store alone, not the screen below as well.
    engine.audio().clear();
    engine.pressBack();
    engine.pressBack();
    // Both keys arrive before this frame carries out the scene change, so the store is still
    // running for the second one. It has to remember that it is leaving, or a second pop would
    // empty the stack of two.
    engine.stepFrames(1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(testsupport::runningScene(), scene);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{BUTTON});
    // Leaving the store also lets go of the shared panel, although it was closed earlier and not
    // on stage any more.
    EXPECT_EQ(ItemInfoPanel::getExistingInstance(), nullptr);
}

TEST_F(StoreTest, TwoTapsOnTheBackItemInOneFrameLeaveTheStoreOnce) {
    engine::MenuItemSprite* back = nullptr;
    for (engine::Node* child : storeLayer()->getTabMenu()->getChildren()) {
        back = back != nullptr ? back : dynamic_cast<engine::MenuItemSprite*>(child);
    }
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(back->getPositionY(), 640.0f - 48.0f);
    // The same guard as for the back key, reached through the menu item: both taps land before the
    // frame in which the store goes.
    engine.tapOn(back);
    engine.tapOn(back);
    engine.stepFrames(1);
    EXPECT_EQ(testsupport::runningScene(), scene);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(StoreTest, OnlyAShortTapOnATileOpensItsPanel) {
    using Code = engine::EventTouch::EventCode;
    // Screen positions are taken once and reused by all the gestures. They stay valid only while
    // the view does not scroll, which each round checks through the container's position.
    const engine::Vec2 first = testsupport::onScreen(tile(STORE_ITEM_PROP, 0));
    const engine::Vec2 second = testsupport::onScreen(tile(STORE_ITEM_PROP, 2));
    const struct {
        const char* name;
        std::function<void(testsupport::HeadlessEngine&)> gesture;
        bool opens;
    } gestures[] = {
        {"a tap",
         [&](testsupport::HeadlessEngine& e) {
             e.touchDown(0, first.x, first.y);
             // 6 points each way is a slide of about 8.5, inside the limit of 10.
             e.touchMove(0, first.x + 6.0f, first.y + 6.0f);
             e.touchUp(0, first.x + 6.0f, first.y + 6.0f);
         },
         true},
        {"a tap that slides exactly ten points",
         [&](testsupport::HeadlessEngine& e) {
             e.touchDown(0, first.x, first.y);
             // Exactly 10 points still counts as a tap, so the limit is inclusive.
             e.touchMove(0, first.x + 10.0f, first.y);
             e.touchUp(0, first.x + 10.0f, first.y);
         },
         true},
        {"a drag onto another tile",
         [&](testsupport::HeadlessEngine& e) {
             e.touchDown(0, first.x, first.y);
             // 11 points is just past the limit. The tile has to drop its pressed look during the
             // move, not only at the release, and ending on another tile must not open that one
             // either.
             e.touchMove(0, first.x + 11.0f, first.y);
             EXPECT_TRUE(
                 showsFrame(tile(STORE_ITEM_PROP, 0)->getTileSprite(), "btn_store_item_nor.png"));
             e.touchMove(0, second.x, second.y);
             e.touchUp(0, second.x, second.y);
         },
         false},
        {"a cancelled touch",
         [&](testsupport::HeadlessEngine& e) {
             e.touchDown(0, first.x, first.y);
             e.touchCancel(0);
         },
         false},
        {"two fingers on two tiles",
         [&](testsupport::HeadlessEngine& e) {
             // The touches overlap, with the second finger down before the first is lifted. Only
             // the number of panels is checked, not which tile wins.
             e.touchDown(0, first.x, first.y);
             e.touchDown(1, second.x, second.y);
             e.touchUp(0, first.x, first.y);
             e.touchUp(1, second.x, second.y);
         },
         true},
        {"two fingers at once",
         [&](testsupport::HeadlessEngine& e) {
             // Here both fingers arrive in one event, unlike the four separate events above, and
             // still only one panel may open.
             e.multiTouch(Code::BEGAN, {{0, first}, {1, second}});
             e.multiTouch(Code::ENDED, {{0, first}, {1, second}});
         },
         true},
    };
    for (const auto& g : gestures) {
        engine.audio().clear();
        g.gesture(engine);
        // Checked before the clock moves, so each gesture must leave no tile pressed the moment it
        // ends.
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(tile(STORE_ITEM_PROP, i)->isPressed()) << g.name << " " << i;
            EXPECT_TRUE(
                showsFrame(tile(STORE_ITEM_PROP, i)->getTileSprite(), "btn_store_item_nor.png"))
                << g.name << " " << i;
        }
        engine.step(PANEL_SECONDS);
        // Counts the panels among the scene's children, so that two panels from two fingers would
        // be noticed.
        int panels = 0;
        for (engine::Node* child : testsupport::runningScene()->getChildren()) {
            panels += dynamic_cast<ItemInfoPanel*>(child) != nullptr ? 1 : 0;
        }
        ASSERT_EQ(panels, g.opens ? 1 : 0) << g.name;
        EXPECT_EQ(storeLayer()->getView(STORE_ITEM_PROP)->getContainer()->getPositionX(), 0.0f)
            << g.name;
        if (g.opens) {
            EXPECT_FALSE(engine.audio().effects().empty()) << g.name;
            // The back key is pressed only when a panel is open; with none, it would leave the
            // store and end the remaining gestures.
            engine.pressBack();
            engine.step(PANEL_SECONDS);
        } else {
            EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{}) << g.name;
        }
    }
}

TEST_F(StoreTest, LeavingWithThePanelOpenLetsGoOfItWithTheScene) {
    // Something else takes the store away while the panel is on it: the panel goes with the
    // scene, and the next store builds a panel of its own.
    ASSERT_NE(openPanel(engine, STORE_ITEM_PROP, 0), nullptr);
    // The scene is popped directly, because the back key would only close the panel and never
    // leave the store with it open.
    engine::Director::getInstance()->popScene();
    engine.stepFrames(2);
    EXPECT_EQ(testsupport::runningScene(), scene);
    // Reads the shared instance without creating one, so null means that the panel was really let
    // go with its scene.
    EXPECT_EQ(ItemInfoPanel::getExistingInstance(), nullptr);

    ASSERT_NE(openStore(engine, FROM_LEVEL_MAP), nullptr);
    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), testsupport::runningScene());
    // The first panel showed a prop for sale. For machine 0, which is in use, the action button
    // has to be hidden, so the new panel shows its own item and nothing left from the old one.
    EXPECT_FALSE(panel->getActionItem()->isVisible());
}

} // namespace
