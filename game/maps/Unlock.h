// Unlock: the congratulation panel shown over a paused level run when the fourth gem of a map
// has just opened the next map. It names the map now open (the highest unlocked one) over a
// translucent veil that takes every touch; the touch that ends on it removes the panel and
// resumes the run through its host (not owned).
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class GameRunHost;

class Unlock : public engine::LayerColor {
public:
    static constexpr const char* MAP_NAMES[] = {"str_map_name_0", "str_map_name_1",
                                                "str_map_name_2", "str_map_name_3"};

    static Unlock* create(GameRunHost* host);

    bool init() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

private:
    explicit Unlock(GameRunHost* host) : host(host) {}

    GameRunHost* host = nullptr;
};
