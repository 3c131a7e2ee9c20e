// The browser's PngDecoder: the page's build of SDL_image reads the file, and its surface is
// converted to the engine's format; the page runs one thread, so one picture at a time.
#include "engine/backend/sdl/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

#include "engine/backend/sdl/SdlLibraries.h"

namespace engine {

// A non-null data marks success. That block comes from SDL_malloc, and whoever receives it
// releases it with SDL_free, as decodeInto does.
PngDecoder::Pixels PngDecoder::decode(const std::string& path) {
    Pixels decoded;
    SDL_Surface* loaded = SdlLibraries::initImages() ? IMG_Load(path.c_str()) : nullptr;
    SDL_Surface* converted =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // Freed before the check because the converted copy is separate; SDL_FreeSurface ignores null.
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    // Whole rows are copied, padding included, so the surface's pitch stays right for the copy.
    const auto size = static_cast<std::size_t>(converted->pitch) * converted->h;
    decoded.data = SDL_malloc(size);
    if (decoded.data == nullptr) {
        decoded.error = "no memory for the pixels";
    } else {
        std::memcpy(decoded.data, converted->pixels, size);
        decoded.width = converted->w;
        decoded.height = converted->h;
        decoded.pitch = converted->pitch;
    }
    SDL_FreeSurface(converted);
    return decoded;
}

// Decodes into memory the caller already owns, and returns an empty string on success or the
// reason for failure.
std::string PngDecoder::decodeInto(const std::string& path, void* pixels, int pitch, int width,
                                   int height) {
    Pixels decoded = decode(path);
    if (decoded.data == nullptr) {
        return decoded.error;
    }
    std::string error;
    // The caller's buffer was sized for width and height, so a different picture could run past
    // its end.
    if (decoded.width != width || decoded.height != height) {
        error = "the picture changed size while it was read";
    } else {
        const auto rowBytes = static_cast<std::size_t>(width) * sizeof(Uint32);
        // Copied row by row, since the two pitches may differ.
        for (int y = 0; y < height; ++y) {
            std::memcpy(static_cast<Uint8*>(pixels) + y * pitch,
                        static_cast<const Uint8*>(decoded.data) + y * decoded.pitch, rowBytes);
        }
    }
    SDL_free(decoded.data);
    return error;
}

unsigned PngDecoder::maxParallel() {
    return 1;
}

} // namespace engine
