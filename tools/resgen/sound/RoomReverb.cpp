/*
 * Feeds the input at reduced level to all combs side by side, sums their outputs and sends the sum
 * through the all-passes one after another. Only this processed signal is returned, so the caller
 * has to add it to the dry loop itself. The delay lines are created per call and survive from the
 * first pass into the second, which is what carries the tail over the loop point.
 */
#include "tools/resgen/sound/RoomReverb.h"

#include <array>
#include <vector>

namespace resgen {

namespace {

// Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up into a buzz.
constexpr std::array<size_t, 4> kCombDelays{1116, 1188, 1277, 1356};
constexpr std::array<size_t, 2> kAllpassDelays{556, 441};
// Must stay below 1 or the echoes would grow. The damping filter passes low frequencies unchanged,
// so they keep 78% per trip, while higher ones lose more.
constexpr float kCombFeedback = 0.78f;
constexpr float kCombDamping = 0.3f;
constexpr float kAllpassGain = 0.5f;
constexpr float kInputGain = 0.25f;

class Comb {
public:
    explicit Comb(size_t delay) : line(delay, 0.0f) {}
    float process(float x) {
        const float out = line[position];
        // Only the signal fed back is smoothed; the output is taken before the filter, so each
        // further echo is darker than the last.
        filtered = out * (1.0f - kCombDamping) + filtered * kCombDamping;
        line[position] = x + filtered * kCombFeedback;
        position = (position + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    size_t position = 0;
    float filtered = 0.0f;
};

class Allpass {
public:
    explicit Allpass(size_t delay) : line(delay, 0.0f) {}
    float process(float x) {
        const float delayed = line[position];
        const float out = delayed - x;
        line[position] = x + delayed * kAllpassGain;
        position = (position + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    size_t position = 0;
};

} // namespace

SampleBuffer RoomReverb::wetLoop(const SampleBuffer& loop) {
    std::vector<Comb> combs;
    for (size_t d : kCombDelays) {
        combs.emplace_back(d);
    }
    std::vector<Allpass> allpasses;
    for (size_t d : kAllpassDelays) {
        allpasses.emplace_back(d);
    }
    SampleBuffer wet(loop.size());
    constexpr int kPasses = 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const float in = loop[i] * kInputGain;
            float sum = 0.0f;
            for (Comb& c : combs) {
                sum += c.process(in);
            }
            for (Allpass& a : allpasses) {
                sum = a.process(sum);
            }
            // The second pass overwrites what the first one stored.
            wet[i] = sum;
        }
    }
    return wet;
}

} // namespace resgen
