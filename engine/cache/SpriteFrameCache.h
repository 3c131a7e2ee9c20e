#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"

// Sprite frames by name, filled from sheets: a property list (such as "res/comm.plist")
// listing frames by name with their rectangles, and the image of the same name beside it
// ("res/comm.png"). The cache holds one counted reference per frame; removing a sheet drops,
// by name, every frame its list names, whoever added it, while sprites and animations that
// still hold one of those frames keep it (and its texture) alive.
namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Adding a sheet that is already loaded changes nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    // The same, with the sheet's image named explicitly.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The sheet image that addSpriteFramesWithFile(plist) loads: the one of the same name.
    static std::string imageBeside(const std::string& plist);
    // Replaces any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr, counted as a missing frame, when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    // Drops the frames that nothing but the cache uses.
    void removeUnusedSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    static std::string sheetKey(const std::string& plist);
    static std::vector<std::string> frameNames(const ValueMap& sheet);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
};

} // namespace engine
