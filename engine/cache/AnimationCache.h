#pragma once

#include <string>
#include <unordered_map>

// Frame animations by name, for the life of the process unless removed. The cache holds a
// counted reference to each; adding under a name that is taken replaces the entry, while an
// action still playing the old animation keeps it alive.
namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when no animation has that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    std::size_t getAnimationCount() const { return _animations.size(); }

    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::unordered_map<std::string, Animation*> _animations;
};

} // namespace engine
