// PanelButton: the text button of the store's panels and dialogs: the "btn_panel" pictures
// with a caption in the standard button colours centred on them.
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {
class Label;
class MenuItemSprite;
} // namespace engine

class PanelButton {
public:
    static constexpr const char* NORMAL_FRAME = "btn_panel_nor.png";
    static constexpr const char* PRESSED_FRAME = "btn_panel_dow.png";

    // A button showing `text`; nullptr when its pictures or caption cannot be made.
    static engine::MenuItemSprite* create(const std::string& text,
                                          const engine::MenuCallback& callback);
    // The button's caption.
    static engine::Label* captionOf(engine::MenuItemSprite* button);
};
