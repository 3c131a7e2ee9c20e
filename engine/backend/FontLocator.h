#pragma once

#include <string>

// Finds installed fonts through fontconfig, the way the device picks its system font: by family
// name and by the language whose glyphs the font must have. Answers are remembered, so asking
// again costs a map lookup.
namespace engine {

struct FontFace {
    std::string path;
    int index = 0;

    bool found() const { return !path.empty(); }
};

class FontLocator {
public:
    // family "" means the default sans-serif family; language is a tag such as "zh-cn" or "ru"
    // ("" accepts any font). A face with an empty path when nothing is installed.
    static FontFace find(const std::string& family, const std::string& language);

    // base when it has a glyph for every character of the UTF-8 text, otherwise the installed
    // font ranked best for the characters base lacks: the system font falls back per script,
    // so Chinese text still draws on an English device.
    static FontFace findCovering(const FontFace& base, const std::string& language,
                                 const std::string& text);

    // Whether face has a glyph for every character of the UTF-8 text (white space aside).
    static bool covers(const FontFace& face, const std::string& text);

    // Starts reading the font configuration on a thread of its own while the program starts;
    // the first question waits for it to be done. Asking without this works as well.
    static void startEarly();
};

} // namespace engine
