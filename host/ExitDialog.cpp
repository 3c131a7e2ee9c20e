/*
 * Lays the question and its two buttons on the panel and routes each answer: yes ends the program,
 * no closes the box. Positions are fractions of the panel's size, so they follow the picture.
 */
#include "host/ExitDialog.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkTextManager.h"

namespace host {

namespace {

// Where the question and the buttons sit, as fractions of the panel.
constexpr struct {
    float textWidth = 0.8f;
    float textX = 0.5f;
    float textY = 0.64f;
    float fontSize = 32.0f;
    float yesX = 0.27f;
    float noX = 0.73f;
    float buttonsY = 0.2f;
    float buttonScale = 0.8f;
} LAYOUT;

} // namespace

bool ExitDialog::init() {
    if (!CompanionDialog::init()) {
        return false;
    }
    engine::Sprite* panel = addPanel(PANEL_FRAME);
    if (panel) {
        addText(panel, ZkTextManager::getInstance()->getStringByName(TEXT_QUESTION),
                LAYOUT.fontSize, panel->getContentSize().width * LAYOUT.textWidth, LAYOUT.textX,
                LAYOUT.textY);
    }
    // Without a panel both button pointers stay null, yet init() succeeds and the keys still
    // answer the dialog. The callbacks run only while the dialog is not closing, as addButton()
    // checks that.
    yesButton = addButton(panel, TEXT_YES, LAYOUT.yesX, LAYOUT.buttonsY, LAYOUT.buttonScale,
                          [this] { yesCallback(); });
    noButton = addButton(panel, TEXT_NO, LAYOUT.noX, LAYOUT.buttonsY, LAYOUT.buttonScale,
                         [this] { noCallback(); });
    return true;
}

void ExitDialog::yesCallback() {
    playClick();
    engine::Director::getInstance()->end();
}

void ExitDialog::noCallback() {
    playClick();
    close();
}

} // namespace host
