/*
 * Maps resolved file paths to reference-counted textures, loaded singly or in batches. For a
 * batch, prepare creates the textures on the calling thread, PictureFiles decodes into their
 * memory, and takeIn moves those that were read into the map. One batch at most is outstanding in
 * the background, and calls that use the map settle it first, so they see its textures.
 */
#include "engine/cache/TextureCache.h"

#include <algorithm>
#include <future>

#include "engine/backend/PictureFiles.h"
#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
TextureCache* instance = nullptr;
} // namespace

TextureCache* TextureCache::getInstance() {
    if (instance == nullptr) {
        instance = new TextureCache;
    }
    return instance;
}

void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

// An empty key stands for a name that leads to no file; nothing is stored under it.
std::string TextureCache::keyFor(const std::string& filename) {
    if (filename.empty()) {
        return {};
    }
    return FileUtils::getInstance()->fullPathForFilename(filename);
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    settle();
    const std::string key = keyFor(filename);
    auto it = _textures.find(key);
    if (!key.empty() && it != _textures.end()) {
        return it->second;
    }
    if (key.empty()) {
        // Tells a name where nothing lies, counted as missing, from one where something other than
        // a picture file lies, which is reported with what it is.
        const std::string found = FileUtils::getInstance()->whatLiesAt(filename);
        if (found.empty()) {
            MissingResources::report(ResourceKind::IMAGE, filename);
        } else {
            MissingResources::reportUnusable(ResourceKind::IMAGE, filename,
                                             "refused: it is " + found + ", not a picture file");
        }
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithSurface(PictureFiles::load(key));
    // A failure is not remembered: the next addImage of the same file tries to load it again and
    // is counted again.
    if (texture == nullptr) {
        MissingResources::report(ResourceKind::IMAGE, filename);
        return nullptr;
    }
    texture->setPath(key);
    texture->retain();
    _textures.emplace(key, texture);
    return texture;
}

// pictures[i] and textures[i] belong together. The destination points into its texture's memory,
// so the texture must stay alive until the decoding is over.
struct TextureCache::Batch {
    std::vector<PictureFiles::Destination> pictures;
    std::vector<Texture2D*> textures;
};

// The decoding works on its own copy of the destinations but writes into the textures of this
// batch, whose references must be held until read is ready.
struct TextureCache::Background {
    Batch batch;
    std::future<std::vector<char>> read;
};

TextureCache::Batch TextureCache::prepare(const std::vector<std::string>& filenames) const {
    Batch batch;
    for (const std::string& filename : filenames) {
        PictureFiles::Destination picture;
        picture.path = keyFor(filename);
        // Two names may resolve to the same file; without this check it would be decoded twice,
        // into two textures.
        const bool known = std::any_of(batch.pictures.begin(), batch.pictures.end(),
                                       [&](const auto& p) { return p.path == picture.path; });
        if (picture.path.empty() || known || _textures.count(picture.path) != 0 ||
            !PictureFiles::pictureSize(picture.path, picture.width, picture.height)) {
            continue;
        }
        // Each picture is decoded straight into the memory it is drawn from.
        Texture2D* texture = Texture2D::createForFilling(picture.width, picture.height,
                                                         picture.pixels, picture.pitch);
        if (texture != nullptr) {
            texture->retain();
            batch.pictures.push_back(picture);
            batch.textures.push_back(texture);
        }
    }
    return batch;
}

// read[i] tells whether picture i was decoded. The reference taken in prepare either passes to the
// map, which is why nothing is retained here, or is given up.
void TextureCache::takeIn(Batch& batch, const std::vector<char>& read) const {
    for (std::size_t i = 0; i < batch.pictures.size(); ++i) {
        Texture2D* texture = batch.textures[i];
        texture->finishFilling();
        if (read[i] && _textures.count(batch.pictures[i].path) == 0) {
            texture->setPath(batch.pictures[i].path);
            _textures.emplace(batch.pictures[i].path, texture);
        } else {
            texture->release();
        }
    }
}

void TextureCache::settle() const {
    if (_background) {
        // Moved out first, so _background is already null and later calls go straight on. get()
        // then blocks until the decoding has finished.
        const std::unique_ptr<Background> background = std::move(_background);
        takeIn(background->batch, background->read.get());
    }
}

void TextureCache::preloadImages(const std::vector<std::string>& filenames) {
    settle();
    Batch batch = prepare(filenames);
    takeIn(batch, PictureFiles::readAllInto(batch.pictures));
}

void TextureCache::preloadImagesInBackground(const std::vector<std::string>& filenames) {
    // An earlier batch must be in the map before prepare looks there, or its pictures would be
    // loaded a second time; it also frees _background for the new batch.
    settle();
    auto background = std::make_unique<Background>();
    background->batch = prepare(filenames);
    // launch::async starts the decoding now on another thread; a deferred task would not run until
    // get(). The destinations are passed by copy.
    background->read =
        std::async(std::launch::async, PictureFiles::readAllInto, background->batch.pictures);
    _background = std::move(background);
}

std::size_t TextureCache::getTextureCount() const {
    settle();
    return _textures.size();
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    settle();
    auto it = _textures.find(keyFor(filename));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    settle();
    // The map is keyed by path, so finding a texture takes a walk through it. A texture the cache
    // does not hold, or nullptr, changes nothing.
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    settle();
    auto it = _textures.find(keyFor(filename));
    if (it != _textures.end()) {
        it->second->release();
        _textures.erase(it);
    }
}

void TextureCache::removeAllTextures() {
    // The destructor comes through here too, so background decoding has ended before the textures
    // it writes to are released.
    settle();
    for (auto& entry : _textures) {
        entry.second->release();
    }
    _textures.clear();
}

void TextureCache::removeUnusedTextures() {
    settle();
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. Sprite frames hold their textures, so unused
        // frames have to leave SpriteFrameCache before their texture can go here.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
