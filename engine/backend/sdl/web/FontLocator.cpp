// The browser's FontLocator: a page has no installed fonts to ask for, so the site brings the
// system font (the sans-serif face a desktop's fontconfig picks) beside the resource pack, and
// a text that face cannot draw (Chinese, Japanese) falls back to the pack's own font.
#include "engine/backend/FontLocator.h"

#include <SDL_ttf.h>
#include <map>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr const char* SYSTEM_FONT = "fonts/system_sans.ttf";
constexpr const char* PACK_FONT = "fonts/font_fzcyt.ttf";
// Glyph coverage does not depend on the size the face is opened at.
constexpr int PROBE_POINT_SIZE = 12;

TTF_Font* probeFont(const FontFace& face) {
    static std::map<std::pair<std::string, int>, TTF_Font*> opened;
    const auto key = std::make_pair(face.path, face.index);
    auto it = opened.find(key);
    if (it == opened.end()) {
        TTF_Font* font = SdlLibraries::initFonts()
                             ? TTF_OpenFontIndex(face.path.c_str(), PROBE_POINT_SIZE, face.index)
                             : nullptr;
        it = opened.emplace(key, font).first;
    }
    return it->second;
}

} // namespace

FontFace FontLocator::find(const std::string&, const std::string&) {
    return {FileUtils::getInstance()->fullPathForFilename(SYSTEM_FONT), 0};
}

FontFace FontLocator::findCovering(const FontFace& base, const std::string&,
                                   const std::string& text) {
    if (covers(base, text)) {
        return base;
    }
    const FontFace fallback{FileUtils::getInstance()->fullPathForFilename(PACK_FONT), 0};
    return covers(fallback, text) ? fallback : base;
}

bool FontLocator::covers(const FontFace& face, const std::string& text) {
    TTF_Font* font = face.found() ? probeFont(face) : nullptr;
    if (font == nullptr) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = Utf8::next(text, i);
        if (cp != U' ' && cp != U'\n' && cp != U'\t' && TTF_GlyphIsProvided32(font, cp) == 0) {
            return false;
        }
    }
    return true;
}

void FontLocator::startEarly() {}

} // namespace engine
