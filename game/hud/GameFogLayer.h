// GameFogLayer: five to seven large clouds drawn over the play field of some later levels,
// drifting or breathing slowly, each in its own slot. With machine 2, 4 or 5 every touch
// blows them further off towards the lower left; the touch still reaches the play field.
// It owns its clouds (a retained list, and children of the layer).
#pragma once

#include <array>

#include "engine/action/Action.h"
#include "engine/base/Size.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class EventListenerTouchOneByOne;
} // namespace engine

class GameFogLayer : public engine::Layer {
public:
    static constexpr int MIN_FOG_COUNT = 5;
    static constexpr int FOG_COUNT_CHOICES = 3;
    static constexpr int MOTION_KINDS = 4;
    static constexpr float BLOW_SECONDS = 12.0f;
    static constexpr const char* CLOUD_FRAME = "fog.png";

    struct CloudSlot {
        float scale;
        float x;
        float y;
    };
    static constexpr std::array<CloudSlot, 7> SLOTS = {{
        {1.5f, 0.1953125f, 0.5859375f},
        {2.5f, 0.4609375f, 0.390625f},
        {1.0f, 0.8056641f, 0.5859375f},
        {1.75f, 0.7177734f, 0.1302083f},
        {1.5f, 0.1220703f, 0.3125f},
        {1.25f, 0.4150391f, 0.0911458f},
        {2.5f, 0.2441406f, 0.1328125f},
    }};

    CREATE_FUNC(GameFogLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The endless motion of a kind (0-3), or nullptr for any other kind.
    engine::Action* setAction(int kind) const;
    // The same number of clouds, back in their slots with new motions.
    void restart();
    void pause() override;
    void resume() override;
    // Machines 2, 4 and 5 blow the clouds away.
    static bool blowsFogAway(unsigned int car);

    int getFogCount() const { return fogCount; }
    const engine::Vector<engine::Sprite*>& getClouds() const { return clouds; }
    bool getIsPaused() const { return isPaused; }

private:
    GameFogLayer() = default;

    void buildClouds();
    bool onTouchBeganHandler();

    engine::Size areaSize;
    bool isPaused = false;
    int fogCount = -1;
    engine::Vector<engine::Sprite*> clouds;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
