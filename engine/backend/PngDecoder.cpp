#include "engine/backend/PngDecoder.h"

#include <SDL.h>
#include <algorithm>
#include <png.h>
#include <thread>

namespace engine {

namespace {
constexpr int BYTES_PER_SAMPLE = 1;
// Enough to read a screen's pictures side by side; more only contend for memory.
constexpr unsigned MAX_PARALLEL = 8;
} // namespace

// libpng's BGRA bytes are ARGB8888 words on a little-endian machine, so no conversion pass
// follows.
PngDecoder::Pixels PngDecoder::decode(const std::string& path) {
    Pixels decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        decoded.error = image.message;
        return decoded;
    }
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.pitch = static_cast<int>(PNG_IMAGE_ROW_STRIDE(image)) * BYTES_PER_SAMPLE;
    decoded.data = SDL_malloc(PNG_IMAGE_SIZE(image));
    if (decoded.data == nullptr) {
        decoded.error = "no memory for the pixels";
    } else if (!png_image_finish_read(&image, nullptr, decoded.data, 0, nullptr)) {
        decoded.error = image.message;
        SDL_free(decoded.data);
        decoded.data = nullptr;
    }
    png_image_free(&image);
    return decoded;
}

unsigned PngDecoder::maxParallel() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, MAX_PARALLEL);
}

} // namespace engine
