/*
 * Turns sheet property lists into named, reference-counted sprite frames and hands them out by
 * name. Loading a sheet resolves its key, reads the list, gets the image from TextureCache, and
 * checks an entry's geometry against that image before storing its frame. The names stored are
 * kept under the sheet's key, which marks the sheet as loaded and lets a later removal drop them
 * without reading the list again. A sheet whose list or image cannot be loaded leaves no such
 * record, so the next call tries again.
 */
#include "engine/cache/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/backend/PictureHeader.h"
#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

constexpr const char* FRAMES_KEY = "frames";
constexpr const char* PLIST_EXTENSION = ".plist";
constexpr const char* IMAGE_EXTENSION = ".png";

// Every number in a sheet string such as "{{2,4},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        // strtof leaves end at p when no number starts there, so braces and commas are stepped
        // over one character at a time: "{{2,4},{30,40}}" gives 2, 4, 30, 40.
        const float value = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// An absent key reads as 0, so a missing offset means no offset, and a missing width or height
// makes readGeometry refuse the entry.
float number(const ValueMap& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() ? 0.0f : it->second.asFloat();
}

// The primary key wins when both are present; nullptr means that neither is.
const Value* field(const ValueMap& entry, const char* primary, const char* secondary) {
    auto it = entry.find(primary);
    if (it == entry.end()) {
        it = entry.find(secondary);
    }
    return it == entry.end() ? nullptr : &it->second;
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Reads the frame description of a sheet in either the keyed-number layout ("x", "width",
// "offsetX", "originalWidth" ...) or the braced-string layout ("frame" / "textureRect",
// "offset" / "spriteOffset", "sourceSize" / "spriteSourceSize", "rotated" / "textureRotated").
bool readGeometry(const ValueMap& entry, FrameGeometry& g) {
    // The key "x" alone decides the layout. Rotation is read in the braced-string layout only, so
    // a keyed-number frame stays unrotated.
    if (entry.count("x") != 0) {
        g.rect = Rect(number(entry, "x"), number(entry, "y"), number(entry, "width"),
                      number(entry, "height"));
        g.offset = Vec2(number(entry, "offsetX"), number(entry, "offsetY"));
        g.originalSize = Size(number(entry, "originalWidth"), number(entry, "originalHeight"));
    } else {
        const Value* frame = field(entry, "frame", "textureRect");
        if (frame == nullptr) {
            return false;
        }
        const std::vector<float> r = numbersIn(frame->asString());
        constexpr size_t RECT_NUMBERS = 4;
        if (r.size() < RECT_NUMBERS) {
            return false;
        }
        g.rect = Rect(r[0], r[1], r[2], r[3]);
        if (const Value* rotated = field(entry, "rotated", "textureRotated")) {
            g.rotated = rotated->asBool();
        }
        if (const Value* offset = field(entry, "offset", "spriteOffset")) {
            const std::vector<float> o = numbersIn(offset->asString());
            if (o.size() >= 2) {
                g.offset = Vec2(o[0], o[1]);
            }
        }
        if (const Value* source = field(entry, "sourceSize", "spriteSourceSize")) {
            const std::vector<float> s = numbersIn(source->asString());
            if (s.size() >= 2) {
                g.originalSize = Size(s[0], s[1]);
            }
        }
    }
    // Without a usable untrimmed size the frame counts as untrimmed: a 30 x 40 rectangle gets an
    // original size of 30 x 40.
    if (g.originalSize.width <= 0.0f || g.originalSize.height <= 0.0f) {
        g.originalSize = g.rect.size;
    }
    // A rectangle without area makes the entry unreadable; addSpriteFramesWithFile then skips it
    // without a report.
    return g.rect.size.width > 0.0f && g.rect.size.height > 0.0f;
}

// Why a frame cannot be drawn from its picture, or "": its rectangle (turned, for a rotated
// frame) must lie inside the picture, and its untrimmed size must stay within what a picture
// may be.
std::string frameProblem(const FrameGeometry& g, const Texture2D& texture) {
    // The rectangle gives the upright size, while a rotated frame lies turned in the picture:
    // {{2,4},{30,40}} then covers 40 x 30 pixels and reaches to x 42, y 34.
    const float width = g.rotated ? g.rect.size.height : g.rect.size.width;
    const float height = g.rotated ? g.rect.size.width : g.rect.size.height;
    const auto pictureWidth = static_cast<float>(texture.getPixelsWide());
    const auto pictureHeight = static_cast<float>(texture.getPixelsHigh());
    const auto largest = static_cast<float>(PictureHeader::MAX_SIDE);
    char text[200];
    // Written as the negation of "lies inside" so that a NaN, which fails every comparison, is
    // refused too. Reaching the edge is allowed: x 2 plus width 30 fits a picture 32 wide.
    if (!(g.rect.origin.x >= 0.0f && g.rect.origin.y >= 0.0f &&
          g.rect.origin.x + width <= pictureWidth && g.rect.origin.y + height <= pictureHeight)) {
        std::snprintf(text, sizeof text, "{{%g,%g},{%g,%g}} lies outside its %d x %d picture",
                      g.rect.origin.x, g.rect.origin.y, g.rect.size.width, g.rect.size.height,
                      texture.getPixelsWide(), texture.getPixelsHigh());
        return text;
    }
    // Negated for the same reason. The sizes need no lower limit because readGeometry has replaced
    // those of zero or less; offsets may be negative, so their magnitude is what counts.
    if (!(g.originalSize.width <= largest && g.originalSize.height <= largest &&
          std::fabs(g.offset.x) <= largest && std::fabs(g.offset.y) <= largest)) {
        std::snprintf(text, sizeof text,
                      "an untrimmed size of %g x %g or offset of (%g, %g) is "
                      "beyond %g pixels",
                      g.originalSize.width, g.originalSize.height, g.offset.x, g.offset.y, largest);
        return text;
    }
    return "";
}

} // namespace

// Created on first use. After destroyInstance the next call makes a new, empty cache, so a pointer
// obtained earlier must not be kept across it.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (instance == nullptr) {
        instance = new SpriteFrameCache;
    }
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

// The resolved path is the key, so different names that lead to the same file count as one sheet.
// A name that does not resolve stands for itself.
std::string SpriteFrameCache::sheetKey(const std::string& plist) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

// "res/comm.plist" becomes "res/comm.png". A name without that extension, or consisting of nothing
// else, gets ".png" appended.
std::string SpriteFrameCache::imageBeside(const std::string& plist) {
    const std::string extension(PLIST_EXTENSION);
    if (plist.size() > extension.size() &&
        plist.compare(plist.size() - extension.size(), extension.size(), extension) == 0) {
        return plist.substr(0, plist.size() - extension.size()) + IMAGE_EXTENSION;
    }
    return plist + IMAGE_EXTENSION;
}

// These are the names as listed, including entries that loading would have skipped; removing a
// name that has no frame does nothing.
std::vector<std::string> SpriteFrameCache::frameNames(const ValueMap& sheet) {
    std::vector<std::string> names;
    auto frames = sheet.find(FRAMES_KEY);
    if (frames != sheet.end() && frames->second.getType() == Value::Type::MAP) {
        for (const auto& entry : frames->second.asValueMap()) {
            names.push_back(entry.first);
        }
    }
    return names;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, imageBeside(plist));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    const std::string key = sheetKey(plist);
    // The image plays no part in this check: asking for a loaded sheet with another textureFile
    // also returns here.
    if (_sheets.count(key) != 0) {
        return;
    }
    if (!FileUtils::getInstance()->isFileExist(plist)) {
        MissingResources::report(ResourceKind::SHEET, plist);
        return;
    }
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    auto frames = sheet.find(FRAMES_KEY);
    if (frames == sheet.end() || frames->second.getType() != Value::Type::MAP) {
        MissingResources::report(ResourceKind::SHEET, plist);
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    // addImage has already reported the picture, so nothing is reported again for the sheet.
    if (texture == nullptr) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : frames->second.asValueMap()) {
        FrameGeometry g;
        if (entry.second.getType() != Value::Type::MAP ||
            !readGeometry(entry.second.asValueMap(), g)) {
            continue;
        }
        // One bad frame is reported under its own name and left out; the rest of the sheet still
        // loads.
        if (const std::string problem = frameProblem(g, *texture); !problem.empty()) {
            MissingResources::reportUnusable(ResourceKind::FRAME, entry.first,
                                             "in " + plist + ", " + problem);
            continue;
        }
        // If another sheet already supplied this name, its frame is replaced and the name stands
        // in both records, so removing either sheet drops the frame.
        addSpriteFrame(
            SpriteFrame::createWithTexture(texture, g.rect, g.rotated, g.offset, g.originalSize),
            entry.first);
        names.push_back(entry.first);
    }
    // Recorded even when no entry was usable; the sheet then counts as loaded with no names.
    _sheets.emplace(key, std::move(names));
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    // Retained before the old frame is released: adding the very frame already stored under this
    // name must not destroy it in between.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames.emplace(name, frame);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        MissingResources::report(ResourceKind::FRAME, name);
        return nullptr;
    }
    return it->second;
}

// Unlike getSpriteFrameByName, a miss here is not counted as a missing resource.
bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return _frames.count(name) != 0;
}

// The name stays in its sheet's record, so the sheet still counts as loaded, and adding it again
// does not bring the frame back. For that the sheet itself has to be removed first.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        _frames.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = sheetKey(plist);
    std::vector<std::string> names;
    auto sheet = _sheets.find(key);
    if (sheet != _sheets.end()) {
        names = std::move(sheet->second);
        _sheets.erase(sheet);
    } else if (FileUtils::getInstance()->isFileExist(plist)) {
        names = frameNames(FileUtils::getInstance()->getValueMapFromFile(plist));
    }
    for (const std::string& name : names) {
        removeSpriteFrameByName(name);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : _frames) {
        entry.second->release();
    }
    _frames.clear();
    // Without this the sheets would still count as loaded, and adding one again would do nothing.
    _sheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference. The sheet records are left alone, so the
        // dropped frames do not return until their sheet is removed and added again.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
