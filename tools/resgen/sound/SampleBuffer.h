#pragma once
// A mono run of float samples at the pack's sample rate (44.1 kHz), nominally in -1..1. The
// synthesizer renders every note and effect into one, mixes them together, and finally turns
// the result into 16-bit PCM. Owns its samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resgen {

class SampleBuffer {
public:
    static constexpr int kSampleRate = 44100;

    SampleBuffer() = default;
    explicit SampleBuffer(size_t length);
    static SampleBuffer ofSeconds(double seconds);
    static size_t samplesFor(double seconds);

    size_t size() const { return data.size(); }
    bool empty() const { return data.empty(); }
    float& operator[](size_t i) { return data[i]; }
    float operator[](size_t i) const { return data[i]; }
    double seconds() const { return static_cast<double>(data.size()) / kSampleRate; }

    // Adds other * gain from offset on, growing this buffer when other runs past its end.
    void mix(const SampleBuffer& other, size_t offset, float gain);
    // Adds other * gain from offset on; whatever runs past the end re-enters at the start,
    // which keeps a loop seamless when a note rings across the loop point.
    void mixWrapped(const SampleBuffer& other, size_t offset, float gain);
    void scale(float gain);
    float peak() const;
    // Scales so the loudest sample reaches targetPeak (silence stays silence).
    void normalize(float targetPeak);
    // Short linear ramps at both ends so the sound starts and stops without a click.
    void fadeEdges(double inSeconds, double outSeconds);
    // Rounded and clamped to the 16-bit range.
    std::vector<int16_t> toPcm16() const;

private:
    std::vector<float> data;
};

} // namespace resgen
