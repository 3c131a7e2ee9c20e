// ZkColors: the five opaque colours every screen of the game draws its texts and outlines in,
// so that captions look alike everywhere. GREEN on BROWN is the standard button caption.
#pragma once

#include "engine/base/Color4B.h"

namespace ZkColors {

inline constexpr engine::Color4B GREEN{107, 245, 156, 255};
inline constexpr engine::Color4B BROWN{146, 105, 62, 255};
inline constexpr engine::Color4B WHITE{255, 255, 255, 255};
inline constexpr engine::Color4B DARK_RED{105, 24, 10, 255};
inline constexpr engine::Color4B CYAN{114, 249, 253, 255};

} // namespace ZkColors
