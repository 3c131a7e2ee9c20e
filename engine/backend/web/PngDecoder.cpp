// The browser's PngDecoder: the page's build of SDL_image reads the file, and its surface is
// converted to the engine's format; the page runs one thread, so one picture at a time.
#include "engine/backend/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

#include "engine/backend/SdlLibraries.h"

namespace engine {

// Failure is reported through the result, not an exception: decodeInto tells it by null data and
// passes the error text on. On success the caller owns data, which came from SDL_malloc and so
// must go back through SDL_free.
PngDecoder::Pixels PngDecoder::decode(const std::string& path) {
    Pixels decoded;
    SDL_Surface* loaded = SdlLibraries::initImages() ? IMG_Load(path.c_str()) : nullptr;
    SDL_Surface* converted =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // SDL_FreeSurface accepts null, so this runs before the check, and the one check below covers
    // both a failed load and a failed conversion.
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    // The pitch counts any padding at a row's end, so whole rows are copied and the pitch is
    // handed over with them.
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

unsigned PngDecoder::maxParallel() {
    return 1;
}

} // namespace engine
