// GLContextAttrs are the rendering-surface attributes an application asks for before the view
// exists: colour channel sizes, depth and stencil sizes, and the multisampling sample count.
// The defaults are what a 2D game needs: 8 bits per channel, 24-bit depth, 8-bit stencil, no
// multisampling.
#pragma once

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;

    bool operator==(const GLContextAttrs&) const = default;
};

} // namespace engine
