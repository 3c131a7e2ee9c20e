// Renderer: the drawing surface the Director hands to the scene each frame. A frame is
// bracketed by beginFrame()/endFrame(); between them nodes hand it textured triangles in design
// points (origin bottom left, y up) and queue custom commands in draw order. The renderer maps
// design points over its whole output with separate x and y scales (stretch-to-fill), which is
// also how a clipping rectangle given in points becomes pixels. The base class keeps that
// mapping and the clipping state and draws nothing, which suits headless runs and test
// doubles; SdlRenderer draws for real.
#pragma once

#include "engine/backend/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class CustomCommand;
class Texture2D;

struct TexturedVertex {
    Vec2 position; // design points
    Color4B color; // multiplies the texture's colour
    Vec2 texCoord; // 0..1 across the texture, v downwards from the top row
};

// A rectangle of output pixels, y downwards from the top row.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

class Renderer {
public:
    static constexpr float DEFAULT_DESIGN_WIDTH = 1136.0f;
    static constexpr float DEFAULT_DESIGN_HEIGHT = 640.0f;
    static constexpr int QUAD_CORNERS = 4;

    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Corners in the order bottom left, bottom right, top left, top right. A null texture
    // fills with the vertex colours.
    virtual void drawQuad(Texture2D* texture, const TexturedVertex* corners, BlendFunc blend);
    virtual void drawTriangles(Texture2D* texture, const TexturedVertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend);
    // Runs the command's function after everything queued before it has been drawn.
    virtual void addCommand(CustomCommand* command);

    // Clipping, in design points; what lies outside the rectangle is not drawn.
    void enableScissor(const Rect& points);
    void enableScissorInPoints(float x, float y, float w, float h) {
        enableScissor(Rect(x, y, w, h));
    }
    void disableScissor();
    bool isScissorEnabled() const { return _scissorEnabled; }
    const Rect& getScissorRect() const { return _scissor; }

    // The design size is mapped over the output size.
    void setDesignSize(const Size& size);
    const Size& getDesignSize() const { return _designSize; }
    void setOutputSize(int width, int height);
    int getOutputWidth() const { return _outputWidth; }
    int getOutputHeight() const { return _outputHeight; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Keep the design size's proportions: one scale, the picture centred in the output, the
    // bars around it left to the clear colour. Off: stretched over the whole output.
    void setKeepsAspectRatio(bool keep);
    bool keepsAspectRatio() const { return _keepsAspectRatio; }
    // The picture's top-left corner in output pixels.
    float getOffsetX() const { return _offsetX; }
    float getOffsetY() const { return _offsetY; }
    PixelRect toPixels(const Rect& points) const;
    // A design point's position in output pixels (y downwards).
    Vec2 toPixels(const Vec2& point) const {
        return {_offsetX + point.x * _scaleX, _offsetY + (_designSize.height - point.y) * _scaleY};
    }

protected:
    Renderer() = default;
    // Called when the clipping changes; nullptr turns it off.
    virtual void applyScissor(const PixelRect* pixels);

private:
    void updateScale();

    Size _designSize{DEFAULT_DESIGN_WIDTH, DEFAULT_DESIGN_HEIGHT};
    int _outputWidth = static_cast<int>(DEFAULT_DESIGN_WIDTH);
    int _outputHeight = static_cast<int>(DEFAULT_DESIGN_HEIGHT);
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _keepsAspectRatio = false;
    float _offsetX = 0.0f;
    float _offsetY = 0.0f;
    bool _scissorEnabled = false;
    Rect _scissor;
};

} // namespace engine
