/*
 * Holds the sample arithmetic that the synthesis builds on: converting seconds to lengths, summing
 * sounds, and shaping level and edges before conversion to PCM. Sums are not limited while mixing,
 * so levels may exceed 1 until normalize or scale brings them down; toPcm16 clips what is left.
 */
#include "tools/resgen/sound/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {
constexpr float kPcmScale = 32767.0f;
}

SampleBuffer::SampleBuffer(size_t length) : data(length, 0.0f) {}

SampleBuffer SampleBuffer::ofSeconds(double seconds) {
    return SampleBuffer(samplesFor(seconds));
}

size_t SampleBuffer::samplesFor(double seconds) {
    // Rounds to the nearest sample, so 0.001 s is 44.1 and becomes 44.
    return seconds <= 0.0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}

void SampleBuffer::mix(const SampleBuffer& other, size_t offset, float gain) {
    if (offset + other.size() > data.size()) {
        data.resize(offset + other.size(), 0.0f);
    }
    for (size_t i = 0; i < other.size(); ++i) {
        data[offset + i] += other.data[i] * gain;
    }
}

void SampleBuffer::mixWrapped(const SampleBuffer& other, size_t offset, float gain) {
    if (data.empty()) {
        return;
    }
    // A sound longer than the loop goes round more than once and adds onto itself. The empty check
    // above also prevents a modulo by zero.
    size_t at = offset % data.size();
    for (size_t i = 0; i < other.size(); ++i) {
        data[at] += other.data[i] * gain;
        if (++at == data.size()) {
            at = 0;
        }
    }
}

void SampleBuffer::scale(float gain) {
    for (float& s : data) {
        s *= gain;
    }
}

float SampleBuffer::peak() const {
    float p = 0.0f;
    for (float s : data) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

void SampleBuffer::normalize(float targetPeak) {
    const float p = peak();
    if (p > 0.0f) {
        scale(targetPeak / p);
    }
}

void SampleBuffer::fadeEdges(double inSeconds, double outSeconds) {
    // The ramp is cut to the buffer's length. With zero samples the loop is skipped, so nothing is
    // divided by zero; otherwise the first sample becomes exactly 0.
    const size_t in = std::min(samplesFor(inSeconds), data.size());
    for (size_t i = 0; i < in; ++i) {
        data[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    const size_t out = std::min(samplesFor(outSeconds), data.size());
    for (size_t i = 0; i < out; ++i) {
        data[data.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

std::vector<int16_t> SampleBuffer::toPcm16() const {
    std::vector<int16_t> pcm(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        // The scale is symmetric: -1 maps to -32767, not -32768.
        const float s = std::clamp(data[i], -1.0f, 1.0f) * kPcmScale;
        pcm[i] = static_cast<int16_t>(std::lround(s));
    }
    return pcm;
}

} // namespace resgen
