#pragma once
// Encodes a music loop to MP3 with LAME: mono, constant bit rate, with the information frame
// that tells decoders the encoder delay and padding, so a gapless decoder plays exactly the
// loop's samples and the repeat has no gap. Class of static functions.
#include "tools/resgen/sound/SampleBuffer.h"

#include <filesystem>
#include <string>

namespace resgen {

class Mp3Encoder {
public:
    static constexpr int kBitrateKbps = 96;

    static bool write(const std::filesystem::path& file, const SampleBuffer& music,
                      std::string& error);
};

} // namespace resgen
