#pragma once

#include <string>

struct SDL_Surface;

// Reads and writes picture files. Every surface it hands out is 32-bit ARGB, the format the
// software renderer draws fastest and the one the rest of the engine assumes; the caller owns
// it and frees it with SDL_FreeSurface.
namespace engine {

class ImageIO {
public:
    // nullptr, after a log line naming the file, when the file is missing or not a picture.
    static SDL_Surface* load(const std::string& path);
    // A transparent surface, or nullptr for a non-positive size.
    static SDL_Surface* create(int width, int height);
    // The same with its pixels left as the allocator gives them, for a caller that writes every
    // one (a decoder): no pass over the memory before the decoder's own.
    static SDL_Surface* createUncleared(int width, int height);
    static SDL_Surface* convert(SDL_Surface* surface);
    // True when the surface is already in the format every surface from here has.
    static bool hasEngineFormat(const SDL_Surface* surface);
    // False, after a log line, unless every byte of the picture reached the file.
    static bool savePng(SDL_Surface* surface, const std::string& path);
};

} // namespace engine
