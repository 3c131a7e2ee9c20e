#include "engine/backend/sdl/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/backend/PictureHeader.h"
#include "engine/backend/sdl/PngDecoder.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/platform/FileWriter.h"

namespace engine {

namespace {
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr int BITS_PER_PIXEL = 32;
// Hands the pixels to a surface, which frees them with itself; nullptr when there are none.
SDL_Surface* toSurface(PngDecoder::Pixels& decoded) {
    if (decoded.data == nullptr) {
        return nullptr;
    }
    // The pixels are all written by the decoder, so the surface is made around them rather
    // than allocated cleared and copied into.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        decoded.data, decoded.width, decoded.height, BITS_PER_PIXEL, decoded.pitch, PIXEL_FORMAT);
    if (surface == nullptr) {
        decoded.error = SDL_GetError();
        SDL_free(decoded.data);
    } else {
        surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    }
    decoded.data = nullptr;
    return surface;
}

// A write-only stream that appends to `bytes`.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Every byte written and the file closed without an error, or `problem` says why.
bool writeWhole(const std::string& path, const std::string& bytes, std::string& problem) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    if (!FileWriter::writeAll(fd, bytes, problem)) {
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

SDL_Surface* loadPng(const std::string& path) {
    PngDecoder::Pixels decoded = PngDecoder::decode(path);
    SDL_Surface* surface = toSurface(decoded);
    if (surface == nullptr) {
        log("cannot load image %s: %s", path.c_str(), decoded.error.c_str());
    }
    return surface;
}

} // namespace

SDL_Surface* ImageIO::load(const std::string& path) {
    if (path.empty() || !PictureHeader::isLoadable(path)) {
        return nullptr;
    }
    return loadPng(path);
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
    // SDL clears new surfaces, to transparent black.
    return surface;
}

SDL_Surface* ImageIO::createUncleared(int width, int height) {
    constexpr int BYTES_PER_PIXEL = BITS_PER_PIXEL / 8;
    if (width <= 0 || height <= 0 || width > INT_MAX / BYTES_PER_PIXEL / height) {
        return nullptr;
    }
    const int pitch = width * BYTES_PER_PIXEL;
    void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    SDL_Surface* surface =
        pixels != nullptr ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height,
                                                               BITS_PER_PIXEL, pitch, PIXEL_FORMAT)
                          : nullptr;
    if (surface == nullptr) {
        log("cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns the pixels from now on: SDL_FreeSurface frees them with SDL_free.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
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
    // Encoded in memory first: a file stream reports no failed write, so a full disk or
    // /dev/full would pass for a written picture.
    std::string encoded;
    if (IMG_SavePNG_RW(surface, appendingTo(encoded), 1) != 0) {
        log("cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    std::string problem;
    if (!writeWhole(path, encoded, problem)) {
        log("cannot write %s: %s", path.c_str(), problem.c_str());
        return false;
    }
    return true;
}

} // namespace engine
