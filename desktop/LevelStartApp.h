// LevelStartApp: the game's application object for a start straight into one level run
// (the --level flag): it launches as the game does, then chooses the map and level in the
// game state and switches to the level run scene before the first frame, as the level grid
// would. Progress is left as it is, so a locked level can be tried without opening it.
#pragma once

#include "CommandLine.h"

#include "game/app/GameApplication.h"

namespace desktop {

class LevelStartApp : public GameApplication {
public:
    explicit LevelStartApp(const LevelChoice& choice) : choice(choice) {}

    bool applicationDidFinishLaunching() override;

private:
    LevelChoice choice;
};

} // namespace desktop
