/*
 * Turns a picture, given as a file, texture rectangle or sprite frame, into a quad of four
 * textured corners and draws it. Each way of changing the picture assigns the texture first and
 * then goes through setTextureRect to updateQuad, which needs the texture's pixel size. The quad
 * is kept in node space and rebuilt when the rectangle or a flip changes, so draw only transforms
 * and tints a copy.
 */
#include "engine/scene/Sprite.h"

#include <new>
#include <utility>

#include "engine/backend/Texture2D.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {

// These index _quad, and draw passes the corners on by index, so the order must stay that of the
// renderer.
enum Corner { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT };

// The result of init is ignored on purpose of the callers' contract: a missing picture still
// yields a sprite, just one with nothing to draw.
template <class Init> Sprite* makeSprite(Init init) {
    Sprite* sprite = Sprite::create();
    if (sprite != nullptr) {
        init(sprite);
    }
    return sprite;
}

} // namespace

Sprite* Sprite::create() {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite != nullptr && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite([&](Sprite* s) { s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return makeSprite([&](Sprite* s) {
        s->initWithTexture(TextureCache::getInstance()->addImage(filename), rect, false);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) {
        // The null check comes first because the rectangle is built from the texture's own size.
        if (texture != nullptr) {
            s->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
        }
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite* s) { s->initWithSpriteFrameName(name); });
}

Sprite::~Sprite() {
    // Actions stop while the sprite is whole: a frame animation puts its first frame back.
    stopAllActions();
    if (_spriteFrame != nullptr) {
        _spriteFrame->release();
    }
    if (_texture != nullptr) {
        _texture->release();
    }
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // There is no texture yet, so this sets only the corner positions.
    updateQuad();
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (texture == nullptr) {
        return false;
    }
    // The texture must be in place before the rectangle, since updateQuad divides by its pixel
    // size.
    replaceTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// Changes only the reference. The quad still has the old coordinates until the caller sets a
// rectangle.
void Sprite::replaceTexture(Texture2D* texture) {
    assignRetained(_texture, texture);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr || texture == _texture) {
        return;
    }
    replaceTexture(texture);
    // The frame describes the old texture. Once dropped, getSpriteFrame can make one for the new
    // texture.
    if (_spriteFrame != nullptr) {
        _spriteFrame->release();
        _spriteFrame = nullptr;
    }
    // A whole texture has no trimmed margin, and the offset must be cleared before setTextureRect
    // builds the quad from it.
    _unflippedOffset = Vec2::ZERO;
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename) {
    setTexture(TextureCache::getInstance()->addImage(filename));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The rectangle's size is that of the upright picture even when it is stored rotated. The content
// size is set before updateQuad, which centres the picture within it.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    assignRetained(_spriteFrame, frame);
    replaceTexture(frame->getTexture());
    // Stored before setTextureRect, because the quad built there already uses the offset.
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() {
    // The frame is made on first request and retained, so later calls return the same one. A
    // sprite with neither frame nor texture returns null.
    if (_spriteFrame == nullptr && _texture != nullptr) {
        _spriteFrame = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated,
                                                      _unflippedOffset, getContentSize());
        if (_spriteFrame != nullptr) {
            _spriteFrame->retain();
        }
    }
    return _spriteFrame;
}

// Compares texture and rectangle, not the frame's identity, so two frame objects for the same
// region both count as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame != nullptr && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX != flipped) {
        _flippedX = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY != flipped) {
        _flippedY = flipped;
        updateQuad();
    }
}

void Sprite::updateQuad() {
    const Size& content = getContentSize();
    // A trimmed picture sits at its offset from the centre of the untrimmed one; mirroring
    // mirrors the offset too.
    const float offsetX = _flippedX ? -_unflippedOffset.x : _unflippedOffset.x;
    const float offsetY = _flippedY ? -_unflippedOffset.y : _unflippedOffset.y;
    // With content 100 wide, a picture 60 wide and an offset of 5, x1 is 5 + 20 = 25 and x2 is 85.
    // Flipped, the offset is -5 and the picture spans 15..75, the mirror image about the centre at
    // 50.
    const float x1 = offsetX + (content.width - _rect.size.width) / 2.0f;
    const float y1 = offsetY + (content.height - _rect.size.height) / 2.0f;
    const float x2 = x1 + _rect.size.width;
    const float y2 = y1 + _rect.size.height;
    _quad[BOTTOM_LEFT].position = Vec2(x1, y1);
    _quad[BOTTOM_RIGHT].position = Vec2(x2, y1);
    _quad[TOP_LEFT].position = Vec2(x1, y2);
    _quad[TOP_RIGHT].position = Vec2(x2, y2);

    if (_texture == nullptr) {
        return;
    }
    const float atlasW = static_cast<float>(_texture->getPixelsWide());
    const float atlasH = static_cast<float>(_texture->getPixelsHigh());
    if (_rectRotated) {
        // Stored turned a quarter clockwise: the picture's width runs down the texture.
        float left = _rect.origin.x / atlasW;
        // Width and height trade places: a 60 by 20 picture at the origin of a 100 by 100 texture
        // covers 20 across and 60 down, so right is 0.2 and bottom is 0.6.
        float right = (_rect.origin.x + _rect.size.height) / atlasW;
        float top = _rect.origin.y / atlasH;
        float bottom = (_rect.origin.y + _rect.size.width) / atlasH;
        // The picture's horizontal axis runs down the texture here, so a flip in x swaps top and
        // bottom, and a flip in y swaps left and right.
        if (_flippedX) {
            std::swap(top, bottom);
        }
        if (_flippedY) {
            std::swap(left, right);
        }
        // Going right in the picture goes down the texture, and going up in it goes right, so the
        // lower left corner takes the region's top left.
        _quad[BOTTOM_LEFT].texCoord = Vec2(left, top);
        _quad[BOTTOM_RIGHT].texCoord = Vec2(left, bottom);
        _quad[TOP_LEFT].texCoord = Vec2(right, top);
        _quad[TOP_RIGHT].texCoord = Vec2(right, bottom);
    } else {
        float left = _rect.origin.x / atlasW;
        float right = (_rect.origin.x + _rect.size.width) / atlasW;
        float top = _rect.origin.y / atlasH;
        float bottom = (_rect.origin.y + _rect.size.height) / atlasH;
        // Flips swap texture coordinates and leave the positions alone, so the corners keep their
        // order.
        if (_flippedX) {
            std::swap(left, right);
        }
        if (_flippedY) {
            std::swap(top, bottom);
        }
        // Texture y runs downwards and node y upwards, so the lower corners take the larger
        // coordinate.
        _quad[BOTTOM_LEFT].texCoord = Vec2(left, bottom);
        _quad[BOTTOM_RIGHT].texCoord = Vec2(right, bottom);
        _quad[TOP_LEFT].texCoord = Vec2(left, top);
        _quad[TOP_RIGHT].texCoord = Vec2(right, top);
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    // An empty sprite stops here, which is what lets the factories return one for a missing
    // picture.
    if (_texture == nullptr || renderer == nullptr) {
        return;
    }
    const Color3B color = getDisplayedColor();
    const Color4B tint(color, getDisplayedOpacity());
    TexturedVertex corners[Renderer::QUAD_CORNERS];
    for (int i = 0; i < Renderer::QUAD_CORNERS; ++i) {
        // The world transform goes into a local copy, so the stored quad stays in node space and
        // can be reused for the next draw.
        corners[i].position = worldTransform.apply(_quad[i].position);
        corners[i].color = tint;
        corners[i].texCoord = _quad[i].texCoord;
    }
    renderer->drawQuad(_texture, corners, _blendFunc);
}

} // namespace engine
