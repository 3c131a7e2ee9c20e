// Size: a width and a height in design points.
#pragma once

namespace engine {

// Negative values are kept as given; the default size equals ZERO.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    static const Size ZERO;

    Size operator*(float s) const { return {width * s, height * s}; }
    // Dividing by zero does not trap: floats give infinity, or NaN for a zero side.
    Size operator/(float s) const { return {width / s, height / s}; }
    // Exact float comparison, so computed sizes may differ by rounding.
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
