#include "engine/cache/TextureCache.h"

#include <algorithm>

#include "engine/backend/ImageIO.h"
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

std::string TextureCache::keyFor(const std::string& filename) {
    if (filename.empty()) {
        return {};
    }
    return FileUtils::getInstance()->fullPathForFilename(filename);
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    const std::string key = keyFor(filename);
    auto it = _textures.find(key);
    if (!key.empty() && it != _textures.end()) {
        return it->second;
    }
    Texture2D* texture = key.empty() ? nullptr : Texture2D::createWithSurface(ImageIO::load(key));
    if (texture == nullptr) {
        MissingResources::report(ResourceKind::IMAGE, filename);
        return nullptr;
    }
    texture->setPath(key);
    texture->retain();
    _textures.emplace(key, texture);
    return texture;
}

void TextureCache::preloadImages(const std::vector<std::string>& filenames) {
    std::vector<std::string> keys;
    for (const std::string& filename : filenames) {
        const std::string key = keyFor(filename);
        if (!key.empty() && _textures.count(key) == 0 &&
            std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    const std::vector<SDL_Surface*> surfaces = ImageIO::loadAll(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Texture2D* texture = Texture2D::createWithSurface(surfaces[i])) {
            texture->setPath(keys[i]);
            texture->retain();
            _textures.emplace(keys[i], texture);
        }
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    auto it = _textures.find(keyFor(filename));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    auto it = _textures.find(keyFor(filename));
    if (it != _textures.end()) {
        it->second->release();
        _textures.erase(it);
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) {
        entry.second->release();
    }
    _textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
