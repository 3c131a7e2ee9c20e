// GameBottomLayer: the controls of a level run: the pause button in the bottom-right corner,
// the back key, and (outside the contest) the five prop buttons, found again by their tags.
// The back key closes the results or pause panel that is open on the running scene, or else
// acts as the pause button, which opens the pause panel only while the run is live. Its key
// listener belongs to the layer, so it is held while the run is paused. Its host (not owned)
// is the run it belongs to.
#pragma once

#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
} // namespace engine

class GameRunHost;
class PropButton;

class GameBottomLayer : public engine::Layer {
public:
    static constexpr const char* BUTTON_SOUND = "sounds/button.wav";

    static GameBottomLayer* create(GameRunHost* host);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void pauseBtnCallback();
    void onKeyReleasedHandler(engine::KeyCode key, engine::Event* event);
    void pause() override;
    void resume() override;
    void resetLayer();

    // The prop button of a kind, or nullptr (always in the contest).
    PropButton* getPropButton(int index) const;

private:
    explicit GameBottomLayer(GameRunHost* host) : host(host) {}

    GameRunHost* host = nullptr;
};
