// LevelBot: a scripted player for the level run. Once a frame it reads the running game
// scene (the stations, their hooks and the items on the field) and, while the run is live,
// fires a station's hook when it points at the item worth most per second of pulling: the
// expected pay divided by the frames until the load is in (the wait for the swing to reach the
// angle, the way out and the way back at the load's speed, within the rope's reach). It acts
// only through touches injected as a player's finger would land, one finger per station, in
// design points inside the station's touch area. It never uses a machine's ability or a prop.
// Once nothing of value is left within reach it can go on to clear the field (gems and
// explosives), so that the run ends on an empty field.
//
// The bot keeps a counted reference to every hook it follows, so that a hook freed by a level
// rebuild is never mistaken for a new one at the same address; it lets go of hooks that are
// no longer in any station.
#pragma once

#include <vector>

#include "tools/levelcheck/ShotPlanner.h"

namespace engine {
class InputInjector;
}

class GameScene;
class Hook;
class ItemCatch;
class Player;

class LevelBot {
public:
    // No limit on the run's remaining time.
    static constexpr int NO_TIME_LIMIT = -1;
    // One full swing, there and back: every angle the hook will offer.
    static constexpr int LOOK_AHEAD_FRAMES = 180;

    struct Stats {
        int shots = 0;
        // Shots whose outcome (the item caught, or nothing) was the one predicted.
        int predicted = 0;
        int mispredicted = 0;
    };

    LevelBot(engine::InputInjector& input, float frameSeconds);
    ~LevelBot();
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    // Call once after every frame, from the moment the scene runs (the hooks swing before the
    // run is live, and the bot follows them). `framesLeft` is the run's remaining time in
    // frames, or NO_TIME_LIMIT.
    void play(GameScene* scene, int framesLeft);

    // Whether to catch worthless items and set off explosives once nothing of value is left.
    void setClearField(bool clear) { clearField = clear; }
    const Stats& stats() const { return runStats; }
    // Forgets every hook followed and the counts.
    void reset();

private:
    struct HookTrack {
        Hook* hook = nullptr;
        float lastAngle = 0.0f;
        bool forward = true;
        int lastState = 0;
        bool seen = false;
        // What the shot in flight was expected to bring back.
        bool aiming = false;
        ItemCatch* aim = nullptr;
    };

    void followHooks(const GameScene* scene);
    HookTrack& track(Hook* hook);
    void judgeShot(HookTrack& entry);
    // Fires the station's next hook if now is the best moment; returns whether it fired.
    bool considerStation(Player* station, int finger, int framesLeft);
    void touchStation(const Player* station, int finger);

    engine::InputInjector& input;
    float frameSeconds;
    bool clearField = false;
    ShotPlanner planner;
    std::vector<HookTrack> tracks;
    Stats runStats;
};
