// PauseLayer: the panel that the pause button or the back key opens over a running level: it
// pauses the run, dims the screen and drops a column of four buttons from the top edge: the
// music switch, continue, restart and back to the main menu. A choice lifts the buttons away
// and then tells the host (not owned); the back key means continue. It takes every touch while
// on stage.
#pragma once

#include "engine/core/KeyCode.h"
#include "engine/scene/LayerColor.h"
#include "game/app/ZkExitableNode.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
} // namespace engine

class GameRunHost;

class PauseLayer : public engine::LayerColor, public ZkExitableNode {
public:
    // What happens once the buttons have left (numbered apart from the results panel's).
    enum ExitAction { EXIT_MENU = 0, EXIT_CONTINUE = 2, EXIT_RESTART = 3 };

    static constexpr int PANEL_Z_ORDER = 10;
    static constexpr float DROP_SECONDS = 0.5f;
    static constexpr float LIFT_SECONDS = 0.8f;

    static PauseLayer* create(GameRunHost* host);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void showPauseLayer();
    void moveIn();
    void moveOut();
    void removeFromScene();
    void musicCallback(engine::Ref* sender);
    void continueCallback(engine::Ref* sender);
    void restartCallback(engine::Ref* sender);
    void backToMenuCallback(engine::Ref* sender);
    void onKeyReleasedHandler(engine::KeyCode key, engine::Event* event);
    void onQuit() override;

    bool getIsReady() const { return isReady; }
    int getExitAction() const { return exitAction; }
    engine::Menu* getButtonMenu() const { return buttonMenu; }
    engine::MenuItemToggle* getMusicSwitch() const { return musicSwitch; }
    engine::MenuItemSprite* getContinueButton() const { return continueButton; }

private:
    explicit PauseLayer(GameRunHost* host) : host(host) {}

    // A choice while the panel accepts one.
    void leaveBy(int action);
    void chooseExit(int action);

    engine::Menu* buttonMenu = nullptr;
    int exitAction = EXIT_MENU;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;
    bool isReady = false;
    engine::MenuItemToggle* musicSwitch = nullptr;
    engine::MenuItemSprite* continueButton = nullptr;
    GameRunHost* host = nullptr;
};
