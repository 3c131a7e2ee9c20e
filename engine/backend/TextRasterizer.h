#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/FontLocator.h"
#include "engine/backend/NativeHandles.h"

// Turns a string into a picture (the SDL backend draws the glyphs): breaks it into lines at "\n"
// and, with a wrap width, where the language's line-breaking rules allow (LineBreaker),
// optionally at a smaller size until it fits its box, draws an optional outline under every glyph,
// and aligns the lines in the box. Opened fonts are kept for the life of the process, keyed by
// file, face, size and outline.
namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
};

struct TextStyle {
    FontFace face;
    int pointSize = 0;
    TextColor color;
    int outlineWidth = 0;
    TextColor outlineColor;
    int wrapWidth = 0; // 0: lines break only at "\n"
    int boxWidth = 0;  // 0: as wide as the widest line
    int boxHeight = 0; // 0: as high as the lines
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    std::string language; // the tag whose line-breaking rules apply ("" for none)
    // A text with a word wider than the wrap width, or more lines than a fixed box height
    // holds, is drawn at the largest smaller size that fits (down to half its size).
    bool shrinkToFit = false;
};

struct TextLayout {
    int pointSize = 0; // the size the text is drawn at
    std::vector<std::string> lines;
};

class TextRasterizer {
public:
    // The largest picture a text may have: far beyond any text of the game (about 1070 x 230),
    // far below what a runaway text would cost (tens of megabytes).
    static constexpr int MAX_SIDE = 2048;
    static constexpr long MAX_PIXELS = 2048L * 512L;

    // false when the style's font cannot be opened (logged once per file).
    static bool canOpen(const TextStyle& style);
    static std::vector<std::string> breakLines(const std::string& text, const TextStyle& style);
    static TextLayout layout(const std::string& text, const TextStyle& style);
    // A new picture in memory, or nullptr for an empty text, an unusable font, an empty box,
    // or a picture beyond the limits above (logged).
    static NativeSurface* render(const std::string& text, const TextStyle& style);
};

} // namespace engine
