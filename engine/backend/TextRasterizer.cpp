/*
 * Breaks a text into lines and draws them into a new surface, with SDL_ttf measuring and rendering
 * the glyphs. The render function opens a fill font and, for outlined text, a second one with the
 * outline set, lets breakLines split the text, sizes the picture from the measured lines and
 * composites outline and fill line by line. Measuring uses the fill font alone, with the outline's
 * width added on both sides. Opened fonts stay in a shared store until the program exits, so a
 * style used again does not open its file again.
 */
#include "engine/backend/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/backend/ImageIO.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/cache/MissingResources.h"

namespace engine {

namespace {

// Characters from this code point on (CJK, kana, hangul, full-width forms) may break anywhere.
constexpr char32_t FIRST_BREAK_ANYWHERE = 0x2E80;
constexpr unsigned MAX_CHANNEL = 255;

using FontKey = std::tuple<std::string, int, int, int>;

// Owns the open fonts. A file that failed once is barred by its path alone, for every size, index
// and outline, while faces already opened from it are still found in the first map.
struct FontStore {
    std::map<FontKey, TTF_Font*> open;
    std::set<std::string> unusable;
};

FontStore* fontStore = nullptr;

void closeFonts() {
    for (auto& entry : fontStore->open) {
        TTF_CloseFont(entry.second);
    }
    delete fontStore;
    // Reset so that fonts() cannot hand out the deleted store.
    fontStore = nullptr;
}

FontStore& fonts() {
    if (fontStore == nullptr) {
        fontStore = new FontStore;
        // Exit handlers run in reverse order of registration. openFont gets here only after
        // initFonts, so the fonts are closed before any handler registered there runs.
        std::atexit(closeFonts);
    }
    return *fontStore;
}

// The returned font belongs to the store and must not be closed by the caller; nullptr when the
// face, the size or the file is unusable.
TTF_Font* openFont(const FontFace& face, int size, int outline) {
    if (!face.found() || size <= 0 || !SdlLibraries::initFonts()) {
        return nullptr;
    }
    FontStore& store = fonts();
    // The outline is a setting of the TTF_Font itself, so fill and outline need a font each and
    // the outline is part of the key.
    const FontKey key{face.path, face.index, size, outline};
    auto it = store.open.find(key);
    if (it != store.open.end()) {
        return it->second;
    }
    if (store.unusable.count(face.path) != 0) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
    if (font == nullptr) {
        // Remembered so that the file is reported once and not tried again for every text.
        store.unusable.insert(face.path);
        MissingResources::report(ResourceKind::FONT, face.path);
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    store.open.emplace(key, font);
    return font;
}

// Empty text and a failed measurement both give 0, which the wrapping code takes as fitting.
int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0;
    int h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// Only the space character is trimmed, here and in trimRight; a tab stays. Text of nothing but
// spaces becomes empty.
std::string trimLeft(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Pieces after which a line may break: a word with its trailing spaces, or one CJK character.
std::vector<std::string> breakablePieces(const std::string& paragraph) {
    // Joined together, the pieces give the paragraph back. "ab  cd", one CJK character and "e"
    // become "ab  ", "cd", that character and "e".
    std::vector<std::string> pieces;
    std::string current;
    bool currentEndsInSpace = false;
    for (size_t i = 0; i < paragraph.size();) {
        const size_t start = i;
        const char32_t cp = Utf8::next(paragraph, i);
        const std::string ch = paragraph.substr(start, i - start);
        if (cp == U' ') {
            current += ch;
            currentEndsInSpace = true;
        } else if (cp >= FIRST_BREAK_ANYWHERE) {
            if (!current.empty()) {
                pieces.push_back(current);
            }
            pieces.push_back(ch);
            current.clear();
            currentEndsInSpace = false;
        } else {
            // The first character after a run of spaces starts a new piece, which leaves the
            // spaces at the end of the word before them.
            if (currentEndsInSpace) {
                pieces.push_back(current);
                current.clear();
                currentEndsInSpace = false;
            }
            current += ch;
        }
    }
    if (!current.empty()) {
        pieces.push_back(current);
    }
    return pieces;
}

// Appends the lines of a piece too wide for any line, broken between characters.
void breakLongPiece(TTF_Font* font, const std::string& piece, int limit, std::string& line,
                    std::vector<std::string>& lines) {
    // The line may already hold text when this starts, and the unfinished rest is left in it for
    // the caller to go on with.
    for (size_t i = 0; i < piece.size();) {
        const size_t start = i;
        Utf8::next(piece, i);
        const std::string ch = piece.substr(start, i - start);
        // An empty line takes the next character whatever its width, so a character wider than the
        // limit gets a line of its own and the loop always moves on.
        if (!line.empty() && widthOf(font, trimRight(line + ch)) > limit) {
            lines.push_back(trimRight(line));
            line = trimLeft(ch);
        } else {
            line += ch;
        }
    }
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, int limit,
                   std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& piece : breakablePieces(paragraph)) {
        const std::string candidate = line + piece;
        // Greedy: a line takes pieces as long as they fit. Trailing spaces are not measured, so
        // with a limit of 100 a text 96 wide followed by a space of 8 still fits.
        if (widthOf(font, trimRight(candidate)) <= limit) {
            line = candidate;
        } else if (line.empty() || widthOf(font, trimRight(piece)) > limit) {
            breakLongPiece(font, piece, limit, line, lines);
        } else {
            lines.push_back(trimRight(line));
            line = trimLeft(piece);
        }
    }
    // Runs for an empty paragraph too, which is how blank lines survive wrapping.
    lines.push_back(trimRight(line));
}

// Both limits count: 2048 x 512 and 1024 x 1024 pass, 2048 x 513 does not. The sides are tested
// first, so the product is at most 2048 * 2048 and cannot overflow a long.
bool fitsSurfaceLimit(int width, int height) {
    return width <= TextRasterizer::MAX_SIDE && height <= TextRasterizer::MAX_SIDE &&
           static_cast<long>(width) * height <= TextRasterizer::MAX_PIXELS;
}

// Source-over compositing of straight-alpha pixels, so glyph edges keep their colour. Both
// surfaces are 32-bit ARGB (ImageIO's format).
void composite(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    constexpr int ALPHA_SHIFT = 24;
    constexpr int RED_SHIFT = 16;
    constexpr int GREEN_SHIFT = 8;
    constexpr Uint32 CHANNEL = 0xFF;
    // Clips to the target, so an offset may be negative or the text too big. With dx -10, a source
    // 50 wide and a target 30 wide, x runs from 0 to 29 and reads source columns 10 to 39.
    const int x0 = std::max(0, dx);
    const int y0 = std::max(0, dy);
    const int x1 = std::min(dst->w, dx + src->w);
    const int y1 = std::min(dst->h, dy + src->h);
    for (int y = y0; y < y1; ++y) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        (y - dy) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 sp = s[x - dx];
            const Uint32 sa = sp >> ALPHA_SHIFT;
            // Besides saving work, this keeps outA above 0 for the division in mix.
            if (sa == 0) {
                continue;
            }
            const Uint32 dp = d[x];
            // What the source lets through of the pixel below. With source alpha 128 over an
            // opaque pixel, below is 127 and outA 255; red 200 over red 100 gives (200 * 128 + 100
            // * 127) / 255 = 150. Over an empty pixel below is 0 and the source colour comes out
            // unchanged.
            const Uint32 below = (dp >> ALPHA_SHIFT) * (MAX_CHANNEL - sa) / MAX_CHANNEL;
            const Uint32 outA = sa + below;
            auto mix = [&](int shift) {
                const Uint32 sc = (sp >> shift) & CHANNEL;
                const Uint32 dc = (dp >> shift) & CHANNEL;
                return ((sc * sa + dc * below) / outA) << shift;
            };
            d[x] = (outA << ALPHA_SHIFT) | mix(RED_SHIFT) | mix(GREEN_SHIFT) | mix(0);
        }
    }
}

void drawLine(SDL_Surface* target, TTF_Font* font, const std::string& text, TextColor color, int x,
              int y) {
    if (text.empty()) {
        return;
    }
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
    SDL_Surface* glyphs = ImageIO::convert(rendered);
    if (glyphs != nullptr) {
        composite(glyphs, target, x, y);
    }
    SDL_FreeSurface(glyphs);
    SDL_FreeSurface(rendered);
}

} // namespace

bool TextRasterizer::canOpen(const TextStyle& style) {
    // Really opens the font, which then stays in the store for the drawing that follows.
    return openFont(style.face, style.pointSize, 0) != nullptr;
}

std::vector<std::string> TextRasterizer::breakLines(const std::string& text,
                                                    const TextStyle& style) {
    std::vector<std::string> lines;
    TTF_Font* font = openFont(style.face, style.pointSize, 0);
    // The outline sticks out on both sides: a wrap width of 300 with an outline of 2 leaves 296
    // for the glyphs.
    const int limit = style.wrapWidth - 2 * style.outlineWidth;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // For the last paragraph end is npos, and substr stops at the end of the text. A final
        // "\n" therefore gives one more, empty line.
        const std::string paragraph = text.substr(start, end - start);
        if (font != nullptr && style.wrapWidth > 0) {
            // At least 1, for a wrap width no wider than its two outlines.
            wrapParagraph(font, paragraph, std::max(limit, 1), lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The caller owns the returned surface.
SDL_Surface* TextRasterizer::render(const std::string& text, const TextStyle& style) {
    TTF_Font* fill = openFont(style.face, style.pointSize, 0);
    TTF_Font* outline = style.outlineWidth > 0
                            ? openFont(style.face, style.pointSize, style.outlineWidth)
                            : nullptr;
    if (text.empty() || fill == nullptr) {
        return nullptr;
    }
    // If the outlined font cannot be opened, the text is drawn without an outline and needs no
    // border.
    const int border = outline != nullptr ? style.outlineWidth : 0;
    const std::vector<std::string> lines = breakLines(text, style);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(widthOf(fill, line) + 2 * border);
        widest = std::max(widest, widths.back());
    }
    const int lineSkip = TTF_FontLineSkip(fill);
    // Three lines with a skip of 20 and a border of 2 need 3 * 20 + 4 = 64 pixels.
    const int textHeight = static_cast<int>(lines.size()) * lineSkip + 2 * border;
    const int width = style.boxWidth > 0 ? style.boxWidth : widest;
    const int height = style.boxHeight > 0 ? style.boxHeight : textHeight;
    // Checked before the surface is made, so a runaway text costs no memory for its picture.
    if (!fitsSurfaceLimit(width, height)) {
        log("text of %zu bytes not drawn: it would be %d x %d pixels, more than %d on a side or "
            "%ld in all",
            text.size(), width, height, TextRasterizer::MAX_SIDE, TextRasterizer::MAX_PIXELS);
        return nullptr;
    }
    SDL_Surface* surface = ImageIO::create(width, height);
    if (surface == nullptr) {
        return nullptr;
    }
    int y = 0;
    if (style.vAlign == TextVAlignment::CENTER) {
        // Negative when the text is higher than a fixed box: 64 in a box of 40 starts at -12, and
        // composite cuts off what lies outside.
        y = (height - textHeight) / 2;
    } else if (style.vAlign == TextVAlignment::BOTTOM) {
        y = height - textHeight;
    }
    for (size_t i = 0; i < lines.size(); ++i, y += lineSkip) {
        int x = 0;
        if (style.hAlign == TextHAlignment::CENTER) {
            x = (width - widths[i]) / 2;
        } else if (style.hAlign == TextHAlignment::RIGHT) {
            x = width - widths[i];
        }
        if (outline != nullptr) {
            drawLine(surface, outline, lines[i], style.outlineColor, x, y);
        }
        // Drawn after the outline, to lie on top of it. The outlined glyphs reach out by the
        // border on each side, so the fill moves in by as much to sit in their middle.
        drawLine(surface, fill, lines[i], style.color, x + border, y + border);
    }
    return surface;
}

} // namespace engine
