// MenuMainLayer: the main menu's background, its two main buttons (start, which leads to mode
// selection, and store, which pushes the store over the menu), the menu music and the back
// key. The buttons slide in from the right with a springy settle. The back key closes an open
// dialog, or else asks the Java side for its exit dialog; its listener follows the layer on
// and off stage, so it is silent while the store is pushed over the menu.
#pragma once

#include "engine/base/Macros.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Menu;
class MenuItemSprite;
class Ref;
} // namespace engine

class MenuMainLayer : public engine::Layer {
public:
    CREATE_FUNC(MenuMainLayer)

    bool init() override;

    virtual void norModeCallback(engine::Ref* sender);
    virtual void storeCallback(engine::Ref* sender);
    void onKeyReleasedHandler(engine::KeyCode code, engine::Event* event);

    engine::Menu* getButtonMenu() const { return buttonMenu; }
    engine::MenuItemSprite* getStartButton() const { return startButton; }
    engine::MenuItemSprite* getStoreButton() const { return storeButton; }

protected:
    MenuMainLayer() = default;

private:
    engine::Menu* buttonMenu = nullptr;
    engine::MenuItemSprite* startButton = nullptr;
    engine::MenuItemSprite* storeButton = nullptr;
};
