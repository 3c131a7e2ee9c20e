// ZkLabelUtils: the one place labels are made, so every text of the game is drawn alike: in
// the game's font file when the text manager says so, otherwise in the system font, with a
// text colour and an optional outline. Holds no state.
#pragma once

#include <string>

#include "engine/base/Color4B.h"
#include "engine/base/Size.h"

namespace engine {
class Label;
class Node;
} // namespace engine

class ZkLabelUtils {
public:
    static constexpr const char* FONT_FILE = "fonts/font_fzcyt.ttf";

    // Sized to its text, aligned left and top.
    static engine::Label* createLabelWithFontSizeAndColor(const std::string& text, float fontSize,
                                                          const engine::Color4B& textColor);
    // The same, outlined when the width is at least 1.
    static engine::Label* createLabelWithSizeColorAndOutline(const std::string& text,
                                                             float fontSize,
                                                             const engine::Color4B& textColor,
                                                             int outlineWidth,
                                                             const engine::Color4B& outlineColor);

    // A caption (or a button made of one) wider than room is scaled down to it, so long
    // translations stay on their picture.
    static void shrinkToWidth(engine::Node* caption, float room);
    // Makes the label a centred text box of the given size: wrapped at its width by the
    // language's rules and drawn smaller when it would not fit.
    static void fitInBox(engine::Label* label, const engine::Size& box);
};
