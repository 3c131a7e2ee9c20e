#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// One picture inside a texture: the rectangle it occupies (texture pixels, y downwards from
// the top row, as sheets give it), whether it is stored turned by 90 degrees, and how it was
// trimmed: the offset of the trimmed rectangle's centre from the centre of the original picture
// and the original size. A frame holds a counted reference to its texture, so sprites and
// animations that keep a frame keep its picture drawable after its sheet is unloaded.
namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The whole image (or a rectangle of it) of a file loaded through the texture cache;
    // nullptr when the image is missing.
    static SpriteFrame* create(const std::string& filename);
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    SpriteFrame* clone() const;

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
