#pragma once
// Test helper around the pack's font "fonts/font_fzcyt.ttf" opened with SDL2_ttf: starts and
// stops the font library, opens the font once per point size, and answers glyph and width
// questions. Owns the open fonts.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

class FontFile {
public:
    FontFile();
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    static std::filesystem::path path();

    // Null when the font cannot be opened at that size.
    TTF_Font* at(int pointSize);
    bool hasGlyph(char32_t code);
    // Width in points of one line of UTF-8 text at the size, or -1 when it cannot be measured.
    int widthOf(const std::string& line, int pointSize);

private:
    bool started;
    std::map<int, TTF_Font*> fonts;
};
