#include "game/platform/FreeGoldLayer.h"

#include "PlatformTestFixture.h"

#include "engine/scene/Menu.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"

#include <gtest/gtest.h>

namespace {

using platformtest::PlatformTestFixture;

class FreeGoldLayerTest : public PlatformTestFixture {
protected:
    FreeGoldLayer* addLayer() {
        FreeGoldLayer* layer = FreeGoldLayer::create();
        scene->addChild(layer);
        return layer;
    }
    void countRewardAdRequests() {
        engine::JavaBridge::registerStaticMethod(PlatformHandler::JAVA_CLASS, "showRewardAd", "()V",
                                                 [this](const engine::ValueVector&) {
                                                     ++rewardAdRequests;
                                                     return engine::Value();
                                                 });
    }
    int rewardAdRequests = 0;
};

TEST_F(FreeGoldLayerTest, TheButtonShowsExactlyWhileARewardedAdvertisementIsReady) {
    FreeGoldLayer* first = addLayer();
    FreeGoldLayer* second = addLayer();
    EXPECT_FALSE(first->getFreeGoldMenu()->isVisible());
    AdData::getInstance()->setRewardAdReady(true);
    EXPECT_TRUE(first->getFreeGoldMenu()->isVisible());
    EXPECT_TRUE(second->getFreeGoldMenu()->isVisible());
    AdData::getInstance()->setInterstitialAdReady(true);
    AdData::getInstance()->setRewardAdReady(false);
    EXPECT_FALSE(first->getFreeGoldMenu()->isVisible());
    EXPECT_FALSE(second->getFreeGoldMenu()->isVisible());
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(FreeGoldLayerTest, ALayerMadeWhileAnAdvertisementIsReadyShowsItsButtonAtOnce) {
    AdData::getInstance()->setRewardAdReady(true);
    EXPECT_TRUE(addLayer()->getFreeGoldMenu()->isVisible());
}

TEST_F(FreeGoldLayerTest, OtherEventCodesChangeNothing) {
    FreeGoldLayer* layer = addLayer();
    AdData::getInstance()->setRewardAdReady(true);
    layer->getFreeGoldMenu()->setVisible(false);
    layer->dataChangedHandle(AdData::AD_DATA_CHANGED + 1);
    EXPECT_FALSE(layer->getFreeGoldMenu()->isVisible());
}

TEST_F(FreeGoldLayerTest, TheLayerListensOnlyWhileOnStage) {
    FreeGoldLayer* layer = addLayer();
    layer->retain();
    EXPECT_TRUE(AdData::getInstance()->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(AdData::getInstance()->isRegistered(layer));
    layer->release();
}

TEST_F(FreeGoldLayerTest, PressingAsksForTheAdvertisementAndClicksOnlyWithMusicOn) {
    countRewardAdRequests();
    FreeGoldLayer* layer = addLayer();
    for (bool musicOn : {true, false}) {
        GameData::getInstance()->musicOn = musicOn;
        engine.audio().clear();
        layer->freeGoldCallback(nullptr);
        EXPECT_EQ(engine.audio().effects(), musicOn ? std::vector<std::string>{"sounds/button.wav"}
                                                    : std::vector<std::string>{});
    }
    EXPECT_EQ(rewardAdRequests, 2);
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
        EXPECT_FLOAT_EQ(found->getFreeGoldMenu()->getPosition().x, 0.93f * 1136.0f) << c.name;
        EXPECT_FLOAT_EQ(found->getFreeGoldMenu()->getPosition().y, 0.93f * 640.0f) << c.name;
        EXPECT_EQ(c.scene->getChildren().back(), found) << c.name;
    }
}

} // namespace
