// Any bytes as the start of a picture file: the header check never reads past what it is
// given, and whatever it accepts has a size on both sides.
#include "FuzzSupport.h"

#include "engine/backend/PngHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PngHeader::Size pictureSize;
    std::string problem;
    if (engine::PngHeader::read(data, size, pictureSize, problem)) {
        fuzz::require(size >= engine::PngHeader::HEADER_BYTES, "a whole header was there");
        fuzz::require(pictureSize.width > 0 && pictureSize.height > 0, "both sides are known");
    } else {
        fuzz::require(!problem.empty(), "a refusal says why");
    }
    return 0;
}
