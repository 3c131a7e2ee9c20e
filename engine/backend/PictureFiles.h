// PictureFiles: reads the picture files the engine draws, into memory in its pixel format (see
// NativeHandles). The backend (backend/sdl/) does the decoding.
#pragma once

#include <string>
#include <vector>

#include "engine/backend/NativeHandles.h"

namespace engine {

class PictureFiles {
public:
    // nullptr, after a log line naming the file, when the file is missing or not a picture.
    // The caller owns the picture (Texture2D::createWithSurface takes it over).
    static NativeSurface* load(const std::string& path);
    // A picture file and the memory made ready for its pixels (rows `pitch` bytes apart).
    struct Destination {
        std::string path;
        void* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
    };
    // The size of a loadable picture; false, without a log line, for a file load() refuses
    // (load() says why).
    static bool pictureSize(const std::string& path, int& width, int& height);
    // Reads every picture into its destination at once, on worker threads; for each, whether
    // it was read (no log line otherwise: load() says why).
    static std::vector<char> readAllInto(const std::vector<Destination>& pictures);
};

} // namespace engine
