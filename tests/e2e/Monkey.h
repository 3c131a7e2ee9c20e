// Monkey: plays the whole game at random from a fresh install, headless and seeded. Each turn
// it waits a few frames and then does one thing a person could: taps a button that is on the
// screen, taps or drags anywhere, puts up to ten fingers down together (and lifts fingers that
// were never down), presses the back key or a hook's fire key, or leaves the game for the
// background and comes back; during a level run it sometimes lets the level check's player
// play the run to its end. The desktop companion answers the Java side (advertisements,
// dialogs), except that the exit dialog is only counted, so the game never ends. After every
// frame it checks what must always hold and notes the screen showing and the level played.
#pragma once

#include "host/Companion.h"

#include "support/HeadlessEngine.h"

#include "game/app/GameApplication.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class Monkey {
public:
    struct Report {
        unsigned long frames = 0;
        // Frames spent on each screen ("menu", "game/pause", "store/dialog:ItemInfoPanel", ...).
        std::map<std::string, unsigned long> screens;
        // (map, level) of every level run that started.
        std::set<std::pair<uint32_t, uint32_t>> levels;
        std::map<std::string, unsigned long> actions;
        int exitDialogs = 0;
        int savedStatesChecked = 0;
        // What did not hold, with the frame; empty when all went well.
        std::vector<std::string> problems;
    };

    Monkey(testsupport::HeadlessEngine& engine, unsigned int seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Launches the game (call once) and plays `frames` frames.
    void play(unsigned long frames);
    const Report& report() const { return result; }
    // The report as lines for people.
    std::string describe() const;

private:
    void act();
    void tapButton();
    void drag();
    void multiTouch();
    void visitBackground();
    void stepFrame();
    void check();
    void checkSavedState();
    std::string screenName() const;
    float randomX();
    float randomY();
    int below(int n);

    testsupport::HeadlessEngine& engine;
    GameApplication application;
    host::Companion companion;
    std::mt19937 random;
    double now = 0.0;
    int nextTouchId = 0;
    bool launched = false;
    int missingReported = 0;
    Report result;
};

} // namespace e2e
