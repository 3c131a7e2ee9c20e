/*
 * Loads a single picture as a native surface, reads a picture's size from its first bytes, and
 * decodes a batch into memory the caller has already laid out. The batch is shared by helper
 * threads and the calling thread, which draw indices from one counter until the list runs out.
 */
#include "engine/backend/PictureFiles.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "engine/backend/PictureHeader.h"
#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/PngDecoder.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace engine {

NativeSurface* PictureFiles::load(const std::string& path) {
    return toNative(ImageIO::load(path));
}

bool PictureFiles::pictureSize(const std::string& path, int& width, int& height) {
    uint8_t header[PictureHeader::HEADER_BYTES] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    const std::size_t length = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    PictureHeader::Size size;
    std::string problem;
    // The check gets the count of bytes really read, so a short file is judged on those alone. On
    // failure width and height keep their old values.
    if (!PictureHeader::read(header, length, size, problem) ||
        size.width > PictureHeader::MAX_SIDE || size.height > PictureHeader::MAX_SIDE) {
        return false;
    }
    width = static_cast<int>(size.width);
    height = static_cast<int>(size.height);
    return true;
}

std::vector<char> PictureFiles::readAllInto(const std::vector<Destination>& pictures) {
    // One char per picture rather than vector<bool>, whose packed bits threads could not write
    // side by side.
    std::vector<char> read(pictures.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            const Destination& picture = pictures[i];
            read[i] = PngDecoder::decodeInto(picture.path, picture.pixels, picture.pitch,
                                             picture.width, picture.height)
                          .empty();
        }
    };
    // The calling thread decodes too, so one helper fewer is started: 20 pictures with a limit of
    // 8 give 7, a single picture none.
    const std::size_t helpers = std::min<std::size_t>(pictures.size(), PngDecoder::maxParallel()) -
                                (pictures.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return read;
}

} // namespace engine
