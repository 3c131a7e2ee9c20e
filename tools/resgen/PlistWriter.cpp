/*
 * Formats a packed sheet's description as property list text, built whole in memory and returned
 * as one string. framePlist writes a fixed header, one dictionary for each frame and a metadata
 * block. Numbers pass through sizeString and rectString, names through xmlEscape, and storing the
 * text is left to the caller.
 */
#include "tools/resgen/PlistWriter.h"

#include <sstream>

namespace resgen {
namespace {

constexpr int kPlistFormat = 2;

std::string sizeString(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// An origin and a size become nested braces without spaces: 2, 2, 30, 40 gives {{2,2},{30,40}}.
std::string rectString(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "}," + sizeString(w, h) + "}";
}

} // namespace

// Works in a single pass over the input, so the ampersand that starts an escape is not escaped
// again. Text that is already escaped would be escaped twice.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string framePlist(const std::string& textureFileName, int sheetWidth, int sheetHeight,
                       const std::vector<PlistFrame>& frames) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>frames</key>\n\t<dict>\n";
    // Frames keep the order of the vector, and an empty one leaves an empty dictionary. The zero
    // offset and the source rectangle covering the whole frame say that nothing was trimmed.
    for (const PlistFrame& f : frames) {
        out << "\t\t<key>" << xmlEscape(f.name) << "</key>\n\t\t<dict>\n"
            << "\t\t\t<key>frame</key>\n\t\t\t<string>" << rectString(f.x, f.y, f.width, f.height)
            << "</string>\n"
            << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
            << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>"
            << rectString(0, 0, f.width, f.height) << "</string>\n"
            << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>" << sizeString(f.width, f.height)
            << "</string>\n"
            << "\t\t</dict>\n";
    }
    out << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
        << "\t\t<key>format</key>\n\t\t<integer>" << kPlistFormat << "</integer>\n"
        << "\t\t<key>realTextureFileName</key>\n\t\t<string>" << xmlEscape(textureFileName)
        << "</string>\n"
        << "\t\t<key>size</key>\n\t\t<string>" << sizeString(sheetWidth, sheetHeight)
        << "</string>\n"
        << "\t\t<key>textureFileName</key>\n\t\t<string>" << xmlEscape(textureFileName)
        << "</string>\n"
        << "\t</dict>\n</dict>\n</plist>\n";
    return out.str();
}

} // namespace resgen
