#pragma once

#include <string>
#include <vector>

#include "engine/backend/BlendFunc.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/base/Color4B.h"
#include "engine/scene/Node.h"

// A node that shows text, in one of three kinds: a TrueType font file, the system font (the
// font fontconfig picks for the device language), or a character map (glyphs side by side in
// one image, each the same width, such as a digit strip). Font labels have a text colour, an
// optional outline, a wrap width (or a fixed box) with the device language's line-breaking
// rules, an optional shrink to fit, alignment and "\n" line breaks; they are
// drawn into a texture whenever something changes, and the content size is that picture's
// size. A character-map label is as wide as its glyphs together and as high as one glyph. The
// anchor defaults to the centre.
namespace engine {

class Texture2D;

class Label : public Node {
public:
    enum class Kind { TTF, SYSTEM_FONT, CHAR_MAP };

    static constexpr int DIGIT_GLYPHS = 10;

    // An empty label in the system font.
    static Label* create();
    // A missing font file is counted and the system font is used in its place.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // fontName "" is the default family.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Glyphs of itemWidth x itemHeight pixels, left to right then top to bottom, the first
    // one showing startCharMap. A missing image gives an empty label (counted).
    static Label* createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                    int startCharMap);
    // A strip of glyphCount glyphs side by side: glyph width = image width / glyphCount
    // (truncated), glyph height = image height.
    static Label* createWithDigitStrip(const std::string& imageFile, int glyphCount = DIGIT_GLYPHS,
                                       char firstChar = '0');
    ~Label() override;

    Kind getKind() const { return _kind; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // A width of 0 or less removes the outline.
    void enableOutline(const Color4B& color, int width);
    void disableEffect();
    int getOutlineSize() const { return _outlineWidth; }
    const Color4B& getOutlineColor() const { return _outlineColor; }

    // A width wraps the text and fixes the label's width; a height fixes its height.
    // 0 means "as large as the text".
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    float getWidth() const { return _dimensions.width; }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    float getHeight() const { return _dimensions.height; }
    // Wraps at this width without fixing the label's width; 0 turns wrapping off.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // A text with a word wider than its wrap width, or with more lines than its fixed height
    // holds, is drawn at a smaller size that fits (down to half the font size).
    void setShrinkToFit(bool shrink);
    bool getShrinkToFit() const { return _shrinkToFit; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return _fontName; }
    // The font file in use ("" for character maps or when no font was found).
    const std::string& getFontPath() const { return _face.path; }
    // The lines the text was broken into and the size they are drawn at (font labels).
    int getLineCount() const { return static_cast<int>(_lines.size()); }
    const std::vector<std::string>& getLines() const { return _lines; }
    float getDrawnFontSize() const { return _drawnFontSize; }

    // Character maps: the glyph size and the first character.
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    int getStartChar() const { return _startChar; }

    // The picture of the text (font labels), nullptr when there is nothing to show.
    Texture2D* getTextTexture() const { return _textTexture; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

protected:
    Label() = default;
    bool initWithFont(Kind kind, const std::string& text, const std::string& font, float fontSize,
                      const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar);

private:
    void chooseFace();
    void updateContent();
    void drawCharMap(Renderer* renderer, const AffineTransform& worldTransform,
                     const Color4B& tint);

    Kind _kind = Kind::SYSTEM_FONT;
    std::string _text;
    std::string _fontName;
    FontFace _face;
    float _fontSize = 0.0f;
    Color4B _textColor = Color4B::WHITE;
    int _outlineWidth = 0;
    Color4B _outlineColor = Color4B::BLACK;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    bool _shrinkToFit = false;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    std::vector<std::string> _lines;
    float _drawnFontSize = 0.0f;
    Texture2D* _textTexture = nullptr;

    Texture2D* _charMap = nullptr;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = 0;

    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
