#pragma once
// The application icon of the desktop release, drawn from the game's own art: the miner
// laughing over a gold nugget on a rounded plate of sky and earth, in the sizes a desktop's
// icon theme wants (SIZES), written as DIR/<size>.png.
#include <filesystem>

namespace resgen {

inline constexpr int APP_ICON_SIZES[] = {64, 128, 256};

// Returns false (after saying why on stderr) when an icon could not be written.
bool writeAppIcons(const std::filesystem::path& dir);

} // namespace resgen
