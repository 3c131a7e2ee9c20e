// WavSound: the samples of a 16-bit PCM WAV file, its channels averaged into one, for tests
// that listen to what the program played (its --record-sound file) or to the pack's effects.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

struct WavSound {
    int rate = 0;
    std::vector<float> samples; // -1 to 1

    // Empty (rate 0) when the file is missing or not 16-bit PCM.
    static WavSound read(const std::string& path);

    // The root mean square of the samples from `from` to `to` seconds.
    float rms(double from, double to) const;
    // The largest magnitude from `from` to `to` seconds.
    float peak(double from, double to) const;
    // Where, between sample `first` and `last`, `pattern` lines up best with these samples
    // (the largest normalised correlation over the pattern's first `length` samples), and
    // that correlation.
    struct Match {
        std::size_t at = 0;
        float correlation = 0.0f;
    };
    Match bestMatch(const std::vector<float>& pattern, std::size_t length, std::size_t first,
                    std::size_t last) const;
};

} // namespace testsupport
