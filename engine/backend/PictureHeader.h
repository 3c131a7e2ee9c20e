// PictureHeader reads a picture file's size from its header, so that a picture too large to
// decode safely is refused before any pixel memory is asked for. The engine's pictures are PNG
// files; the browser's pack carries them as WebP under the same names. Anything else is
// refused here too, since its size could not be checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class PictureHeader {
public:
    // The largest width or height accepted.
    static constexpr uint32_t MAX_SIDE = 4096;
    // A PNG's signature and image header chunk up to the height.
    static constexpr size_t PNG_HEADER_BYTES = 24;
    // A WebP's file header and first chunk up to the height.
    static constexpr size_t WEBP_HEADER_BYTES = 30;
    // What a caller reads to have the header of either.
    static constexpr size_t HEADER_BYTES = WEBP_HEADER_BYTES;

    struct Size {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // Reads the size from the first bytes of a file; false (with `problem`) when they are not
    // a PNG or WebP header.
    static bool read(const uint8_t* data, size_t length, Size& size, std::string& problem);
    // True when the file is a picture of at most MAX_SIDE pixels a side; otherwise logs why.
    static bool isLoadable(const std::string& path);
};

} // namespace engine
