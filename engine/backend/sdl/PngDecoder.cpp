#include "engine/backend/sdl/PngDecoder.h"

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

namespace {

// Opens the file for reading in the engine's format; "" when it is open.
std::string begin(png_image& image, const std::string& path) {
    image = png_image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return image.message;
    }
    // libpng's BGRA bytes are ARGB8888 words on a little-endian machine, so no conversion
    // pass follows.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    return "";
}

// Decodes the opened file into `pixels` and closes it; "" when done.
std::string finish(png_image& image, void* pixels, int pitch) {
    const auto stride = static_cast<png_int_32>(pitch / BYTES_PER_SAMPLE);
    std::string error;
    if (!png_image_finish_read(&image, nullptr, pixels, stride, nullptr)) {
        error = image.message;
    }
    png_image_free(&image);
    return error;
}

} // namespace

PngDecoder::Pixels PngDecoder::decode(const std::string& path) {
    Pixels decoded;
    png_image image;
    decoded.error = begin(image, path);
    if (!decoded.error.empty()) {
        return decoded;
    }
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.pitch = static_cast<int>(PNG_IMAGE_ROW_STRIDE(image)) * BYTES_PER_SAMPLE;
    decoded.data = SDL_malloc(PNG_IMAGE_SIZE(image));
    if (decoded.data == nullptr) {
        decoded.error = "no memory for the pixels";
        png_image_free(&image);
        return decoded;
    }
    decoded.error = finish(image, decoded.data, decoded.pitch);
    if (!decoded.error.empty()) {
        SDL_free(decoded.data);
        decoded.data = nullptr;
    }
    return decoded;
}

std::string PngDecoder::decodeInto(const std::string& path, void* pixels, int pitch, int width,
                                   int height) {
    png_image image;
    std::string error = begin(image, path);
    if (!error.empty()) {
        return error;
    }
    if (image.width != static_cast<png_uint_32>(width) ||
        image.height != static_cast<png_uint_32>(height)) {
        png_image_free(&image);
        return "the picture changed size while it was read";
    }
    return finish(image, pixels, pitch);
}

unsigned PngDecoder::maxParallel() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, MAX_PARALLEL);
}

} // namespace engine
