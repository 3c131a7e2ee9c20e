/*
 * Builds and draws text nodes whose content comes either from a font or from an image of equal
 * cells. Font text is laid out and rasterized into one texture by updateContent(), which the
 * setters call when a value that affects the picture changes, so draw() only has to submit a
 * finished quad. Character maps keep no picture: updateContent() just computes their size, and
 * drawCharMap() sends one quad per visible character each time. The font face has to be chosen
 * before the content is updated, because the style is built from it. The label holds its own
 * reference to whichever texture it uses and gives it up on replacement or destruction.
 */
#include "engine/scene/Label.h"

#include <cmath>
#include <new>
#include <utility>

#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Indexes into the vertex array handed to Renderer::drawQuad(); setCorners() fills the array
// through them.
enum Corner { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT };

// The fontconfig language tag whose glyphs the system font must have.
std::string fontLanguage() {
    // The tag serves twice: it steers the font lookup and is passed to the rasterizer as the
    // style's language. Languages without a case of their own end up as "en".
    switch (DeviceLanguage::getCurrentLanguage()) {
    case LanguageType::CHINESE:
        return "zh-cn";
    case LanguageType::JAPANESE:
        return "ja";
    case LanguageType::KOREAN:
        return "ko";
    case LanguageType::RUSSIAN:
        return "ru";
    case LanguageType::FRENCH:
        return "fr";
    case LanguageType::ENGLISH:
    case LanguageType::OTHERS:
        break;
    }
    return "en";
}

TextColor textColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

int pixels(float points) {
    // Rounds to nearest, halves away from zero: 12.5 becomes 13. A width of 0.4 becomes 0, which
    // updateContent() then treats as no fixed width.
    return static_cast<int>(std::lround(points));
}

// A quad over the node-space box (x1, y1)-(x2, y2) showing the texture box (u1, v1)-(u2, v2),
// v downwards.
void setCorners(TexturedVertex* quad, const AffineTransform& t, const Rect& box, const Rect& uv,
                const Color4B& tint) {
    // Node space has y upwards while v runs downwards, so the bottom corners take the larger v.
    // For a whole picture, uv (0, 0, 1, 1), the bottom left corner gets (0, 1).
    quad[BOTTOM_LEFT] = {t.apply(Vec2(box.getMinX(), box.getMinY())), tint,
                         Vec2(uv.getMinX(), uv.getMaxY())};
    quad[BOTTOM_RIGHT] = {t.apply(Vec2(box.getMaxX(), box.getMinY())), tint,
                          Vec2(uv.getMaxX(), uv.getMaxY())};
    quad[TOP_LEFT] = {t.apply(Vec2(box.getMinX(), box.getMaxY())), tint,
                      Vec2(uv.getMinX(), uv.getMinY())};
    quad[TOP_RIGHT] = {t.apply(Vec2(box.getMaxX(), box.getMaxY())), tint,
                       Vec2(uv.getMaxX(), uv.getMinY())};
}

} // namespace

Label* Label::create() {
    return createWithSystemFont("", "", 0.0f);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    auto* label = new (std::nothrow) Label();
    if (label != nullptr && label->initWithFont(Kind::TTF, text, fontFile, fontSize, dimensions,
                                                hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new (std::nothrow) Label();
    if (label != nullptr && label->initWithFont(Kind::SYSTEM_FONT, text, fontName, fontSize,
                                                dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                int startCharMap) {
    auto* label = new (std::nothrow) Label();
    // An image that could not be loaded arrives as null and still yields a label, one that draws
    // nothing; only a failed allocation or node initialisation returns nullptr.
    if (label != nullptr && label->initWithCharMap(TextureCache::getInstance()->addImage(imageFile),
                                                   itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithDigitStrip(const std::string& imageFile, int glyphCount, char firstChar) {
    Texture2D* strip = TextureCache::getInstance()->addImage(imageFile);
    // A 105 pixel wide strip of 10 glyphs gives a width of 10, leaving the last 5 pixel columns
    // outside the glyphs. A null strip or a glyph count of 0 or less gives width 0, which
    // initWithCharMap() refuses, and the division is never reached.
    const int width = strip != nullptr && glyphCount > 0 ? strip->getPixelsWide() / glyphCount : 0;
    const int height = strip != nullptr ? strip->getPixelsHigh() : 0;
    // The cast keeps characters above 127 positive where char is signed, matching the cast
    // drawCharMap() applies to the text.
    return createWithCharMap(imageFile, width, height, static_cast<unsigned char>(firstChar));
}

Label::~Label() {
    if (_textTexture != nullptr) {
        _textTexture->release();
    }
    if (_charMap != nullptr) {
        _charMap->release();
    }
}

bool Label::initWithFont(Kind kind, const std::string& text, const std::string& font,
                         float fontSize, const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _kind = kind;
    _text = text;
    _fontName = font;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    chooseFace();
    updateContent();
    return true;
}

bool Label::initWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _kind = Kind::CHAR_MAP;
    // A non-null _charMap therefore implies positive glyph sizes, and drawCharMap() relies on that
    // when it divides by them. Otherwise the sizes stay 0 and the label has no width.
    if (texture != nullptr && itemWidth > 0 && itemHeight > 0) {
        texture->retain();
        _charMap = texture;
        _itemWidth = itemWidth;
        _itemHeight = itemHeight;
    }
    _startChar = startChar;
    updateContent();
    return true;
}

void Label::chooseFace() {
    // Starts from an empty face so that found() below reflects this lookup and not a previous one.
    _face = FontFace{};
    if (_kind == Kind::TTF) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(_fontName);
        if (!path.empty()) {
            _face.path = path;
        } else {
            MissingResources::report(ResourceKind::FONT, _fontName);
        }
    }
    // Also reached by a TTF label whose file was not found: it asks for the default family, since
    // its _fontName is a file name and not a family.
    if (_kind == Kind::SYSTEM_FONT || !_face.found()) {
        const std::string family = _kind == Kind::SYSTEM_FONT ? _fontName : std::string();
        _face = FontLocator::find(family, fontLanguage());
    }
}

void Label::setString(const std::string& text) {
    if (text != _text) {
        _text = text;
        updateContent();
    }
}

void Label::setTextColor(const Color4B& color) {
    if (color != _textColor) {
        _textColor = color;
        updateContent();
    }
}

void Label::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    _outlineWidth = width > 0 ? width : 0;
    // Redraws even when colour and width are unchanged, unlike the setters that compare first.
    updateContent();
}

void Label::disableEffect() {
    if (_outlineWidth != 0) {
        _outlineWidth = 0;
        updateContent();
    }
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0 before the comparison, so setting -5 on a label already at 0 does
    // not redraw it.
    const Size dimensions(width > 0.0f ? width : 0.0f, height > 0.0f ? height : 0.0f);
    if (dimensions != _dimensions) {
        _dimensions = dimensions;
        updateContent();
    }
}

void Label::setMaxLineWidth(float width) {
    const float maxWidth = width > 0.0f ? width : 0.0f;
    if (maxWidth != _maxLineWidth) {
        _maxLineWidth = maxWidth;
        updateContent();
    }
}

void Label::setShrinkToFit(bool shrink) {
    if (shrink != _shrinkToFit) {
        _shrinkToFit = shrink;
        updateContent();
    }
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, _vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment != _hAlignment || vAlignment != _vAlignment) {
        _hAlignment = hAlignment;
        _vAlignment = vAlignment;
        updateContent();
    }
}

void Label::setSystemFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        updateContent();
    }
}

void Label::setSystemFontName(const std::string& name) {
    // Ignored for the other kinds: in a TTF label _fontName holds the font file.
    if (_kind == Kind::SYSTEM_FONT && name != _fontName) {
        _fontName = name;
        chooseFace();
        updateContent();
    }
}

void Label::updateContent() {
    if (_kind == Kind::CHAR_MAP) {
        // Counts bytes, not characters: "120" with 16 x 24 glyphs is 48 x 24, while a character of
        // two UTF-8 bytes would take two cells.
        const float glyphs = static_cast<float>(_text.size());
        setContentSize(Size(glyphs * static_cast<float>(_itemWidth),
                            _text.empty() ? 0.0f : static_cast<float>(_itemHeight)));
        return;
    }
    TextStyle style;
    // The system face is looked up again for each text, starting from the chosen one; a TTF label
    // keeps its face. The result goes only into the style, so _face and getFontPath() stay as
    // chooseFace() left them.
    style.face = _kind == Kind::SYSTEM_FONT
                     ? FontLocator::findCovering(_face, fontLanguage(), _text)
                     : _face;
    style.pointSize = pixels(_fontSize);
    style.color = textColor(_textColor);
    style.outlineWidth = _outlineWidth;
    style.outlineColor = textColor(_outlineColor);
    style.boxWidth = pixels(_dimensions.width);
    style.boxHeight = pixels(_dimensions.height);
    // A fixed width takes precedence over the maximum line width: with 200 and 300 the text wraps
    // at 200, with 0 and 300 at 300.
    style.wrapWidth = style.boxWidth > 0 ? style.boxWidth : pixels(_maxLineWidth);
    style.hAlign = _hAlignment;
    style.vAlign = _vAlignment;
    style.language = fontLanguage();
    style.shrinkToFit = _shrinkToFit;

    if (_textTexture != nullptr) {
        _textTexture->release();
        // Cleared at once so that no released pointer remains if the new picture cannot be made.
        _textTexture = nullptr;
    }
    TextLayout layout = TextRasterizer::layout(_text, style);
    // An empty text reports no lines, whatever the layout returned for it.
    _lines = _text.empty() ? std::vector<std::string>() : std::move(layout.lines);
    _drawnFontSize = static_cast<float>(layout.pointSize);
    _textTexture = Texture2D::createWithSurface(TextRasterizer::render(_text, style));
    if (_textTexture != nullptr) {
        _textTexture->retain();
        setContentSize(_textTexture->getContentSize());
    } else {
        // Without a picture the label still takes up its fixed box, or nothing when it has none.
        setContentSize(_dimensions);
    }
}

void Label::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (renderer == nullptr) {
        return;
    }
    // The text colour is already in the picture; the node's own colour and opacity are applied per
    // vertex, so changing them needs no new texture.
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    if (_kind == Kind::CHAR_MAP) {
        drawCharMap(renderer, worldTransform, tint);
        return;
    }
    if (_textTexture == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    TexturedVertex quad[Renderer::QUAD_CORNERS];
    setCorners(quad, worldTransform, Rect(Vec2::ZERO, size), Rect(0.0f, 0.0f, 1.0f, 1.0f), tint);
    renderer->drawQuad(_textTexture, quad, _blendFunc);
}

void Label::drawCharMap(Renderer* renderer, const AffineTransform& worldTransform,
                        const Color4B& tint) {
    if (_charMap == nullptr) {
        return;
    }
    const int columns = _charMap->getPixelsWide() / _itemWidth;
    const int rows = _charMap->getPixelsHigh() / _itemHeight;
    // An image smaller than one glyph in either direction has no complete cell to show.
    if (columns <= 0 || rows <= 0) {
        return;
    }
    const float atlasW = static_cast<float>(_charMap->getPixelsWide());
    const float atlasH = static_cast<float>(_charMap->getPixelsHigh());
    const float glyphW = static_cast<float>(_itemWidth);
    const float glyphH = static_cast<float>(_itemHeight);
    TexturedVertex quad[Renderer::QUAD_CORNERS];
    for (size_t i = 0; i < _text.size(); ++i) {
        // With '0' as the first character, '7' gives 55 - 48 = 7.
        const int glyph = static_cast<unsigned char>(_text[i]) - _startChar;
        // A character outside the map is skipped but i still advances, so it leaves a blank cell
        // and the width from updateContent() stays right.
        if (glyph < 0 || glyph >= columns * rows) {
            continue;
        }
        // Cells are numbered row by row from the top left. In a 64 x 32 image with 16 x 16 glyphs
        // there are 4 columns, so glyph 6 is column 2 of row 1: u = 32 / 64 = 0.5 and v = 16 / 32
        // = 0.5.
        const float u = static_cast<float>(glyph % columns) * glyphW / atlasW;
        const float v = static_cast<float>(glyph / columns) * glyphH / atlasH;
        const Rect box(static_cast<float>(i) * glyphW, 0.0f, glyphW, glyphH);
        setCorners(quad, worldTransform, box, Rect(u, v, glyphW / atlasW, glyphH / atlasH), tint);
        renderer->drawQuad(_charMap, quad, _blendFunc);
    }
}

} // namespace engine
