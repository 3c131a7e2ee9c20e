#include "game/hud/PauseLayer.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

#include "engine/platform/AudioObserver.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/app/MenuScene.h"
#include "game/gameplay/GameMainLayer.h"

namespace {

using hudtest::HudFixture;

constexpr float kLiftSeconds = 0.9f;

class PauseLayerTest : public HudFixture {
protected:
    PauseLayer* pausePanel() const { return dynamic_cast<PauseLayer*>(openPanel()); }

    // The pause button in the bottom-right corner, by touch.
    void tapPauseButton() { engine.tap(1136.0f - 20.0f, 20.0f); }

    // A button of the falling column: 0 continue, 1 restart, 2 menu (the music switch, drawn
    // over them, comes last).
    engine::Node* button(int index) const {
        return pausePanel()->getButtonMenu()->getChildren().at(static_cast<std::size_t>(index));
    }

    bool lastMusicCallStops() {
        const auto& calls = engine.audio().calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->request == engine::AudioRequest::STOP_MUSIC) {
                return true;
            }
            if (call->request == engine::AudioRequest::PLAY_MUSIC) {
                return false;
            }
        }
        return false;
    }
};

TEST_F(PauseLayerTest, ThePauseButtonOpensThePanelOnlyWhileTheRunIsLive) {
    enterScene();
    tapPauseButton();
    engine.stepFrames(1);
    EXPECT_EQ(openPanel(), nullptr) << "the start panel still holds the run";
    playStartPanel();
    scene->gamePause();
    tapPauseButton();
    EXPECT_EQ(openPanel(), nullptr);
    scene->gameResume();

    engine.audio().clear();
    tapPauseButton();
    PauseLayer* panel = pausePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), PauseLayer::PANEL_Z_ORDER);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_TRUE(scene->getMainLayer()->isPaused());
    EXPECT_TRUE(panel->getIsReady());
    engine.step(0.6f);
    EXPECT_FLOAT_EQ(panel->getButtonMenu()->getPosition().y, 0.0f);
    screenshot("Pause.png");
}

TEST_F(PauseLayerTest, TheMusicSwitchTurnsTheGameMusicOffAndOn) {
    enterRunningScene();
    tapPauseButton();
    engine.step(0.6f);
    engine::MenuItemToggle* music = pausePanel()->getMusicSwitch();
    EXPECT_EQ(music->getSelectedIndex(), 0u);
    tapOn(music);
    EXPECT_EQ(music->getSelectedIndex(), 1u);
    EXPECT_FALSE(data()->musicOn);
    EXPECT_TRUE(lastMusicCallStops());
    tapOn(music);
    EXPECT_TRUE(data()->musicOn);
    EXPECT_EQ(engine.audio().lastMusic(), "sounds/game_background.mp3");
    EXPECT_FALSE(lastMusicCallStops());
    EXPECT_NE(pausePanel(), nullptr) << "the panel stays open";

    // A panel opened with the music off shows the switch's second state.
    data()->musicOn = false;
    PauseLayer* quiet = PauseLayer::create(nullptr);
    EXPECT_EQ(quiet->getMusicSwitch()->getSelectedIndex(), 1u);
}

TEST_F(PauseLayerTest, ContinueLiftsTheButtonsThenResumesWhereTheRunWas) {
    enterRunningScene();
    engine.step(5.0f);
    tapPauseButton();
    const float left = top()->getRemainingSeconds();
    engine.step(3.0f);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
    tapOn(button(0));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_CONTINUE);
    tapOn(button(1));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_CONTINUE) << "one choice only";
    engine.step(0.7f);
    EXPECT_NE(pausePanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    engine.step(0.2f);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(scene->getMainLayer()->isPaused());
    EXPECT_NEAR(top()->getRemainingSeconds(), left, 0.1f);
}

TEST_F(PauseLayerTest, TheBackKeyOpensThePanelAndThenMeansContinue) {
    enterScene();
    engine.pressBack();
    EXPECT_EQ(openPanel(), nullptr) << "not before the run has started";
    playStartPanel();
    engine.pressBack();
    ASSERT_NE(pausePanel(), nullptr);
    engine.pressBack();
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_CONTINUE);
    EXPECT_FALSE(pausePanel()->getIsReady());
    engine.step(kLiftSeconds);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, RestartAndMenuActAfterTheLift) {
    enterRunningScene();
    engine.step(10.0f);
    data()->runMoney[0] = ZkEncryptData(200u);
    tapPauseButton();
    tapOn(button(1));
    engine.step(kLiftSeconds);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    EXPECT_FALSE(scene->checkIsGameStart());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), 58.0f);
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);

    tapPauseButton();
    tapOn(button(2));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_MENU);
    engine.step(kLiftSeconds);
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(running()), nullptr);
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
}

TEST_F(PauseLayerTest, QuittingThePanelContinuesEvenBeforeItAcceptsAChoice) {
    hudtest::RecordingHost host;
    loadLevelSheets();
    engine::Scene* stage = engine::Scene::create();
    engine.runScene(stage);
    PauseLayer* panel = PauseLayer::create(&host);
    ASSERT_NE(panel, nullptr);
    stage->addChild(panel);
    EXPECT_FALSE(panel->getIsReady());
    panel->onQuit();
    engine.step(kLiftSeconds);
    EXPECT_EQ(host.resumes, 1);
    EXPECT_EQ(host.pauses, 0);
}

} // namespace
