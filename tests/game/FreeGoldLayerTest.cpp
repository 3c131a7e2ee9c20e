/*
 * Checks the button that offers gold for watching an advertisement: its look and pulse, when it is
 * visible, what a press leads to and where it sits. Visibility follows the shared advertisement
 * state, which tells each layer on stage about changes, so the tests set flags there and read the
 * layer's menu. A press opens a confirm dialog, and only its OK makes the Java call that asks for
 * the advertisement, which the fixture counts. Captions come from language tables that a test
 * writes before it makes the layer.
 */
#include "game/platform/FreeGoldLayer.h"
#include "support/Nodes.h"

#include "PlatformTestFixture.h"
#include "support/ShowsFrame.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/store/LackGoldPanel.h"

#include <gtest/gtest.h>

namespace {

using platformtest::PlatformTestFixture;
using testsupport::showsFrame;

class FreeGoldLayerTest : public PlatformTestFixture {
protected:
    // Adding the layer to the fixture's scene puts it on stage, which is what makes it listen for
    // changes of the advertisement state.
    FreeGoldLayer* addLayer() {
        FreeGoldLayer* layer = FreeGoldLayer::create();
        scene->addChild(layer);
        return layer;
    }
    // Has to run before the press, so that the calls read by rewardAdRequests() are being counted.
    void countRewardAdRequests() { java.count("showRewardAd"); }
    int rewardAdRequests() const { return java.calls("showRewardAd"); }
};

TEST_F(FreeGoldLayerTest, TheButtonCarriesItsCaptionAndPulses) {
    hidePackTables();
    // The table is written and the language chosen before the layer is made, so the caption is
    // built from this text.
    writeTable(ENGLISH_TABLE, {{"btn_ad_reward", "Free gold"}});
    useLanguage("en");
    FreeGoldLayer* layer = addLayer();
    engine::Menu* menu = layer->getFreeGoldMenu();
    ASSERT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(0.0f, 0.0f));
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* button = dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(showsFrame(button->getNormalImage(), "btn_free_gold_nor.png"));
    EXPECT_TRUE(showsFrame(button->getSelectedImage(), "btn_free_gold_dow.png"));
    EXPECT_EQ(button->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);

    engine::Label* caption = nullptr;
    // Keeps the first label among the button's children and passes over anything else.
    for (engine::Node* child : button->getChildren()) {
        caption = caption ? caption : dynamic_cast<engine::Label*>(child);
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Free gold");
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 32.0f);
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(246, 190, 74, 255));
    EXPECT_EQ(caption->getOutlineSize(), 2);
    EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(48, 7, 4, 255));
    EXPECT_FLOAT_EQ(caption->getPositionX(), 0.55f * button->getContentSize().width);
    EXPECT_FLOAT_EQ(caption->getPositionY(), 0.0f);

    // Down to 0.7 over 0.6 s, back to 0.9 over the next 0.6 s, and again.
    const struct {
        // Seconds since the layer was made. At 0.3 s the button is halfway between 0.9 and 0.7, so
        // 0.8; 1.8 s is 0.6 s into the second round, so 0.7 again.
        float seconds;
        float scale;
    } pulse[] = {{0.3f, 0.8f}, {0.6f, 0.7f}, {1.2f, 0.9f}, {1.8f, 0.7f}};
    float now = 0.0f;
    for (const auto& moment : pulse) {
        // The table's times are absolute, so each step covers only the time since the previous
        // moment.
        engine.step(moment.seconds - now);
        now = moment.seconds;
        EXPECT_NEAR(button->getScale(), moment.scale, 0.01f) << moment.seconds << " s";
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(FreeGoldLayerTest, TheButtonShowsExactlyWhileARewardedAdvertisementIsReady) {
    // Two layers at once show that a change reaches each listener and not just the first or the
    // latest.
    FreeGoldLayer* first = addLayer();
    FreeGoldLayer* second = addLayer();
    EXPECT_FALSE(first->getFreeGoldMenu()->isVisible());
    AdData::getInstance()->setRewardAdReady(true);
    EXPECT_TRUE(first->getFreeGoldMenu()->isVisible());
    EXPECT_TRUE(second->getFreeGoldMenu()->isVisible());
    // Switched on before the rewarded flag goes off, so an interstitial is ready at the moment the
    // buttons must hide.
    AdData::getInstance()->setInterstitialAdReady(true);
    AdData::getInstance()->setRewardAdReady(false);
    EXPECT_FALSE(first->getFreeGoldMenu()->isVisible());
    EXPECT_FALSE(second->getFreeGoldMenu()->isVisible());
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(FreeGoldLayerTest, ALayerMadeWhileAnAdvertisementIsReadyShowsItsButtonAtOnce) {
    // Set before the layer exists and not changed afterwards, so the layer can't wait for a later
    // change to learn of it.
    AdData::getInstance()->setRewardAdReady(true);
    EXPECT_TRUE(addLayer()->getFreeGoldMenu()->isVisible());
}

TEST_F(FreeGoldLayerTest, OtherEventCodesChangeNothing) {
    FreeGoldLayer* layer = addLayer();
    AdData::getInstance()->setRewardAdReady(true);
    // Hidden by hand while an advertisement is ready, so a handler that ignored the code would
    // show the button again and be noticed.
    layer->getFreeGoldMenu()->setVisible(false);
    layer->dataChangedHandle(AdData::AD_DATA_CHANGED + 1);
    EXPECT_FALSE(layer->getFreeGoldMenu()->isVisible());
}

TEST_F(FreeGoldLayerTest, TheLayerListensOnlyWhileOnStage) {
    FreeGoldLayer* layer = addLayer();
    // The extra reference keeps the layer alive after it leaves its parent, so that its
    // registration can still be asked about; the release at the end matches it.
    layer->retain();
    EXPECT_TRUE(AdData::getInstance()->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(AdData::getInstance()->isRegistered(layer));
    layer->release();
}

TEST_F(FreeGoldLayerTest, PressingOpensTheConfirmDialogWhoseOkAsksForTheAdvertisement) {
    hidePackTables();
    writeTable(ENGLISH_TABLE, {{"str_watch_ad_tips", "Watch for gold?"}});
    useLanguage("en");
    countRewardAdRequests();
    FreeGoldLayer* layer = addLayer();
    // With music off the press is silent but opens the dialog all the same.
    for (bool musicOn : {true, false}) {
        GameData::getInstance()->musicOn = musicOn;
        // Drops the sounds of the pass before, so the list compared below holds only what this
        // press played.
        engine.audio().clear();
        layer->freeGoldCallback(nullptr);
        EXPECT_EQ(engine.audio().effects(), musicOn ? std::vector<std::string>{"sounds/button.wav"}
                                                    : std::vector<std::string>{});
        auto* dialog = dynamic_cast<LackGoldPanel*>(scene->getChildByTag(testsupport::DIALOG_TAG));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 127);
        EXPECT_EQ(dialog->getMessageLabel()->getString(), "Watch for gold?");
        // Opening the dialog must not ask for the advertisement yet; that waits for OK.
        EXPECT_EQ(rewardAdRequests(), 0);
        engine.step(0.6f);
        dialog->okCallback(nullptr);
        EXPECT_EQ(rewardAdRequests(), 1);
        // The dialog is looked for only after some time has passed, since it need not vanish in
        // the same moment as the press.
        engine.step(0.6f);
        EXPECT_EQ(scene->getChildByTag(testsupport::DIALOG_TAG), nullptr);
        // The second pass expects 0 and then 1 again, so the count has to start afresh.
        java.clearCalls();
    }
}

TEST_F(FreeGoldLayerTest, ACaptionTooWideForTheCornerShrinksToStayInTheWindow) {
    // "Бесплатно" has nine characters, just like "Free gold", but must shrink, so the drawn width
    // decides and not the length of the text.
    const struct {
        const char* text;
        bool shrinks;
    } cases[] = {
        {"Free gold", false},
        {"Бесплатно", true},
        {"Free gold for watching a short advertisement", true},
    };
    hidePackTables();
    for (const auto& c : cases) {
        writeTable(ENGLISH_TABLE, {{"btn_ad_reward", c.text}});
        useLanguage("en");
        FreeGoldLayer* layer = addLayer();
        // Moved to its real corner before measuring, because the room to the right of the caption
        // depends on that place.
        layer->setBtnPosition(FreeGoldLayer::buttonSpot());
        // The button starts at its largest pulse.
        engine::Node* button = layer->getFreeGoldMenu()->getChildren().at(0);
        engine::Label* caption = nullptr;
        for (engine::Node* child : button->getChildren()) {
            caption = caption ? caption : dynamic_cast<engine::Label*>(child);
        }
        ASSERT_NE(caption, nullptr) << c.text;
        const engine::Size size = caption->getContentSize();
        const float left = caption->convertToWorldSpace(engine::Vec2::ZERO).x;
        // The content size ignores scaling, but converting both ends to world space brings in the
        // scales of caption and button, which gives the edges as they appear in the window.
        const float right = caption->convertToWorldSpace(engine::Vec2(size.width, 0.0f)).x;
        EXPECT_GE(left, 0.0f) << c.text;
        EXPECT_LE(right, 1136.0f) << c.text;
        EXPECT_EQ(caption->getScale() < 1.0f, c.shrinks) << c.text;
        // Shrinking must not shift the caption: it keeps its place at 0.55 of the button's width.
        EXPECT_FLOAT_EQ(caption->getPositionX(), 0.55f * button->getContentSize().width);
        layer->removeFromParent();
    }
}

TEST_F(FreeGoldLayerTest, TheMenuAndTheStorePlaceTheButtonNearTheTopRightCorner) {
    const struct {
        const char* name;
        engine::Scene* scene;
    } cases[] = {{"menu", MenuScene::create()}, {"store", StoreScene::create()}};
    for (const auto& c : cases) {
        FreeGoldLayer* found = nullptr;
        for (engine::Node* child : c.scene->getChildren()) {
            found = found ? found : dynamic_cast<FreeGoldLayer*>(child);
        }
        ASSERT_NE(found, nullptr) << c.name;
        // In a window of 1136 by 640 this is the point 1056.48, 595.2.
        EXPECT_FLOAT_EQ(found->getFreeGoldMenu()->getPosition().x, 0.93f * 1136.0f) << c.name;
        EXPECT_FLOAT_EQ(found->getFreeGoldMenu()->getPosition().y, 0.93f * 640.0f) << c.name;
        // The layer must be the last child of its scene, so a node added after it in either scene
        // would fail here.
        EXPECT_EQ(c.scene->getChildren().back(), found) << c.name;
    }
}

} // namespace
