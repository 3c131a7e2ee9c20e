#include "engine/backend/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <png.h>
#include <thread>

#include "engine/backend/PngHeader.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr int BITS_PER_PIXEL = 32;
constexpr int BYTES_PER_SAMPLE = 1;
// Enough to read a screen's pictures side by side; more only contend for memory.
constexpr std::size_t MAX_DECODING_THREADS = 8;

// Pixels read from a PNG file, or why they could not be.
struct DecodedPng {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::string error;
};

// PNG files are read straight into the engine's format: libpng's BGRA bytes are ARGB8888
// words on a little-endian machine, so no conversion pass follows. Touches no SDL state but
// its allocator, so it may run on any thread.
DecodedPng decodePng(const std::string& path) {
    DecodedPng decoded;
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
    decoded.pixels = SDL_malloc(PNG_IMAGE_SIZE(image));
    if (decoded.pixels == nullptr) {
        decoded.error = "no memory for the pixels";
    } else if (!png_image_finish_read(&image, nullptr, decoded.pixels, 0, nullptr)) {
        decoded.error = image.message;
        SDL_free(decoded.pixels);
        decoded.pixels = nullptr;
    }
    png_image_free(&image);
    return decoded;
}

// Hands the pixels to a surface, which frees them with itself; nullptr when there are none.
SDL_Surface* toSurface(DecodedPng& decoded) {
    if (decoded.pixels == nullptr) {
        return nullptr;
    }
    // The pixels are all written by the decoder, so the surface is made around them rather
    // than allocated cleared and copied into.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        decoded.pixels, decoded.width, decoded.height, BITS_PER_PIXEL, decoded.pitch, PIXEL_FORMAT);
    if (surface == nullptr) {
        decoded.error = SDL_GetError();
        SDL_free(decoded.pixels);
    } else {
        surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    }
    decoded.pixels = nullptr;
    return surface;
}

SDL_Surface* loadPng(const std::string& path) {
    DecodedPng decoded = decodePng(path);
    SDL_Surface* surface = toSurface(decoded);
    if (surface == nullptr) {
        log("cannot load image %s: %s", path.c_str(), decoded.error.c_str());
    }
    return surface;
}

// PngHeader::isLoadable without its log line.
bool isLoadablePng(const std::string& path) {
    uint8_t header[PngHeader::HEADER_BYTES] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    const std::size_t length = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    PngHeader::Size size;
    std::string problem;
    return PngHeader::read(header, length, size, problem) && size.width <= PngHeader::MAX_SIDE &&
           size.height <= PngHeader::MAX_SIDE;
}

} // namespace

SDL_Surface* ImageIO::load(const std::string& path) {
    // An empty path fails silently, while isLoadable logs its own reason. Passing it limits the
    // decoder to 4096 x 4096 x 4 bytes, or 64 MiB.
    if (path.empty() || !PngHeader::isLoadable(path)) {
        return nullptr;
    }
    return loadPng(path);
}

std::vector<SDL_Surface*> ImageIO::loadAll(const std::vector<std::string>& paths) {
    std::vector<DecodedPng> decoded(paths.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            if (isLoadablePng(paths[i])) {
                decoded[i] = decodePng(paths[i]);
            }
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>({paths.size(), std::max(1u, std::thread::hardware_concurrency()),
                               MAX_DECODING_THREADS}) -
        (paths.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<SDL_Surface*> surfaces;
    for (DecodedPng& picture : decoded) {
        surfaces.push_back(toSurface(picture));
    }
    return surfaces;
}

SDL_Surface* ImageIO::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, BITS_PER_PIXEL, PIXEL_FORMAT);
    if (surface == nullptr) {
        log("cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    return surface;
}

SDL_Surface* ImageIO::convert(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, PIXEL_FORMAT, 0);
    if (converted == nullptr) {
        log("cannot convert a surface: %s", SDL_GetError());
    }
    return converted;
}

bool ImageIO::hasEngineFormat(const SDL_Surface* surface) {
    return surface != nullptr && surface->format->format == PIXEL_FORMAT;
}

bool ImageIO::savePng(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr || !SdlLibraries::initImages()) {
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        log("cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
