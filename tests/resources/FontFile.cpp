/*
 * Opens one font file at the point sizes callers ask for and answers glyph and width questions
 * from the cached handles. Both kinds of question go through at(), which opens a size on first
 * request. The destructor closes the handles before it shuts the library down.
 */
#include "resources/FontFile.h"

#include "resources/PackFiles.h"

namespace {
// Glyph coverage does not depend on the size; any size opens the faces.
constexpr int kProbeSize = 24;
} // namespace

FontFile::FontFile() : started(TTF_Init() == 0) {}

FontFile::~FontFile() {
    for (auto& [size, font] : fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (started) {
        TTF_Quit();
    }
}

std::filesystem::path FontFile::path() {
    return packfiles::packDir() / "fonts" / "font_fzcyt.ttf";
}

TTF_Font* FontFile::at(int pointSize) {
    if (!started) {
        return nullptr;
    }
    // A failed open stays in the map as null, so that size is not tried again.
    auto [it, fresh] = fonts.try_emplace(pointSize, nullptr);
    if (fresh) {
        it->second = TTF_OpenFont(path().c_str(), pointSize);
    }
    return it->second;
}

bool FontFile::hasGlyph(char32_t code) {
    TTF_Font* font = at(kProbeSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

int FontFile::widthOf(const std::string& line, int pointSize) {
    TTF_Font* font = at(pointSize);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) {
        return -1;
    }
    return w;
}
