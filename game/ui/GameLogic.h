// GameLogic: factories of the game's two kinds of text button: the standard framed button
// with a localised caption, and the text-only button. The caller sets the callback. Holds no
// state.
#pragma once

#include <string>

#include "engine/base/Color4B.h"

namespace engine {
class MenuItemLabel;
class MenuItemSprite;
} // namespace engine

class GameLogic {
public:
    static constexpr const char* NORMAL_FRAME = "btn_nor.png";
    static constexpr const char* PRESSED_FRAME = "btn_dow.png";
    static constexpr float CAPTION_FONT_SIZE = 36.0f;
    static constexpr int CAPTION_OUTLINE_WIDTH = 2;
    // Where the caption's centre sits, as a fraction of the normal frame's size.
    static constexpr float CAPTION_X = 0.5f;
    static constexpr float CAPTION_Y = 0.54f;

    // The framed button showing the text of `textName` from the text table.
    static engine::MenuItemSprite* createNormalBtn(const std::string& textName);
    static engine::MenuItemLabel* createLabelBtn(const std::string& text, float fontSize,
                                                 const engine::Color4B& textColor, int outlineWidth,
                                                 const engine::Color4B& outlineColor);
};
