/*
 * Tests the pause panel, opened in a running game or built by itself: when it may open, its music
 * switch, what its choices lead to, and its captions in six languages. In the game, the pause
 * button or the back key opens the panel and stops the run. A choice is stored as the exit action,
 * the buttons lift away, and the action is carried out after that. The tests therefore look at the
 * exit action right after the tap and at the game state after stepping past the lift.
 */
#include "game/hud/PauseLayer.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

#include <map>
#include <string>

#include "engine/platform/AudioObserver.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/app/MenuScene.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/ui/ZkTextManager.h"

namespace {

using hudtest::HudFixture;

// Long enough from a choice until the panel is gone and its action has been carried out. The
// continue test splits it into 0.7 and 0.2 to look in between.
constexpr float kLiftSeconds = 0.9f;

class PauseLayerTest : public HudFixture {
protected:
    // Null when no panel is open, and also when the open one is of another type, since the cast
    // then fails.
    PauseLayer* pausePanel() const { return dynamic_cast<PauseLayer*>(openPanel()); }

    // The pause button in the bottom-right corner, by touch.
    void tapPauseButton() { engine.tap(1136.0f - 20.0f, 20.0f); }

    // A button of the falling column: 0 continue, 1 restart, 2 menu (the music switch, drawn
    // over them, comes last).
    engine::Node* button(int index) const {
        // Looks the panel up anew at the time of the call, so a pause panel must be open.
        return pausePanel()->getButtonMenu()->getChildren().at(static_cast<std::size_t>(index));
    }

    // Walks the audio log from the newest entry back; the first stop or play of music decides.
    // With play, stop, effect in the log, the effect is skipped and the stop gives true. With
    // neither request in the log the result is false.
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
    // Pauses the run without a panel, so the paused state by itself is what holds the button back.
    scene->gamePause();
    tapPauseButton();
    EXPECT_EQ(openPanel(), nullptr);
    scene->gameResume();

    // Drops earlier sounds, so the button's click is the one effect left to compare.
    engine.audio().clear();
    tapPauseButton();
    PauseLayer* panel = pausePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_TRUE(scene->getMainLayer()->isPaused());
    // Choices are accepted at once here, while a panel added to a bare stage, as in the quitting
    // test below, is not ready yet.
    EXPECT_TRUE(panel->getIsReady());
    // By this time the column of buttons has fallen to its place.
    engine.step(0.6f);
    EXPECT_FLOAT_EQ(panel->getButtonMenu()->getPosition().y, 0.0f);
    engine.screenshotNamed("Pause.png");
}

TEST_F(PauseLayerTest, TheMusicSwitchTurnsTheGameMusicOffAndOn) {
    enterRunningScene();
    tapPauseButton();
    engine.step(0.6f);
    engine::MenuItemToggle* music = pausePanel()->getMusicSwitch();
    // The caption is a child of the state's picture, so it is reached through the selected item's
    // normal image.
    const auto shows = [music] {
        auto* state = dynamic_cast<engine::MenuItemSprite*>(music->getSelectedItem());
        return testsupport::firstChildOf<engine::Label>(state->getNormalImage())->getString();
    };
    ZkTextManager* texts = ZkTextManager::getInstance();
    EXPECT_EQ(music->getSelectedIndex(), 0u);
    EXPECT_EQ(shows(), texts->getStringByName("pause_musicon"));
    engine.tapOn(music);
    EXPECT_EQ(music->getSelectedIndex(), 1u);
    EXPECT_EQ(shows(), texts->getStringByName("pause_musicoff"));
    EXPECT_FALSE(data()->musicOn);
    EXPECT_TRUE(lastMusicCallStops());
    engine.tapOn(music);
    EXPECT_TRUE(data()->musicOn);
    // The switch inside the game brings back the game's own track, where the toggle on the menu
    // starts the menu's.
    EXPECT_EQ(engine.audio().lastMusic(), "sounds/game_background.mp3");
    EXPECT_FALSE(lastMusicCallStops());
    EXPECT_NE(pausePanel(), nullptr) << "the panel stays open";

    // A panel opened with the music off shows the switch's second state.
    data()->musicOn = false;
    // No host and no stage are needed to read the switch, whose first state is taken from the
    // music flag when the panel is created.
    PauseLayer* quiet = PauseLayer::create(nullptr);
    EXPECT_EQ(quiet->getMusicSwitch()->getSelectedIndex(), 1u);
}

TEST_F(PauseLayerTest, ContinueLiftsTheButtonsThenResumesWhereTheRunWas) {
    enterRunningScene();
    engine.step(5.0f);
    tapPauseButton();
    // Read after the pause, so the three seconds of waiting that follow must leave it unchanged.
    const float left = top()->getRemainingSeconds();
    engine.step(3.0f);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
    engine.tapOn(button(0));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_CONTINUE);
    // The first tap settles the choice: restart, tapped while the buttons lift, does not replace
    // continue.
    engine.tapOn(button(1));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_CONTINUE) << "one choice only";
    // At 0.7 seconds the lift is still running and the game stays paused; 0.2 more completes the
    // 0.9.
    engine.step(0.7f);
    EXPECT_NE(pausePanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    engine.step(0.2f);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(scene->getMainLayer()->isPaused());
    // The tolerance leaves room for time the clock runs between the resume and the end of the
    // step.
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
    // Choosing takes the ready flag down, while the panel itself stays until the lift is over.
    EXPECT_FALSE(pausePanel()->getIsReady());
    engine.step(kLiftSeconds);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, RestartAndMenuActAfterTheLift) {
    enterRunningScene();
    engine.step(10.0f);
    // A value other than zero, so that the zero below shows the restart has cleared it.
    data()->runMoney[0] = ZkEncryptData(200u);
    tapPauseButton();
    engine.tapOn(button(1));
    engine.step(kLiftSeconds);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    // After a restart the run waits for the start panel again, so the game counts as paused until
    // playStartPanel.
    EXPECT_FALSE(scene->checkIsGameStart());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), 58.0f);
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);

    tapPauseButton();
    engine.tapOn(button(2));
    EXPECT_EQ(pausePanel()->getExitAction(), PauseLayer::EXIT_MENU);
    engine.step(kLiftSeconds);
    // The change to the menu scene shows on the frame after the lift.
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(testsupport::runningScene()), nullptr);
    // The game scene is gone after the change, not kept underneath the menu.
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
}

TEST_F(PauseLayerTest, QuittingThePanelContinuesEvenBeforeItAcceptsAChoice) {
    // Stands where the game scene would and counts the panel's calls, so no run is needed.
    hudtest::RecordingHost host;
    // No game scene is entered here, so the sheets are loaded by hand before the panel is created.
    loadLevelSheets();
    engine::Scene* stage = engine::Scene::create();
    engine.runScene(stage);
    PauseLayer* panel = PauseLayer::create(&host);
    ASSERT_NE(panel, nullptr);
    stage->addChild(panel);
    EXPECT_FALSE(panel->getIsReady());
    panel->onQuit();
    engine.step(kLiftSeconds);
    // Quitting ends in one resume, as continue does, and the panel has not asked for a pause by
    // itself.
    EXPECT_EQ(host.resumes, 1);
    EXPECT_EQ(host.pauses, 0);
}

TEST_F(PauseLayerTest, EveryButtonShowsItsTextOnTheFramesFaceInItsPlaceInEveryLanguage) {
    // The destructor also runs when an ASSERT leaves the test early, so the override does not
    // reach later tests. The text manager is released as well, because the instance would keep the
    // texts of the last language.
    struct LanguageReset {
        ~LanguageReset() {
            engine::DeviceLanguage::clearOverride();
            ZkTextManager::releaseInstance();
        }
    } reset;
    struct Place {
        const char* textName;
        float height;
    };
    // On the 640 high stage the rows are at about 483.3, 379.2, 275 and 170.8, some 104.2 apart.
    // The two music texts share a row because they are two states of one switch.
    const Place places[] = {{"pause_musicon", 0.7552083f},
                            {"pause_musicoff", 0.7552083f},
                            {"pause_resume", 0.5924479f},
                            {"pause_restart", 0.4296875f},
                            {"pause_backmain", 0.2669271f}};
    // The frame is 294 wide; its flat face, clear of the rims and their sparkles, takes 0.7 of it.
    constexpr float kFace = 0.7f * 294.0f;
    for (const char* language : {"en", "fr", "ru", "ko", "zh", "ja"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(language));
        // Released after the override is set, so that the next getInstance builds the texts for
        // this language.
        ZkTextManager::releaseInstance();
        std::map<std::string, float> expected;
        for (const Place& place : places) {
            expected[ZkTextManager::getInstance()->getStringByName(place.textName)] = place.height;
        }
        PauseLayer* panel = PauseLayer::create(nullptr);
        ASSERT_NE(panel, nullptr);
        std::map<std::string, float> shown;
        // Both frames of a button carry its caption; `placed` is what the menu holds.
        const auto checkButton = [&](engine::MenuItem* item, const engine::Node* placed) {
            auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
            // In a lambda a failed ASSERT returns from the lambda alone; the loop over the
            // children goes on.
            ASSERT_NE(button, nullptr);
            for (engine::Node* frame : {button->getNormalImage(), button->getSelectedImage()}) {
                ASSERT_NE(frame, nullptr);
                auto* caption = testsupport::firstChildOf<engine::Label>(frame);
                ASSERT_NE(caption, nullptr);
                // Both frames write under their text, normally the same key. If the pressed frame
                // had a text of its own, it would add a key and the size check below would fail.
                shown[caption->getString()] = placed->getPosition().y / 640.0f;
                // The scale counts too, so a long caption may be shrunk to fit: the limit is 0.7 *
                // 294 = 205.8.
                EXPECT_LE(caption->getContentSize().width * caption->getScale(), kFace + 0.01f)
                    << caption->getString();
            }
            EXPECT_FLOAT_EQ(placed->getPosition().x, 568.0f);
            EXPECT_FLOAT_EQ(placed->getScale(), 0.85f);
        };
        for (engine::Node* child : panel->getButtonMenu()->getChildren()) {
            if (auto* toggle = dynamic_cast<engine::MenuItemToggle*>(child)) {
                for (engine::MenuItem* state : toggle->getSubItems()) {
                    // The states sit inside the switch, so place and scale are taken from the
                    // switch itself.
                    checkButton(state, toggle);
                }
            } else {
                checkButton(dynamic_cast<engine::MenuItem*>(child), child);
            }
        }
        ASSERT_EQ(shown.size(), expected.size());
        for (const auto& [text, height] : expected) {
            // A missing text would be inserted by the index operator with height 0 and fail this
            // check.
            EXPECT_NEAR(shown[text], height, 1e-5f) << text;
        }
    }
}

} // namespace
