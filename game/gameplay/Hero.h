// Hero: the miner standing on a player station's machine. He has five animated moods (normal,
// laughing, straining, angry, blinking) and plays the animation and sound of the mood the
// station sets. He owns his one sprite; the mood animations live in the engine's animation
// cache under their names ("normal", "laugh", "strenous", "angery", "blink").
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

enum HERO_STATE : int32_t {
    HERO_NORMAL = 0,
    HERO_LAUGH = 1,
    HERO_STRENOUS = 2,
    HERO_ANGERY = 3,
    HERO_BLINK = 4,
};

class Hero : public engine::Node {
public:
    static constexpr int HERO_STATE_COUNT = 5;

    CREATE_FUNC(Hero)

    ~Hero() override;
    bool init() override;

    // Loads the mood animations, shows the rest frame and settles on blinking. The frame
    // names do not depend on the index.
    void setHeroIndex(int index);
    // Builds the five mood animations from their frames and stores each in the animation
    // cache under its name, replacing any earlier entry; the rest frame becomes the first
    // blink frame.
    void loadAnimation();
    // Switches mood: stops the running animation, shows the rest frame, plays the new mood's
    // animation and sound. Setting the current mood again does nothing.
    void setHeroState(HERO_STATE state);
    // The end of a laugh or an angry fit.
    void actionEndCallback();

    HERO_STATE getHeroState() const { return heroState; }
    engine::Sprite* getSprite() const { return sprite; }
    engine::SpriteFrame* getRestFrame() const { return restFrame; }

    // Hold or release the miner and his sprite.
    void pause() override;
    void resume() override;

private:
    Hero() = default;

    void setRestFrame(engine::SpriteFrame* frame);

    HERO_STATE heroState = HERO_BLINK;
    engine::Sprite* sprite = nullptr;
    engine::SpriteFrame* restFrame = nullptr;
};
