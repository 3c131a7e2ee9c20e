#pragma once
// The application icons, drawn from the game's own art: the miner laughing over a gold nugget
// on a plate of sky and earth. The desktop release's, in the sizes a desktop's icon theme wants
// (APP_ICON_SIZES), as DIR/<size>.png; the web app's in DIR/web/: the sizes a browser asks an
// installable page for, maskable ones (full bleed, the figures inside the part no system cuts
// away), a home-screen icon for phones that round it themselves, and favicon.ico.
#include <filesystem>
#include <string>

namespace resgen {

inline constexpr int APP_ICON_SIZES[] = {64, 128, 256};

enum class IconShape { ROUNDED, MASKABLE, FULL_BLEED };
struct WebIcon {
    int size;
    IconShape shape;
};
inline constexpr const char* WEB_ICON_DIR = "web";
inline constexpr WebIcon WEB_ICONS[] = {{192, IconShape::ROUNDED},
                                        {512, IconShape::ROUNDED},
                                        {192, IconShape::MASKABLE},
                                        {512, IconShape::MASKABLE},
                                        {180, IconShape::FULL_BLEED}};

// The file name of a web icon: icon-<size>.png, icon-maskable-<size>.png, apple-touch-icon.png.
std::string webIconName(const WebIcon& icon);

// Returns false (after saying why on stderr) when an icon could not be written.
bool writeAppIcons(const std::filesystem::path& dir);

} // namespace resgen
