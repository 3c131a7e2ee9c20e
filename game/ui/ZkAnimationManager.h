// ZkAnimationManager: builds frame animations from numbered sprite frames ("<base>_0.png",
// "<base>_1.png", ...) and keeps them in the engine's animation cache under their base name,
// so every user of one base name shares one animation. The manager itself holds no state;
// the cache owns the animations.
#pragma once

#include <string>

namespace engine {
class Animation;
}

class ZkAnimationManager {
public:
    static ZkAnimationManager* getInstance();
    static void releaseInstance();

    // The cached animation of `baseName` when there is one (the count and delay of later calls
    // are then ignored); otherwise frames 0 .. count - 1 from the sprite-frame cache, played
    // once with `delayPerFrame` seconds per frame, cached and returned. An animation that
    // misses frames (each miss is counted) is returned without being cached, so it is built
    // again once its sheet is loaded.
    engine::Animation* getAnimationByName(const std::string& baseName, int count,
                                          float delayPerFrame);

    ZkAnimationManager(const ZkAnimationManager&) = delete;
    ZkAnimationManager& operator=(const ZkAnimationManager&) = delete;

private:
    ZkAnimationManager() = default;
    ~ZkAnimationManager() = default;
};
