// PixelBuffer: a view of 32-bit pixels in memory owned elsewhere, rows `stride` pixels apart.
// Each pixel is one word, alpha in the top byte, then red, green and blue (the engine's pixel
// format), with straight (not premultiplied) alpha.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct PixelBuffer {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

} // namespace engine
