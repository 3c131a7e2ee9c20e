// PanelExit: how an in-run panel leaves: it takes itself off the scene, then gives the run the
// order its choice stands for (restart, resume, store, menu). The removal may free the panel,
// so the order and the host are taken before it and nothing of the panel is used after it.
#pragma once

#include "engine/scene/Node.h"
#include "game/hud/GameRunHost.h"

// A run operation such as &GameRunHost::restartGame, or nullptr for none.
using RunOrder = void (GameRunHost::*)();

inline void leaveForRun(engine::Node* panel, GameRunHost* host, RunOrder order) {
    panel->removeFromParentAndCleanup(true);
    if (host != nullptr && order != nullptr) {
        (host->*order)();
    }
}
