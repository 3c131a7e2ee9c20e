// SpanBlend: the inner loops of the software compositor, one run of pixels of a row at a time,
// with SSE2 where the machine has it. Sources have straight alpha and are multiplied, channel by
// channel, by a colour (the draw's tint and opacity) before they meet the destination:
//   COPY  replaces the destination;
//   BLEND mixes by the source's alpha (the destination's alpha becomes a + d (1 - a));
//   ADD   adds the source weighted by its alpha, saturating, and keeps the destination's alpha.
// Every product is rounded to the nearest of 255 steps, as the textbook formulas are. It
// owns nothing.
#pragma once

#include <cstdint>

namespace engine {

enum class CompositeMode { COPY, BLEND, ADD };

class SpanBlend {
public:
    static constexpr uint32_t WHITE = 0xFFFFFFFFu;

    // dst[i] = src[i] (times colour) composited by mode, for i < count.
    static void blend(uint32_t* dst, const uint32_t* src, int count, uint32_t colour,
                      CompositeMode mode);
    // Every dst[i] composited with the one colour.
    static void fill(uint32_t* dst, int count, uint32_t colour, CompositeMode mode);
};

} // namespace engine
