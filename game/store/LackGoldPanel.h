// LackGoldPanel: the dialog that offers a rewarded advertisement for free gold, with a message
// and OK / cancel. The store opens it when the gold does not cover a price, the free-gold
// button as its confirmation. OK asks the platform for the advertisement; the reward arrives
// later through the platform callback. Both buttons close the dialog; the first tap on either
// is the dialog's answer, and taps landing during its 0.5 s close (however it was closed) do
// nothing.
#pragma once

#include "game/app/ZkExitableLayer.h"

namespace engine {
class Label;
class MenuItemSprite;
class Ref;
} // namespace engine

class LackGoldPanel : public ZkExitableLayer {
public:
    // A dialog showing the text named messageName; the caller opens it.
    static LackGoldPanel* create(const char* messageName);

    void okCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);
    // Closing, by a button or the back key, spends both buttons.
    void onQuit() override;

    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::MenuItemSprite* getOkItem() const { return okItem; }
    engine::MenuItemSprite* getCancelItem() const { return cancelItem; }

protected:
    LackGoldPanel() = default;
    bool initWithMessage(const char* messageName);

private:
    engine::Label* messageLabel = nullptr;
    engine::MenuItemSprite* okItem = nullptr;
    engine::MenuItemSprite* cancelItem = nullptr;
    // Cleared when the dialog starts to close: an OK then would ask for an advertisement the
    // player has already answered.
    bool actionArmed = true;
};
