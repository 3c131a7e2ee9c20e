// FreeGoldLayer: the pulsing free-gold button of the main menu and the store. It is shown
// only while the Java side reports a rewarded advertisement as ready (the layer listens to
// AdData while it is on stage); pressing it opens the watch-an-advertisement confirm dialog,
// whose OK asks for the advertisement; the outcome pays the reward through
// ZkGameUtils::rewardHandler. It owns its one-button menu.
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "game/platform/MvDataChangeListener.h"

namespace engine {
class Menu;
class Ref;
} // namespace engine

class FreeGoldLayer : public engine::Layer, public MvDataChangeListener {
public:
    // Both screens place the button at this fraction of the window's width and height.
    static constexpr float BUTTON_SPOT = 0.93f;

    CREATE_FUNC(FreeGoldLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Where both screens put the button: BUTTON_SPOT of the window's width and height.
    static engine::Vec2 buttonSpot();
    void setBtnPosition(const engine::Vec2& position);
    void freeGoldCallback(engine::Ref* sender);
    void dataChangedHandle(int eventCode) override;

    engine::Menu* getFreeGoldMenu() const { return freeGoldMenu; }

protected:
    FreeGoldLayer() = default;

private:
    // Shrinks the caption when it would run past a window edge from where the button sits.
    void fitCaption();

    engine::Menu* freeGoldMenu = nullptr;
};
