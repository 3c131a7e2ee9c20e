// ExitDialog: the companion's answer to the Java side's exit view, a confirm box in the game's
// style: the question of "exit_tips" on the dialog panel over "str_yes" and "str_no". Yes ends
// the program, which goes to the background on its way out (that saves the game, as leaving
// does on a phone), as Enter does; no, the back key and Escape close the box and leave the
// screen below as it was.
#pragma once

#include "host/CompanionDialog.h"

namespace host {

class ExitDialog : public CompanionDialog {
public:
    static constexpr const char* PANEL_FRAME = "dialog_bg.png";
    static constexpr const char* TEXT_QUESTION = "exit_tips";
    static constexpr const char* TEXT_YES = "str_yes";
    static constexpr const char* TEXT_NO = "str_no";

    CREATE_FUNC(ExitDialog)

    bool init() override;

    // What the buttons do.
    void yesCallback();
    void noCallback();

    engine::MenuItemSprite* getYesButton() const { return yesButton; }
    engine::MenuItemSprite* getNoButton() const { return noButton; }

protected:
    ExitDialog() = default;
    void confirm() override { yesCallback(); }

private:
    engine::MenuItemSprite* yesButton = nullptr;
    engine::MenuItemSprite* noButton = nullptr;
};

} // namespace host
