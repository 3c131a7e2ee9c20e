/*
 * Loads a scene's pictures into the engine's two shared caches on construction and takes the
 * listed ones out again on destruction. The constructor and startLoading() work from the same
 * picture list, so decoding begun early covers the pictures that the constructor asks for later.
 */
#include "game/navigation/SceneResources.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"

#include <utility>

std::vector<std::string> SceneResources::picturesToLoad(const List& list) {
    std::vector<std::string> images;
    for (const Resource& resource : list.load) {
        if (resource.kind == Resource::IMAGE) {
            images.push_back(resource.file);
        } else if (engine::FileUtils::getInstance()->isFileExist(resource.file) &&
                   !engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
                       resource.file)) {
            // The entry names the frame list, but what needs decoding is the picture that goes
            // with it.
            images.push_back(engine::SpriteFrameCache::imageBeside(resource.file));
        }
    }
    return images;
}

void SceneResources::startLoading(const List& list) {
    engine::TextureCache::getInstance()->preloadImagesInBackground(picturesToLoad(list));
}

SceneResources::SceneResources(List resources) : list(std::move(resources)) {
    // Every picture is decoded side by side first; the loads below then find them cached.
    engine::TextureCache::getInstance()->preloadImages(picturesToLoad(list));
    for (const Resource& resource : list.load) {
        if (resource.kind == Resource::SHEET) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(resource.file);
        } else {
            engine::TextureCache::getInstance()->addImage(resource.file);
        }
    }
    // This runs after the loads, so an entry named in both lists ends up removed.
    removeAll(list.release);
}

// Loaded entries that the removal list does not name stay in the shared caches for later screens.
SceneResources::~SceneResources() {
    removeAll(list.remove);
}

void SceneResources::removeAll(const std::vector<Resource>& resources) {
    for (const Resource& resource : resources) {
        if (resource.kind == Resource::SHEET) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(resource.file);
        } else {
            engine::TextureCache::getInstance()->removeTextureForKey(resource.file);
        }
    }
}

void SceneResources::loadCommonSheet() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(COMMON_SHEET);
}
