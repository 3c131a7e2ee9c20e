// GameTopLayer: the strip of boxes along the top edge of a level run: the money earned, the
// level target, the remaining time as a shrinking bar and the map's four gems. It owns the
// level clock and ends the run through its host when the bar runs empty; extra time from the
// clock prop is added to what is left of the clock, counted without the bar's clamping. It
// also owns the unlock-by-gems rule: once four gems of a map are collected and the next map is
// still locked, it opens that map, celebrates, pauses the run and shows the unlock panel. The
// contest mode shows the two purses and the bar only. It listens to the game state while on
// stage; its host is the run it belongs to and is not owned.
#pragma once

#include <array>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "game/data/ZkDataChangeListener.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
class Node;
} // namespace engine

class GameRunHost;

class GameTopLayer : public engine::Layer, public ZkDataChangeListener {
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int UNLOCK_Z_ORDER = 128;
    static constexpr int BURST_Z_ORDER = 1;
    static constexpr int TIMER_ACTION_TAG = 65400;
    static constexpr const char* BIJOU_SOUND = "sounds/bijio.wav";
    static constexpr std::array<int, 4> LEVEL_SECONDS = {58, 54, 52, 50};
    static constexpr std::array<std::array<int, SLOT_COUNT>, 4> MAP_BIJOUS = {{
        {151, 154, 155, 157},
        {152, 153, 156, 158},
        {151, 152, 156, 157},
        {153, 154, 155, 158},
    }};

    static GameTopLayer* create(GameRunHost* host);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Runs the clock from full: the map's level time, then timeUpCallback.
    void startProgress();
    void timeUpCallback();
    // Adds the pending extraTime to what is left of the clock and clears it.
    void resetProgressTimer();
    // The slot (0-3) of a gem kind on the current map, or -1.
    static int getBijouRank(int kind);
    void resetBijou();
    void datachangeHandler() override;
    // Full bar, clock stopped, labels and gems redrawn.
    void resetLayer();

    void pause() override;
    void resume() override;

    // What is left of the clock, in seconds, beyond the bar's 100 % when extra time was added.
    float getRemainingSeconds() const;

    engine::Label* getMoneyLabel() const { return moneyLabel; }
    engine::Label* getMoneyLabel2() const { return moneyLabel2; }
    engine::Label* getTargetLabel() const { return targetLabel; }
    engine::ProgressTimer* getTimeBar() const { return timeBar; }
    engine::Sprite* getBijouBox() const { return bijouBox; }
    // A gem slot's place in the gem box, as a fraction of its size.
    static engine::Vec2 slotPosition(int slot);

private:
    explicit GameTopLayer(GameRunHost* host) : host(host) {}

    engine::Node* createValueBox(const char* icon, engine::Label*& label);
    void refreshLabels();
    void runClock(float seconds, float fromPercentage);
    void celebrateUnlock(int map);

    engine::Label* moneyLabel = nullptr;
    engine::Label* moneyLabel2 = nullptr;
    engine::Label* targetLabel = nullptr;
    engine::ProgressTimer* timeBar = nullptr;
    engine::Sprite* bijouBox = nullptr;
    GameRunHost* host = nullptr;
    // The running clock's length; the bar's own percentage is clamped to 100.
    float clockSeconds = 0.0f;
};
