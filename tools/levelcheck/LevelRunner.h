// LevelRunner: plays one level headlessly through the real level run. It sets the game state
// to the chosen map, level, machine and mode (props none, tutorial off), builds the game
// scene singleton and runs it, and steps it at a fixed 1/60 s with the LevelBot at the
// controls until the game ends the run (its clock runs out, or the field is empty) in the
// results panel. It then reads the purses and leaves the scene, so that the next level starts
// from a scene of its own.
#pragma once

#include "tools/levelcheck/LevelBot.h"

class HeadlessHost;

struct LevelSetup {
    int map = 0;
    int level = 0;
    int machine = 0;
    int mode = 0;
    unsigned int seed = 1;
};

struct LevelResult {
    LevelSetup setup;
    int target = 0;
    // What every item on the field pays when pulled in (lucky bags at their mean).
    int fieldValue = 0;
    // The run's purses; the second one is only paid in the contest mode.
    int money = 0;
    int secondMoney = 0;
    bool reached = false;
    // The run ended on an empty field rather than on time.
    bool cleared = false;
    // The game ended the run and showed its results panel.
    bool endedInResults = false;
    float seconds = 0.0f;
    LevelBot::Stats stats;
};

class LevelRunner {
public:
    explicit LevelRunner(HeadlessHost& host);

    LevelResult play(const LevelSetup& setup);

private:
    void prepareGameState(const LevelSetup& setup);
    void leaveScene();

    HeadlessHost& host;
    LevelBot bot;
};
