/*
 * Lays out text in a font and draws it, fill over optional outline, into a new 32-bit surface.
 * Layout tries a font size, breaks the text into lines and measures them, and searches smaller
 * sizes when the style allows shrinking. Rendering then opens the fonts at the size chosen, sizes
 * the surface from the box or the measured lines, and blends each line in. Fonts come from one
 * shared store that lives until the program exits, so a font pointer may be used without being
 * closed. The store has no lock.
 */
#include "engine/backend/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/cache/MissingResources.h"
#include "engine/text/LineBreaker.h"

namespace engine {

namespace {

constexpr unsigned MAX_CHANNEL = 255;
// A text that shrinks to fit its box keeps at least this share of its size.
constexpr float SMALLEST_SHRINK = 0.5f;

using FontKey = std::tuple<std::string, int, int, int>;

// Open fonts are kept per path, face index, size and outline, while failures are kept per path
// alone: once a file fails to open, no further size of it is tried or reported.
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
    fontStore = nullptr;
}

// Creates the store on first use and registers its clean-up once, at the same moment.
FontStore& fonts() {
    if (fontStore == nullptr) {
        fontStore = new FontStore;
        std::atexit(closeFonts);
    }
    return *fontStore;
}

TTF_Font* openFont(const FontFace& face, int size, int outline) {
    // These refusals do not mark the path as unusable, so a later call with a valid size can still
    // open it.
    if (!face.found() || size <= 0 || !SdlLibraries::initFonts()) {
        return nullptr;
    }
    FontStore& store = fonts();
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
        store.unusable.insert(face.path);
        MissingResources::report(ResourceKind::FONT, face.path);
        return nullptr;
    }
    // The outline is a setting of the font handle itself. As it is part of the key, it is set once
    // here and a cached font never has to be switched between fill and outline.
    TTF_SetFontOutline(font, outline);
    store.open.emplace(key, font);
    return font;
}

// The text as the font can draw it: a font without no-break spaces of its own draws them as
// plain spaces (the line breaker has already kept the words on either side together).
std::string drawable(TTF_Font* font, const std::string& s) {
    struct Space {
        Uint32 code;
        std::string_view utf8;
    };
    static constexpr Space NO_BREAK_SPACES[] = {{0x00A0, "\xC2\xA0"}, {0x202F, "\xE2\x80\xAF"}};
    std::vector<std::string_view> missing;
    for (const Space& space : NO_BREAK_SPACES) {
        if (s.find(space.utf8) != std::string::npos &&
            TTF_GlyphIsProvided32(font, space.code) == 0) {
            missing.push_back(space.utf8);
        }
    }
    if (missing.empty()) {
        return s;
    }
    std::string out;
    out.reserve(s.size());
    // Other characters are copied byte by byte, which keeps their UTF-8 sequences whole. A missing
    // space is skipped over by its full length: "10", the two bytes of U+00A0 and "km" turn from 6
    // bytes into "10 km", which has 5.
    for (size_t at = 0; at < s.size();) {
        const auto space = std::find_if(missing.begin(), missing.end(), [&](std::string_view m) {
            return std::string_view(s).substr(at, m.size()) == m;
        });
        if (space != missing.end()) {
            out += ' ';
            at += space->size();
        } else {
            out += s[at++];
        }
    }
    return out;
}

// Measures the text after the same replacement of spaces that drawLine makes, so the widths used
// for layout match what is drawn. Empty text and a failed measurement both count as 0.
int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    const std::string s = drawable(font, text);
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// The lines of a text at a font size, and whether they fit: no word wider than the wrap
// width and, in a box of fixed height, no more lines than the box holds.
struct Attempt {
    std::vector<std::string> lines;
    bool fits = true;
};

// Keeps empty lines: "a\n\nb" gives three lines, a trailing line feed adds an empty one, and an
// empty text gives a single empty line.
std::vector<std::string> linesAtLineFeeds(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

Attempt attemptAt(const std::string& text, const TextStyle& style, int size) {
    Attempt attempt;
    TTF_Font* font = openFont(style.face, size, 0);
    if (font == nullptr) {
        // Without a font nothing can be measured; fits stays true, so layout does not go looking
        // for a smaller size.
        attempt.lines = linesAtLineFeeds(text);
        return attempt;
    }
    if (style.wrapWidth > 0) {
        // The outline takes room on both sides: a wrap width of 200 with an outline of 3 leaves
        // 194 for the words. The limit never drops below 1.
        const int limit = std::max(style.wrapWidth - 2 * style.outlineWidth, 1);
        const LineBreaker breaker(text, style.language,
                                  [font](const std::string& s) { return widthOf(font, s); });
        attempt.lines = breaker.lines(limit);
        attempt.fits = breaker.widestPiece() <= limit;
    } else {
        attempt.lines = linesAtLineFeeds(text);
    }
    // Three lines with a skip of 20 and an outline of 2 need 3 * 20 + 2 * 2 = 64 pixels. A box
    // height of 0 or less sets no bound.
    const int height =
        static_cast<int>(attempt.lines.size()) * TTF_FontLineSkip(font) + 2 * style.outlineWidth;
    attempt.fits = attempt.fits && (style.boxHeight <= 0 || height <= style.boxHeight);
    return attempt;
}

// The sides are tested first, so the area is computed only for sides within the limit, and in long
// rather than int.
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
    // Clips the source to the target, so dx and dy may be negative or run past the far edges.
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
            // Besides saving work, this keeps outA at 1 or more, so the division below is never by
            // zero.
            if (sa == 0) {
                continue;
            }
            const Uint32 dp = d[x];
            // What still shows of the target. Source alpha 128 over an opaque pixel gives below =
            // 255 * 127 / 255 = 127 and outA = 255; red 200 over red 100 then becomes (200 * 128 +
            // 100 * 127) / 255 = 150. Over a clear pixel below is 0 and the source colour passes
            // through unchanged.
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
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, drawable(font, text).c_str(),
                                                   {color.r, color.g, color.b, color.a});
    SDL_Surface* glyphs = ImageIO::convert(rendered);
    if (glyphs != nullptr) {
        composite(glyphs, target, x, y);
    }
    SDL_FreeSurface(glyphs);
    SDL_FreeSurface(rendered);
}

} // namespace

bool TextRasterizer::canOpen(const TextStyle& style) {
    return openFont(style.face, style.pointSize, 0) != nullptr;
}

std::vector<std::string> TextRasterizer::breakLines(const std::string& text,
                                                    const TextStyle& style) {
    return layout(text, style).lines;
}

// Tries the style's own size first and searches only if that does not fit. The search relies on a
// smaller size fitting whenever a larger one does.
TextLayout TextRasterizer::layout(const std::string& text, const TextStyle& style) {
    Attempt attempt = attemptAt(text, style, style.pointSize);
    int size = style.pointSize;
    if (style.shrinkToFit && !attempt.fits) {
        // The largest size that fits, or the smallest allowed.
        int low = std::max(1, static_cast<int>(static_cast<float>(size) * SMALLEST_SHRINK));
        int high = size - 1;
        while (low < high) {
            // Rounds up so that the search always advances: with low 30 and high 31, mid is 31,
            // whereas rounding down would give 30 again and never end. From size 40 the range
            // starts as 20 to 39 and the first try is 30.
            const int mid = low + (high - low + 1) / 2;
            if (attemptAt(text, style, mid).fits) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        size = low;
        // Laid out again because the search keeps no lines, and the smallest size may be reached
        // without having been tried. The text may still not fit there.
        attempt = attemptAt(text, style, size);
    }
    return {size, std::move(attempt.lines)};
}

NativeSurface* TextRasterizer::render(const std::string& text, const TextStyle& style) {
    if (text.empty() || openFont(style.face, style.pointSize, 0) == nullptr) {
        return nullptr;
    }
    const TextLayout laidOut = layout(text, style);
    TTF_Font* fill = openFont(style.face, laidOut.pointSize, 0);
    TTF_Font* outline = style.outlineWidth > 0
                            ? openFont(style.face, laidOut.pointSize, style.outlineWidth)
                            : nullptr;
    if (fill == nullptr) {
        return nullptr;
    }
    // If the outlined font could not be opened, the text is drawn without an outline and no room
    // is reserved for one.
    const int border = outline != nullptr ? style.outlineWidth : 0;
    const std::vector<std::string>& lines = laidOut.lines;
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(widthOf(fill, line) + 2 * border);
        widest = std::max(widest, widths.back());
    }
    const int lineSkip = TTF_FontLineSkip(fill);
    const int textHeight = static_cast<int>(lines.size()) * lineSkip + 2 * border;
    // A fixed box replaces the measured size, even when the text is larger than the box.
    const int width = style.boxWidth > 0 ? style.boxWidth : widest;
    const int height = style.boxHeight > 0 ? style.boxHeight : textHeight;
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
        // Negative when the text is taller than the box: 100 pixels of text in a box of 60 start
        // at -20, and composite cuts 20 rows off the top and 20 off the bottom.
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
        // Drawn after the outline so that it lies on top, and moved in by the border to sit in the
        // middle of it.
        drawLine(surface, fill, lines[i], style.color, x + border, y + border);
    }
    return toNative(surface);
}

} // namespace engine
