// LevelRunApplication: the game opened straight on a level run, for --level. It launches as
// the game does but opens the level run scene on the chosen level instead of the splash or
// the menus, and around every save on going to the background it has the level shortcut put
// the player's own values back and lend the run's again afterwards.
#pragma once

#include "LevelShortcut.h"

#include "game/app/GameApplication.h"

namespace desktop {

class LevelRunApplication : public GameApplication {
public:
    explicit LevelRunApplication(const LevelChoice& choice);

    void applicationDidEnterBackground() override;

protected:
    engine::Scene* createFirstScene() override;

private:
    LevelShortcut shortcut;
};

} // namespace desktop
