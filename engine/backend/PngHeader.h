// PngHeader reads a picture file's size from its PNG header, so that a picture too large to
// decode safely is refused before any pixel memory is asked for. Every picture the engine
// loads is a PNG; anything else is refused here too, since its size could not be checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class PngHeader {
public:
    // The largest width or height accepted.
    static constexpr uint32_t MAX_SIDE = 4096;
    // The signature and the image header chunk up to the height.
    static constexpr size_t HEADER_BYTES = 24;

    struct Size {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // Reads the size from the first bytes of a file; false (with `problem`) when they are not
    // a PNG header.
    static bool read(const uint8_t* data, size_t length, Size& size, std::string& problem);
    // True when the file is a PNG of at most MAX_SIDE pixels a side; otherwise logs why.
    static bool isLoadable(const std::string& path);
};

} // namespace engine
