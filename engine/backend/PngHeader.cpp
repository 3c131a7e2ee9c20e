/*
 * Validates the start of a PNG file and takes the picture's size from it without decoding
 * anything. isLoadable reads those bytes from disk, has read() check them, then applies the size
 * limit.
 */
#include "engine/backend/PngHeader.h"

#include "engine/base/Log.h"

#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t HEADER_CHUNK[] = {'I', 'H', 'D', 'R'};
constexpr uint32_t HEADER_CHUNK_LENGTH = 13;
// Offsets follow the 8-byte signature in four-byte fields: chunk length, type, width, height. The
// last ends at byte 24, which is HEADER_BYTES.
constexpr size_t LENGTH_AT = 8;
constexpr size_t TYPE_AT = 12;
constexpr size_t WIDTH_AT = 16;
constexpr size_t HEIGHT_AT = 20;

uint32_t bigEndian(const uint8_t* bytes) {
    // Each byte is widened before shifting, so a high first byte cannot reach a signed int's sign
    // bit. Bytes 0, 0, 4, 0 give 1024.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

} // namespace

bool PngHeader::read(const uint8_t* data, size_t length, Size& size, std::string& problem) {
    // The length test comes first because every later access relies on 24 bytes being there.
    if (length < HEADER_BYTES || std::memcmp(data, SIGNATURE, sizeof SIGNATURE) != 0) {
        problem = "not a PNG picture";
        return false;
    }
    if (bigEndian(data + LENGTH_AT) != HEADER_CHUNK_LENGTH ||
        std::memcmp(data + TYPE_AT, HEADER_CHUNK, sizeof HEADER_CHUNK) != 0) {
        problem = "the PNG header chunk is missing";
        return false;
    }
    size.width = bigEndian(data + WIDTH_AT);
    size.height = bigEndian(data + HEIGHT_AT);
    if (size.width == 0 || size.height == 0) {
        problem = "the PNG header gives no size";
        return false;
    }
    return true;
}

bool PngHeader::isLoadable(const std::string& path) {
    uint8_t header[HEADER_BYTES] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    Size size;
    std::string problem;
    // A file that cannot be opened gives a count of 0, so it is reported as not being a PNG.
    if (!read(header, static_cast<size_t>(file.gcount()), size, problem)) {
        log("cannot load image %s: %s", path.c_str(), problem.c_str());
        return false;
    }
    if (size.width > MAX_SIDE || size.height > MAX_SIDE) {
        log("cannot load image %s: %u x %u pixels, more than %u on a side", path.c_str(),
            size.width, size.height, MAX_SIDE);
        return false;
    }
    return true;
}

} // namespace engine
