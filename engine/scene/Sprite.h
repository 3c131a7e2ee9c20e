#pragma once

#include <string>

#include "engine/backend/BlendFunc.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

// A node that draws one picture: a sprite frame from the frame cache, a standalone image, or a
// rectangle of a texture. Its content size is the frame's original (untrimmed) size and its
// anchor defaults to the centre. It holds counted references to its frame and texture, tints
// the picture with its displayed colour and opacity, can be mirrored on either axis, and
// blends normally or additively. A sprite asked for a missing picture is created empty (and
// the miss is counted), so screens never receive a null sprite.
namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Shows the whole of another texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }
    // Shows a rectangle of the texture (pixels, y downwards); the content size follows.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    // A null frame, or a name missing from the cache, leaves the sprite as it is.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown; made from the texture and rectangle when the sprite was not given one.
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }

    // Frame animations: the one that claimed the sprite last owns its frame (see Animate)
    // until it gives the claim up by stopping. The claim records the run (ActionManager) it
    // belongs to, so that an older run cannot take the sprite from a newer one.
    unsigned int claimFrameAnimation(uint64_t run) {
        _frameAnimationClaimed = true;
        _frameAnimationRun = run;
        return ++_frameAnimationClaim;
    }
    unsigned int getFrameAnimationClaim() const { return _frameAnimationClaim; }
    uint64_t getFrameAnimationRun() const { return _frameAnimationRun; }
    void releaseFrameAnimation(unsigned int claim) {
        if (claim == _frameAnimationClaim) {
            _frameAnimationClaimed = false;
        }
    }
    bool isFrameAnimationClaimed() const { return _frameAnimationClaimed; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The picture's corners in node space, in the renderer's corner order, with their texture
    // coordinates (colours are filled in when drawing).
    const TexturedVertex* getQuad() const { return _quad; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

protected:
    Sprite() = default;

private:
    void replaceTexture(Texture2D* texture);
    void updateQuad();

    Texture2D* _texture = nullptr;
    SpriteFrame* _spriteFrame = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    unsigned int _frameAnimationClaim = 0;
    uint64_t _frameAnimationRun = 0;
    bool _frameAnimationClaimed = false;
    TexturedVertex _quad[Renderer::QUAD_CORNERS];
};

} // namespace engine
