// CompanionDialog: the base of the dialogs the Java stand-in (Companion) opens over the game (the
// exit question and the about box). They are the game's own exitable dialogs, so they zoom
// in over the veil and take every touch; in addition the back key (Escape, a controller's B)
// cancels them and Enter confirms them (its first button), before any screen's key handler or
// the fire keys see either. A dialog closes once: repeated taps or keys during its zoom-out do
// nothing.
#pragma once

#include "game/app/ZkExitableLayer.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerKeyboard;
class MenuItemSprite;
class Sprite;
} // namespace engine

namespace host {

class CompanionDialog : public ZkExitableLayer {
public:
    // Ahead of every listener of the game, so the back key reaches the dialog first.
    static constexpr int BACK_KEY_PRIORITY = -(1 << 20);

    // Closes the dialog unless it is already closing.
    void close();
    bool isClosing() const { return closing; }

    void onEnter() override;
    void onExit() override;

protected:
    CompanionDialog() = default;

    // What Enter does: the dialog's first button. Closing, by default.
    virtual void confirm() { close(); }

    // The game's button click, heard only with music on.
    static void playClick();

    // The panel picture centred in the window, added to the dialog; nullptr when it is missing.
    engine::Sprite* addPanel(const std::string& frameName);
    // The game's standard button with the text of `textName`, on `panel` at the fraction
    // (x, y) of its size, scaled by `scale`; `onPress` runs unless the dialog is closing.
    engine::MenuItemSprite* addButton(engine::Sprite* panel, const std::string& textName, float x,
                                      float y, float scale, std::function<void()> onPress);
    // The text wrapped at `width`, centred at the fraction (x, y) of the panel.
    void addText(engine::Sprite* panel, const std::string& text, float fontSize, float width,
                 float x, float y);

private:
    engine::EventListenerKeyboard* backKey = nullptr;
    bool closing = false;
};

} // namespace host
