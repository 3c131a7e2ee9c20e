// Any bytes as a sprite-sheet description over a small real image: the sheet is loaded or
// refused as missing, every frame it names can be looked up (or is missing), and removing the
// sheet drops its frames again.
#include "FuzzSupport.h"

#include "engine/backend/sdl/ImageIO.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int IMAGE_SIDE = 16;
constexpr const char* SHEET = "res/fuzz.plist";

// The search path with the sheet's image, made once.
const std::filesystem::path& folder() {
    // The lambda runs on the first call and its result is kept for the life of the process, so
    // later runs reuse one folder and one image and rewrite just the sheet.
    static const std::filesystem::path made = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ravelstone-sheet-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string
        // and becomes the root path only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        const std::filesystem::path root(pattern);
        std::filesystem::create_directories(root / "res");
        SDL_Surface* image = engine::ImageIO::create(IMAGE_SIDE, IMAGE_SIDE);
        if (image == nullptr || !engine::ImageIO::savePng(image, (root / "res/fuzz.png"))) {
            std::abort();
        }
        SDL_FreeSurface(image);
        // With the root as the search path, the relative name in SHEET finds the file that each
        // run writes below that root.
        engine::FileUtils::getInstance()->setSearchPaths({root.string()});
        return root;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the cache opens the sheet.
    std::ofstream(folder() / SHEET, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(SHEET);
    std::vector<std::string> names;
    // The names come from a second reading of the same file, apart from the cache, so they can
    // still be asked for after the sheet is removed.
    const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(SHEET);
    const auto listed = sheet.find("frames");
    // Arbitrary bytes may give "frames" another type or leave it out; the list of names then stays
    // empty.
    if (listed != sheet.end() && listed->second.getType() == engine::Value::Type::MAP) {
        for (const auto& entry : listed->second.asValueMap()) {
            names.push_back(entry.first);
        }
    }
    for (const std::string& name : names) {
        if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) {
            frame->getRect();
        }
    }
    frames->removeSpriteFramesFromFile(SHEET);
    for (const std::string& name : names) {
        fuzz::require(frames->getSpriteFrameByName(name) == nullptr,
                      "a removed sheet's frames are gone");
    }
    // One process handles many inputs, so autoreleased objects and the record of missing resources
    // are emptied here to keep them from growing from run to run.
    engine::AutoreleasePool::getInstance()->drain();
    engine::MissingResources::reset();
    return 0;
}
