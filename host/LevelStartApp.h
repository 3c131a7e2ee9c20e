// LevelStartApp: the game's application object for a start straight into one level run (the
// --level flag). It launches as the game does but opens the level run scene on the chosen
// level, in the chosen mode and machine, instead of the splash or the menus; around every save
// on going to the background it has the level shortcut put the player's own values back and
// lend the run's again afterwards, so a locked level can be tried without opening it. The
// pictures the skipped screens would have left loaded for later ones (the common sheet and
// background) are loaded first and kept, as the menus keep them.
#pragma once

#include "host/LevelShortcut.h"

#include "game/app/GameApplication.h"
#include "game/navigation/SceneResources.h"

#include <memory>

namespace host {

class LevelStartApp : public GameApplication {
public:
    explicit LevelStartApp(const LevelChoice& choice, const LevelPlay& play = {});

    void applicationDidEnterBackground() override;

protected:
    engine::Scene* createFirstScene() override;

private:
    LevelShortcut shortcut;
    std::unique_ptr<SceneResources> skippedScreens;
};

} // namespace host
