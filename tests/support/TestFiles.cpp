/*
 * Writes test resources into a temporary directory that the engine searches while the object
 * lives. writeImage does the painting: writeSolidImage hands it one colour, and writeSheet hands
 * it a lookup over the frames, then sends the matching plist through writeText. The search paths
 * belong to the shared FileUtils, and the destructor puts back the whole list saved at the start.
 * Objects that overlap must therefore end in reverse order of their making, and paths added by
 * others in the meantime are lost.
 */
#include "TestFiles.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/platform/FileUtils.h"

namespace testsupport {

namespace {

void makeParent(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
}

// Default stream formatting keeps numbers short: 8.0f is written as 8 and 0.5f as 0.5, with at
// most six significant digits.
std::string braced(float a, float b) {
    std::ostringstream out;
    out << "{" << a << "," << b << "}";
    return out.str();
}

} // namespace

TestFiles::TestFiles() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Taken before the directory is added, so the restored list does not name it.
    _previousSearchPaths = files->getSearchPaths();
    files->addSearchPath(_directory.path(), true);
}

TestFiles::~TestFiles() {
    // Runs before the members are destroyed, so the search paths are reset before the directory is
    // removed.
    engine::FileUtils::getInstance()->setSearchPaths(_previousSearchPaths);
}

bool TestFiles::writeText(const std::string& name, const std::string& text) const {
    const std::string file = path(name);
    makeParent(file);
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool TestFiles::writeImage(const std::string& name, int width, int height,
                           const PixelFunction& pixel) const {
    SDL_Surface* surface = engine::ImageIO::create(width, height);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // Steps by pitch, as rows may be padded, and writes one Uint32 per pixel, so the surface
        // must have four bytes per pixel. Row 0 is the top row.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    const std::string file = path(name);
    makeParent(file);
    const bool written = engine::ImageIO::savePng(surface, file);
    SDL_FreeSurface(surface);
    return written;
}

bool TestFiles::writeSolidImage(const std::string& name, int width, int height,
                                const engine::Color4B& color) const {
    return writeImage(name, width, height, [color](int, int) { return color; });
}

bool TestFiles::writeSheet(const std::string& base, int width, int height,
                           const std::vector<SheetFrame>& frames) const {
    const bool image = writeImage(base + ".png", width, height, [&frames](int x, int y) {
        for (const SheetFrame& f : frames) {
            // The far edges are left out, so neighbours share no pixel: a frame 8 wide at x 0
            // takes columns 0 to 7, and column 8 falls to the next. Where frames overlap, the
            // earlier one in the list wins.
            if (x >= f.rect.getMinX() && x < f.rect.getMaxX() && y >= f.rect.getMinY() &&
                y < f.rect.getMaxY()) {
                return f.color;
            }
        }
        return engine::Color4B(0, 0, 0, 0);
    });
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const SheetFrame& f : frames) {
        // The width alone decides: a size with a height but no width still falls back to the
        // rectangle's size.
        const engine::Size original = f.originalSize.width > 0.0f ? f.originalSize : f.rect.size;
        // Names go into the XML unescaped, so they must not contain characters such as & or <.
        plist << "<key>" << f.name << "</key><dict>"
              << "<key>frame</key><string>{" << braced(f.rect.origin.x, f.rect.origin.y) << ","
              << braced(f.rect.size.width, f.rect.size.height) << "}</string>"
              << "<key>offset</key><string>" << braced(f.offset.x, f.offset.y) << "</string>"
              << "<key>rotated</key><false/>"
              << "<key>sourceSize</key><string>" << braced(original.width, original.height)
              << "</string></dict>\n";
    }
    plist << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
          << "<key>textureFileName</key><string>" << base << ".png</string></dict>"
          << "</dict></plist>\n";
    // When the image could not be written, the plist is not written either and the result is
    // false.
    return image && writeText(base + ".plist", plist.str());
}

} // namespace testsupport
