// Renderer: the drawing surface the Director hands to the scene each frame. The scene graph
// only brackets a frame with beginFrame()/endFrame(); nodes that draw extend this interface
// with what they need. Headless runs set no renderer and draw nothing.
#pragma once

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

} // namespace engine
