// PngDecoder: reads a PNG file's pixels into memory in the engine's format (32-bit ARGB words).
// On the desktop libpng writes them straight in that format, touching no SDL state but its
// allocator, so pictures may be decoded side by side on worker threads; the browser build has
// its own (web/), through SDL_image, one picture at a time.
#pragma once

#include <string>

namespace engine {

class PngDecoder {
public:
    // Pixels allocated with SDL_malloc, owned by the caller; data is null, with the reason
    // in `error`, when the file cannot be read.
    struct Pixels {
        void* data = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        std::string error;
    };

    static Pixels decode(const std::string& path);
    // Decodes into memory the caller holds for a picture of exactly width x height; "" when
    // done, else the reason (a picture of another size is refused untouched).
    static std::string decodeInto(const std::string& path, void* pixels, int pitch, int width,
                                  int height);
    // How many pictures may be decoded at the same time.
    static unsigned maxParallel();
};

} // namespace engine
