// MenuBottomLayer: the main menu's bottom bar, which rises into view from below: the music
// toggle, the help button, and the rate, more-games and about buttons when the Java side
// allows each. Shown buttons sit side by side at a fixed spacing, hidden ones leave no gap.
// Its clicks are the bar's own softer sound; the music toggle clicks before it switches, so
// switching the music off still clicks and switching it on is silent.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemToggle;
class Ref;
} // namespace engine

class MenuBottomLayer : public engine::Layer {
public:
    static constexpr const char* REFERENCE_FRAME = "btn_help_nor.png";

    CREATE_FUNC(MenuBottomLayer)

    bool init() override;

    virtual void helpCallback(engine::Ref* sender);
    virtual void musicCallback(engine::Ref* sender);
    virtual void commentCallback(engine::Ref* sender);
    virtual void moreGameCallback(engine::Ref* sender);
    virtual void onAbout(engine::Ref* sender);

    engine::Menu* getBarMenu() const { return barMenu; }
    engine::MenuItemToggle* getMusicToggle() const { return musicToggle; }

protected:
    MenuBottomLayer() = default;

private:
    // A picture item (the pressed picture may be null) with its caption on its bottom edge.
    engine::MenuItem* createCaptionedItem(const char* normalFrame, const char* pressedFrame,
                                          const char* captionName);

    engine::Menu* barMenu = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
};
