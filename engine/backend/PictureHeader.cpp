/*
 * Finds a picture's width and height in the first bytes of its file without decoding it.
 * isLoadable() reads up to HEADER_BYTES and passes them to read(), which recognises the container
 * and either takes the size from the PNG header itself or leaves the three WebP layouts to
 * readWebp(). The side limit is applied only in isLoadable(), so read() alone accepts larger
 * sizes.
 */
#include "engine/backend/PictureHeader.h"

#include "engine/base/Log.h"

#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t HEADER_CHUNK[] = {'I', 'H', 'D', 'R'};
constexpr uint32_t HEADER_CHUNK_LENGTH = 13;
// The signature takes bytes 0 to 7, the chunk's length 8 to 11 and its type 12 to 15, so the
// chunk's data, width first, starts at 16.
constexpr size_t LENGTH_AT = 8;
constexpr size_t TYPE_AT = 12;
constexpr size_t WIDTH_AT = 16;
constexpr size_t HEIGHT_AT = 20;

// A WebP file: "RIFF", the file's length, "WEBP", then its first chunk's name and length.
constexpr uint8_t RIFF[] = {'R', 'I', 'F', 'F'};
constexpr uint8_t WEBP[] = {'W', 'E', 'B', 'P'};
constexpr size_t WEBP_FORM_AT = 8;
constexpr size_t CHUNK_AT = 12;
constexpr size_t CHUNK_DATA_AT = 20;
// The extended format's canvas size: width and height less one, 24 bits each.
constexpr uint8_t EXTENDED[] = {'V', 'P', '8', 'X'};
// Four bytes of flags and reserved space come before the canvas size.
constexpr size_t CANVAS_AT = CHUNK_DATA_AT + 4;
// The lossless format: a signature byte, then width and height less one, 14 bits each.
constexpr uint8_t LOSSLESS[] = {'V', 'P', '8', 'L'};
constexpr uint8_t LOSSLESS_SIGNATURE = 0x2F;
// The lossy format: a key frame's tag, its start code, then width and height in 14 bits each.
constexpr uint8_t LOSSY[] = {'V', 'P', '8', ' '};
constexpr uint8_t KEY_FRAME_START[] = {0x9D, 0x01, 0x2A};
constexpr size_t KEY_FRAME_START_AT = CHUNK_DATA_AT + 3;
constexpr uint32_t FOURTEEN_BITS = 0x3FFF;

// Most significant byte first, as PNG stores numbers: 00 00 04 70 gives 1136. Each byte is widened
// before the shift, so a high first byte cannot overflow a signed int.
uint32_t bigEndian(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

// Goes from the last byte down to the first, so the first ends up lowest: 6F 04 00 gives 0x046F,
// or 1135.
uint32_t littleEndian(const uint8_t* bytes, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// Needs WEBP_HEADER_BYTES readable bytes, which read() checks: the extended and lossy sizes both
// end at byte 29.
bool readWebp(const uint8_t* data, PictureHeader::Size& size, std::string& problem) {
    const uint8_t* chunk = data + CHUNK_AT;
    if (std::memcmp(chunk, EXTENDED, sizeof EXTENDED) == 0) {
        size.width = littleEndian(data + CANVAS_AT, 3) + 1;
        size.height = littleEndian(data + CANVAS_AT + 3, 3) + 1;
    } else if (std::memcmp(chunk, LOSSLESS, sizeof LOSSLESS) == 0 &&
               data[CHUNK_DATA_AT] == LOSSLESS_SIGNATURE) {
        // The width is in the low 14 bits and the height in the next 14: 0x9FC46F holds 1135 and
        // 639, so the picture is 1136 x 640.
        const uint32_t sides = littleEndian(data + CHUNK_DATA_AT + 1, 4);
        size.width = (sides & FOURTEEN_BITS) + 1;
        size.height = ((sides >> 14) & FOURTEEN_BITS) + 1;
    } else if (std::memcmp(chunk, LOSSY, sizeof LOSSY) == 0 &&
               std::memcmp(data + KEY_FRAME_START_AT, KEY_FRAME_START, sizeof KEY_FRAME_START) ==
                   0) {
        const size_t sidesAt = KEY_FRAME_START_AT + sizeof KEY_FRAME_START;
        // Stored without the minus one of the other two layouts, so zero is possible here and is
        // checked below. The mask drops the two scaling bits above each side.
        size.width = littleEndian(data + sidesAt, 2) & FOURTEEN_BITS;
        size.height = littleEndian(data + sidesAt + 2, 2) & FOURTEEN_BITS;
        if (size.width == 0 || size.height == 0) {
            problem = "the WebP header gives no size";
            return false;
        }
    } else {
        problem = "the WebP image chunk is missing";
        return false;
    }
    return true;
}

} // namespace

// WebP is tried first and needs 30 bytes, while a PNG passes with 24. A shorter RIFF file falls
// through to the PNG test and is refused there.
bool PictureHeader::read(const uint8_t* data, size_t length, Size& size, std::string& problem) {
    if (length >= WEBP_HEADER_BYTES && std::memcmp(data, RIFF, sizeof RIFF) == 0 &&
        std::memcmp(data + WEBP_FORM_AT, WEBP, sizeof WEBP) == 0) {
        return readWebp(data, size, problem);
    }
    if (length < PNG_HEADER_BYTES || std::memcmp(data, SIGNATURE, sizeof SIGNATURE) != 0) {
        problem = "not a PNG or WebP picture";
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

bool PictureHeader::isLoadable(const std::string& path) {
    uint8_t header[HEADER_BYTES] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    Size size;
    std::string problem;
    // gcount() is the number of bytes really read, so a short file is judged by its true length,
    // and one that did not open counts as 0 bytes and is refused.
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
