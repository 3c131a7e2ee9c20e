/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * go. The header comes first and holds the sizes, so the samples are converted before anything
 * else.
 */
#include "tools/resgen/sound/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace resgen {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kFormatChunkSize = 16;
// "WAVE" plus the headers of the format and data chunks, before the samples.
constexpr uint32_t kRiffOverhead = 4 + 8 + kFormatChunkSize + 8;

// The file format is little-endian whatever the host is.
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    // Copies exactly four characters and no terminator, hence the trailing space in "fmt ".
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WavWriter::write(const std::filesystem::path& file, const SampleBuffer& sound,
                      std::string& error) {
    const std::vector<int16_t> pcm = sound.toPcm16();
    const uint32_t blockAlign = kChannels * kBitsPerSample / 8;
    // One second of sound is 44100 samples of 2 bytes, 88200 bytes. The size is always even, so
    // the chunk needs no padding byte.
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size()) * blockAlign;

    std::vector<uint8_t> bytes;
    bytes.reserve(kRiffOverhead + 8 + dataBytes);
    putTag(bytes, "RIFF");
    // This size leaves out the tag and the size field themselves: 36 + 88200 = 88236 for one
    // second, in a file of 88244 bytes.
    put32(bytes, kRiffOverhead + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, kFormatChunkSize);
    put16(bytes, kPcmFormat);
    put16(bytes, kChannels);
    put32(bytes, SampleBuffer::kSampleRate);
    put32(bytes, SampleBuffer::kSampleRate * blockAlign);
    put16(bytes, static_cast<uint16_t>(blockAlign));
    put16(bytes, kBitsPerSample);
    putTag(bytes, "data");
    put32(bytes, dataBytes);
    for (int16_t s : pcm) {
        // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
        put16(bytes, static_cast<uint16_t>(s));
    }

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through write(), so a missing folder also ends
    // here.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace resgen
