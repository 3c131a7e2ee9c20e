// Any bytes as the start of a picture file: the header check never reads past what it is
// given, and whatever it accepts has a size on both sides.
#include "FuzzSupport.h"

#include "engine/backend/PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PictureHeader::Size pictureSize;
    std::string problem;
    if (engine::PictureHeader::read(data, size, pictureSize, problem)) {
        const bool webp = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
        fuzz::require(size >= (webp ? engine::PictureHeader::WEBP_HEADER_BYTES
                                    : engine::PictureHeader::PNG_HEADER_BYTES),
                      "a whole header was there");
        fuzz::require(pictureSize.width > 0 && pictureSize.height > 0, "both sides are known");
    } else {
        fuzz::require(!problem.empty(), "a refusal says why");
    }
    return 0;
}
