#pragma once
// Writes a sheet's frame list as an XML property list: a dictionary with "frames" (frame name
// -> frame, offset, rotated, sourceColorRect, sourceSize) and "metadata" (format 2, the
// texture's file name relative to the list, its size).
#include <filesystem>
#include <string>
#include <vector>

namespace resgen {

struct PlistFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

std::string framePlist(const std::string& textureFileName, int sheetWidth, int sheetHeight,
                       const std::vector<PlistFrame>& frames);

// XML character escaping for names placed in <key> and <string>.
std::string xmlEscape(const std::string& text);

} // namespace resgen
