/*
 * Multiplies a run of source pixels by a colour and combines it with a destination row, or does
 * the same with one colour for the whole run. Each entry point first settles the cases that need
 * no arithmetic, then passes the run to a wide routine that handles groups of four pixels and
 * returns how many it finished. A scalar loop does the rest, or the whole run without SSE2. Both
 * paths must round identically, or the last pixels of a run would differ in shade from their
 * neighbours.
 */
#include "engine/backend/software/SpanBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr uint32_t ALPHA_MASK = 0xFF000000u;
constexpr int ALPHA_SHIFT = 24;

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) {
    // Adding x / 256 back before the shift corrects for dividing by 256 instead of 255. For x =
    // 20100: 20228, plus 79, is 20307, and 20307 >> 8 = 79 (20100 / 255 is 78.8).
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// Alpha is scaled like the colours, so a half-opaque pixel under a half-opaque colour gets 128 *
// 128 / 255 = 64. White would give each channel back unchanged, hence the early return.
inline uint32_t modulate(uint32_t pixel, uint32_t colour) {
    if (colour == SpanBlend::WHITE) {
        return pixel;
    }
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= div255(channel(pixel, shift) * channel(colour, shift)) << shift;
    }
    return out;
}

// The two weights add up to 255, so a channel's sum stays within the range of div255. Source
// 0x80FF0000 over 0xFF0000FF has a = 128 and ia = 127, which gives 0xFF80007F.
inline uint32_t blendPixel(uint32_t d, uint32_t s) {
    const uint32_t a = s >> ALPHA_SHIFT;
    const uint32_t ia = 255 - a;
    uint32_t out = (a + div255(channel(d, ALPHA_SHIFT) * ia)) << ALPHA_SHIFT;
    for (int shift = 0; shift < ALPHA_SHIFT; shift += 8) {
        out |= div255(channel(s, shift) * a + channel(d, shift) * ia) << shift;
    }
    return out;
}

inline uint32_t addPixel(uint32_t d, uint32_t s) {
    const uint32_t a = s >> ALPHA_SHIFT;
    uint32_t out = d & ALPHA_MASK;
    for (int shift = 0; shift < ALPHA_SHIFT; shift += 8) {
        // The clamp keeps a sum such as 200 + 128 from carrying into the next channel.
        out |= std::min(255u, channel(d, shift) + div255(channel(s, shift) * a)) << shift;
    }
    return out;
}

inline uint32_t compositePixel(uint32_t d, uint32_t s, CompositeMode mode) {
    switch (mode) {
    case CompositeMode::COPY:
        return s;
    case CompositeMode::ADD:
        return addPixel(d, s);
    case CompositeMode::BLEND:
        break;
    }
    return blendPixel(d, s);
}

#if defined(__SSE2__)

constexpr int LANES = 4;

// Eight div255 at once in unsigned 16-bit lanes. The largest input, 65025, grows to 65153 and then
// 65407, so nothing wraps; a larger input could.
inline __m128i div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Copies lane 3 of each widened pixel, its alpha, over all four of its lanes, so that one multiply
// weights the whole pixel.
inline __m128i alphas(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// Both halves of four pixels (two pixels a register, a channel a 16-bit lane).
struct Wide {
    __m128i lo;
    __m128i hi;
};

// Interleaving with zero bytes makes each channel a 16-bit lane, blue lowest and alpha highest,
// with room for a product of two channels.
inline Wide widen(__m128i p) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero)};
}

inline __m128i narrow(const Wide& w) {
    return _mm_packus_epi16(w.lo, w.hi);
}

// The alpha lanes of two widened pixels.
inline __m128i alphaLanes() {
    // The arguments run from the highest lane down, so the set lanes are 7 and 3.
    return _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
}

inline __m128i blendHalf(__m128i d, __m128i s) {
    const __m128i a = alphas(s);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's own alpha lane counts as full, so the alpha comes out as a + d (1 - a).
    const __m128i mask = alphaLanes();
    const __m128i full =
        _mm_or_si128(_mm_andnot_si128(mask, s), _mm_and_si128(mask, _mm_set1_epi16(255)));
    // Alpha becomes (255 * a + d * ia) / 255, which rounds to the same value as the scalar a +
    // div255(d * ia). The sum is at most 255 * 255, so it fits its lane.
    return div255x8(_mm_add_epi16(_mm_mullo_epi16(full, a), _mm_mullo_epi16(d, ia)));
}

// Clearing the alpha lanes makes the later saturating add leave the destination's alpha as it was.
inline __m128i addendHalf(__m128i s) {
    return _mm_andnot_si128(alphaLanes(), div255x8(_mm_mullo_epi16(s, alphas(s))));
}

// The choice is made at compile time, so an untinted run carries no multiply and no test for one.
template <bool Modulated> inline Wide sourceOf(__m128i p, __m128i colourLanes) {
    Wide s = widen(p);
    if constexpr (Modulated) {
        s.lo = div255x8(_mm_mullo_epi16(s.lo, colourLanes));
        s.hi = div255x8(_mm_mullo_epi16(s.hi, colourLanes));
    }
    return s;
}

// Composites whole groups of four and returns the count done, a multiple of four: for 10 pixels it
// returns 8 and the caller finishes the last two. Loads and stores are the unaligned kind because
// a run may start at any pixel.
template <bool Modulated>
int blendWide(uint32_t* dst, const uint32_t* src, int count, uint32_t colour, CompositeMode mode) {
    const __m128i colourLanes =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(ALPHA_MASK));
    int i = 0;
    for (; i + LANES <= count; i += LANES) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if (mode == CompositeMode::COPY) {
            _mm_storeu_si128(out, narrow(sourceOf<Modulated>(p, colourLanes)));
            continue;
        }
        // These shortcuts look at the picture's own alpha, so they hold only when no colour is
        // going to change it.
        if constexpr (!Modulated) {
            if (mode == CompositeMode::BLEND) {
                const int alphaBits =
                    _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, opaque), opaque));
                // All 16 bytes matched, so all four pixels are opaque and replace the destination
                // without it being read.
                if (alphaBits == 0xFFFF) {
                    _mm_storeu_si128(out, p);
                    continue;
                }
                if (_mm_movemask_epi8(
                        _mm_cmpeq_epi32(_mm_and_si128(p, opaque), _mm_setzero_si128())) == 0xFFFF) {
                    // Four fully transparent pixels leave the destination as it is, so even the
                    // store is skipped.
                    continue;
                }
            }
        }
        const Wide s = sourceOf<Modulated>(p, colourLanes);
        const __m128i dp = _mm_loadu_si128(out);
        if (mode == CompositeMode::ADD) {
            _mm_storeu_si128(out, _mm_adds_epu8(dp, narrow({addendHalf(s.lo), addendHalf(s.hi)})));
            continue;
        }
        const Wide d = widen(dp);
        _mm_storeu_si128(out, narrow({blendHalf(d.lo, s.lo), blendHalf(d.hi, s.hi)}));
    }
    return i;
}

// Only BLEND and ADD may come here, since any mode other than ADD is treated as BLEND; fill()
// deals with COPY beforehand.
int fillWide(uint32_t* dst, int count, uint32_t colour, CompositeMode mode) {
    const Wide s = widen(_mm_set1_epi32(static_cast<int>(colour)));
    int i = 0;
    if (mode == CompositeMode::ADD) {
        // Both halves hold the same colour, so the low one serves twice.
        const __m128i addend = narrow({addendHalf(s.lo), addendHalf(s.lo)});
        for (; i + LANES <= count; i += LANES) {
            auto* out = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), addend));
        }
        return i;
    }
    // s a + d (1 - a): the first product is the same for every pixel.
    const __m128i a = alphas(s.lo);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i mask = alphaLanes();
    const __m128i full =
        _mm_or_si128(_mm_andnot_si128(mask, s.lo), _mm_and_si128(mask, _mm_set1_epi16(255)));
    // The rounding term 128 is added here once, which is why mix() goes straight to the shift
    // steps of div255x8.
    const __m128i sa = _mm_add_epi16(_mm_mullo_epi16(full, a), _mm_set1_epi16(128));
    for (; i + LANES <= count; i += LANES) {
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        const Wide d = widen(_mm_loadu_si128(out));
        auto mix = [&](__m128i dh) {
            const __m128i x = _mm_add_epi16(sa, _mm_mullo_epi16(dh, ia));
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        _mm_storeu_si128(out, narrow({mix(d.lo), mix(d.hi)}));
    }
    return i;
}

#else

// Reporting no pixels done leaves the whole run to the callers' scalar loops.
template <bool> int blendWide(uint32_t*, const uint32_t*, int, uint32_t, CompositeMode) {
    return 0;
}

int fillWide(uint32_t*, int, uint32_t, CompositeMode) {
    return 0;
}

#endif

} // namespace

void SpanBlend::blend(uint32_t* dst, const uint32_t* src, int count, uint32_t colour,
                      CompositeMode mode) {
    if (count <= 0) {
        return;
    }
    // A plain copy needs no arithmetic, and memmove also allows the two runs to overlap.
    if (mode == CompositeMode::COPY && colour == WHITE) {
        std::memmove(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
        return;
    }
    const int done = colour == WHITE ? blendWide<false>(dst, src, count, colour, mode)
                                     : blendWide<true>(dst, src, count, colour, mode);
    // Continues at the first pixel the wide loop left, at most three of them with SSE2.
    for (int i = done; i < count; ++i) {
        dst[i] = compositePixel(dst[i], modulate(src[i], colour), mode);
    }
}

void SpanBlend::fill(uint32_t* dst, int count, uint32_t colour, CompositeMode mode) {
    if (count <= 0) {
        return;
    }
    const uint32_t alpha = colour >> ALPHA_SHIFT;
    // Blending an opaque colour gives the destination no weight, so it is the same as storing the
    // colour.
    if (mode == CompositeMode::COPY || (mode == CompositeMode::BLEND && alpha == 255)) {
        std::fill(dst, dst + count, mode == CompositeMode::COPY ? colour : colour | ALPHA_MASK);
        return;
    }
    // Only BLEND and ADD get this far, and with zero alpha both leave the destination unchanged.
    // COPY has to be handled above, because it does store a transparent colour.
    if (alpha == 0) {
        return;
    }
    const int done = fillWide(dst, count, colour, mode);
    for (int i = done; i < count; ++i) {
        dst[i] = compositePixel(dst[i], colour, mode);
    }
}

} // namespace engine
