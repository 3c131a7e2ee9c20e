/*
 * Ties cached pictures and sprite sheets to an object's lifetime: construction loads the load list
 * in order, destruction drops the remove list. The lists are independent, so an entry can be
 * loaded and stay cached, or be removed without being preloaded.
 */
#include "game/app/SceneResources.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

#include <utility>

SceneResources::SceneResources(List resources) : list(std::move(resources)) {
    for (const Resource& resource : list.load) {
        if (resource.kind == Resource::SHEET) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(resource.file);
        } else {
            engine::TextureCache::getInstance()->addImage(resource.file);
        }
    }
}

SceneResources::~SceneResources() {
    for (const Resource& resource : list.remove) {
        if (resource.kind == Resource::SHEET) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(resource.file);
        } else {
            engine::TextureCache::getInstance()->removeTextureForKey(resource.file);
        }
    }
}
