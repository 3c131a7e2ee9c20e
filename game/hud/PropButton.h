// PropButton: one prop of the bottom bar: the prop's picture, the number owned on a badge and,
// while the prop's effect lasts, a radial bar over it. A touch that ends on an enabled, idle
// button of a live run spends one prop and starts its effect: more pulling strength, five more
// seconds, luck with bags, more money per catch, or blowing up what a hook holds (spent only
// when a hook held something). Timed effects are undone when the bar has run down; pausing the
// button holds the bar and its touches. It listens to the game state while on stage; its host
// (not owned) is the run it belongs to.
#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "game/data/ZkDataChangeListener.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class ProgressTimer;
class Sprite;
class Touch;
} // namespace engine

class GameRunHost;

class PropButton : public engine::Node, public ZkDataChangeListener {
public:
    enum PropKind { PROP_POWER = 0, PROP_CLOCK = 1, PROP_LUCK = 2, PROP_JEWEL = 3, PROP_BOMB = 4 };

    struct PropInfo {
        const char* normalFrame;
        const char* disabledFrame;
        int activeSeconds;
        int tag;
        // Centre: x as a share of the window width less half the button, y as a share of the
        // window height.
        float x;
        float y;
    };
    static constexpr int PROP_COUNT = 5;
    static const std::array<PropInfo, PROP_COUNT> PROPS;
    static constexpr unsigned int CLOCK_SECONDS = 5;
    static constexpr float RATE_STEP = 1.0f;
    static constexpr int TOUCH_PRIORITY = 1;

    static PropButton* create(GameRunHost* host);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setPropIndex(int index);
    void updatePropState();
    void normalHandler();
    void disableHanler();
    void activeHandler();
    void progressCallback();
    void reset();
    void pause() override;
    void resume() override;
    const engine::Size& getContentSize() const override;
    void datachangeHandler() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    int getPropIndex() const { return propIndex; }
    bool getIsActive() const { return isActive; }
    bool getIsDisabled() const { return isDisabled; }
    bool getIsPaused() const { return isPaused; }
    engine::Sprite* getButtonSprite() const { return buttonSprite; }
    engine::ProgressTimer* getActiveBar() const { return activeBar; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Sprite* getCountBadge() const { return countBadge; }

private:
    explicit PropButton(GameRunHost* host) : host(host) {}

    bool isRunLive() const;
    bool touchInside(engine::Touch* touch) const;
    void startEffect();
    void undoEffect();

    bool isActive = false;
    int propIndex = 0;
    engine::Sprite* buttonSprite = nullptr;
    engine::ProgressTimer* activeBar = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Rect touchRect;
    int activeSeconds = 0;
    bool isDisabled = false;
    bool isPaused = false;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* countBadge = nullptr;
    GameRunHost* host = nullptr;
};
