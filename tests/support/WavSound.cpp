/*
 * Loads a WAV file as mono samples and measures stretches of them. read walks the chunks in file
 * order: the format chunk gives the channel count and rate that the data chunk needs, so data that
 * comes before it is passed over. The rate is stored together with the samples, so a file that is
 * turned down leaves both empty. rms and peak take seconds, which sampleAt turns into positions
 * cut to the sample count, while bestMatch works in sample positions throughout.
 */
#include "WavSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

// WAV numbers are little-endian, so the loop starts at the last byte: 0x44 0xAC gives 0xAC44, or
// 44100. The caller must make sure that the bytes exist and that size is at most 4.
std::uint32_t word(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Times before the start count as 0, since a negative value must not be cast to an unsigned type.
// Fractions are cut off: 0.5 s at 44100 is sample 22050.
std::size_t sampleAt(double seconds, int rate) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

} // namespace

WavSound WavSound::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavSound sound;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return sound;
    }
    int channels = 0;
    int rate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = word(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds ends the walk; reading it would run
        // past the buffer. Samples already loaded are kept.
        if (body + size > bytes.size()) {
            break;
        }
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is PCM, and the bits per sample lie at offset 14, which is why the
            // chunk needs at least 16 bytes.
            if (word(bytes, body, 2) != 1 || word(bytes, body + 14, 2) != 16) {
                return sound;
            }
            channels = static_cast<int>(word(bytes, body + 2, 2));
            rate = static_cast<int>(word(bytes, body + 4, 4));
        } else if (id == "data" && channels > 0) {
            // Whole frames only: 10 bytes of stereo, at 4 bytes a frame, give 2 frames, and the
            // odd 2 bytes are ignored.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            sound.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    // The cast to a signed type brings back negative values: 0xFFFF becomes -1.
                    // Dividing by 32768 then maps -32768 to exactly -1.
                    const auto raw = static_cast<std::int16_t>(
                        word(bytes,
                             body + 2 * (f * static_cast<std::size_t>(channels) +
                                         static_cast<std::size_t>(c)),
                             2));
                    sum += static_cast<float>(raw) / 32768.0f;
                }
                sound.samples[f] = sum / static_cast<float>(channels);
            }
            sound.rate = rate;
        }
        // RIFF pads chunks to an even length without counting the pad byte, so a body of 5 bytes
        // moves the walk on by 6.
        at = body + size + (size & 1);
    }
    return sound;
}

float WavSound::rms(double from, double to) const {
    const std::size_t first = std::min(sampleAt(from, rate), samples.size());
    const std::size_t last = std::min(sampleAt(to, rate), samples.size());
    // Covers a reversed stretch, one past the end and an empty sound, and keeps the division below
    // from dividing by zero.
    if (last <= first) {
        return 0.0f;
    }
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(last - first)));
}

float WavSound::peak(double from, double to) const {
    const std::size_t first = std::min(sampleAt(from, rate), samples.size());
    const std::size_t last = std::min(sampleAt(to, rate), samples.size());
    float most = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        most = std::max(most, std::abs(samples[i]));
    }
    return most;
}

WavSound::Match WavSound::bestMatch(const std::vector<float>& pattern, std::size_t length,
                                    std::size_t first, std::size_t last) const {
    Match best;
    length = std::min(length, pattern.size());
    double patternEnergy = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        patternEnergy += static_cast<double>(pattern[i]) * pattern[i];
    }
    for (std::size_t at = first; at <= last && at + length <= samples.size(); ++at) {
        double product = 0.0;
        double energy = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            product += static_cast<double>(samples[at + i]) * pattern[i];
            energy += static_cast<double>(samples[at + i]) * samples[at + i];
        }
        // Silence on either side would divide by zero, so it is skipped. As best starts at 0, a
        // result with correlation 0 means that nothing matched, not a match at sample 0.
        if (energy > 0.0 && patternEnergy > 0.0) {
            const auto correlation =
                static_cast<float>(product / std::sqrt(energy * patternEnergy));
            // Strictly greater, so the earliest of equal matches is kept.
            if (correlation > best.correlation) {
                best = {at, correlation};
            }
        }
    }
    return best;
}

} // namespace testsupport
