/*
 * Keeps named animations in a lazily created singleton, with one counted reference per entry.
 * Adding takes the reference, and replacing, removing or destroying the cache gives it back;
 * lookups hand out the pointer without retaining it.
 */
#include "engine/cache/AnimationCache.h"

#include "engine/scene/Animation.h"

namespace engine {

namespace {
AnimationCache* instance = nullptr;
} // namespace

AnimationCache* AnimationCache::getInstance() {
    if (instance == nullptr) {
        instance = new AnimationCache;
    }
    return instance;
}

void AnimationCache::destroyInstance() {
    // Pointers from getInstance() end here; the next call creates an empty cache.
    delete instance;
    instance = nullptr;
}

AnimationCache::~AnimationCache() {
    for (auto& entry : _animations) {
        entry.second->release();
    }
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation == nullptr) {
        return;
    }
    // Retained before the old entry is released, so adding the same animation again under its name
    // cannot destroy it.
    animation->retain();
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        _animations.emplace(name, animation);
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        _animations.erase(it);
    }
}

} // namespace engine
