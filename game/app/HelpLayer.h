// HelpLayer: the help dialog of the main menu: one block of text explaining the game, a back
// button that closes the dialog, and an item that has the in-run tutorial shown again at the
// next level run (the flag is saved with the rest of the state at the next save). The back
// button works once: taps during the closing zoom do nothing.
#pragma once

#include "engine/base/Macros.h"
#include "game/app/ZkExitableLayer.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine

class HelpLayer : public ZkExitableLayer {
public:
    static constexpr const char* PANEL_FRAME = "info_panel.png";
    // The keys and controller buttons that play the game, shown along the panel's top.
    static constexpr const char* KEYS_TEXT = "help_keys";

    CREATE_FUNC(HelpLayer)

    bool init() override;
    // However the dialog is closed (its button or the back key), its button is spent.
    void onQuit() override;

    void btnBackCallback(engine::Ref* sender);
    void btnResetTeach(engine::Ref* sender);

    engine::Sprite* getPanel() const { return panel; }
    engine::Menu* getPanelMenu() const { return panelMenu; }
    bool isBackEnabled() const { return backEnabled; }

protected:
    HelpLayer() = default;

private:
    engine::Sprite* panel = nullptr;
    engine::Menu* panelMenu = nullptr;
    bool backEnabled = true;
};
