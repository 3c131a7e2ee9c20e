#pragma once
// Writes a sound effect as a RIFF/WAVE file: 16-bit PCM, one channel, 44.1 kHz, the format
// every audio backend loads without a decoder. Class of static functions.
#include "tools/resgen/sound/SampleBuffer.h"

#include <filesystem>
#include <string>

namespace resgen {

class WavWriter {
public:
    static bool write(const std::filesystem::path& file, const SampleBuffer& sound,
                      std::string& error);
};

} // namespace resgen
