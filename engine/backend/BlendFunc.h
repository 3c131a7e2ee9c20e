#pragma once

// How a drawn picture combines with what is below it. Pictures are loaded with straight
// (non-premultiplied) alpha, so the two alpha forms draw alike; additive adds the picture,
// weighted by its alpha, to what is below (glows and particles).
namespace engine {

struct BlendFunc {
    enum class Mode { DISABLE, ALPHA, ADDITIVE };

    Mode mode = Mode::ALPHA;

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;

    bool operator==(const BlendFunc& o) const { return mode == o.mode; }
    bool operator!=(const BlendFunc& o) const { return mode != o.mode; }
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::Mode::DISABLE};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::Mode::ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::Mode::ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::Mode::ADDITIVE};

} // namespace engine
