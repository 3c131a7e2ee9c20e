// GameRunHost: what the heads-up layers and the panels of a level run ask of the run they
// belong to: its state, pausing and resuming it, ending it, restarting it, moving on (store,
// menu) and the bomb prop. The game scene is the host of its layers and panels; tests give
// them a small stand-in. The host is not owned by the layers.
#pragma once

#include <cstdint>

enum GameRunState : std::uint8_t {
    GAME_RUNNING = 0,
    // Paused, or the run is over.
    GAME_PAUSED = 1,
};

class GameRunHost {
public:
    // GAME_RUNNING (0) or GAME_PAUSED (1).
    virtual int getGameState() const = 0;
    // The run's clock has been started.
    virtual bool checkIsGameStart() const = 0;
    virtual void gamePause() = 0;
    virtual void gameResume() = 0;
    // For a panel over the run that holds its clock while it shows (the map unlock panel, the
    // tour): the run stays paused until the last such panel has let go.
    virtual void holdClock() { gamePause(); }
    virtual void releaseClock() { gameResume(); }
    virtual void gameOver() = 0;
    virtual void restartGame() = 0;
    virtual void showStoreScene() = 0;
    virtual void backToMenuScene() = 0;
    // Blows up what a hook holds; whether a station had something to blow up.
    virtual bool propBombHandler() = 0;

protected:
    ~GameRunHost() = default;
};
