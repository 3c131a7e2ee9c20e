/*
 * Makes frames that share a texture. The shorter factories fill in defaults and pass on to the
 * five-argument createWithTexture, the one place where a frame is allocated and autoreleased. The
 * constructor then retains the texture and the destructor releases it, so each frame, clones
 * included, accounts for one reference.
 */
#include "engine/scene/SpriteFrame.h"

#include <new>

#include "engine/backend/Texture2D.h"
#include "engine/cache/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename));
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Taken as untrimmed: a 40 by 30 rectangle gets an original size of 40 by 30 and no offset.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    if (texture == nullptr) {
        return nullptr;
    }
    auto* frame = new (std::nothrow) SpriteFrame(texture, rect, rotated, offset, originalSize);
    if (frame != nullptr) {
        frame->autorelease();
    }
    return frame;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : _texture(texture), _rect(rect), _rotated(rotated), _offset(offset),
      _originalSize(originalSize) {
    // The private constructor's one caller has already refused a null texture, so none is checked
    // for here.
    _texture->retain();
}

SpriteFrame::~SpriteFrame() {
    _texture->release();
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
}

} // namespace engine
