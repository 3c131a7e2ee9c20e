// MapLayer: the map screen. Over the common background and the corner ornaments it holds the
// back button and the carousel of the four map cards. Choosing an open map makes it the current
// map and replaces the screen with that map's level grid; the back button and the back key
// return to the mode selection. While a scene change it asked for is pending, further buttons,
// cards and keys do nothing.
#pragma once

#include "engine/base/Macros.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Ref;
} // namespace engine

class ScrollPage;

class MapLayer : public engine::Layer {
public:
    CREATE_FUNC(MapLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void btnBackCallback(engine::Ref* sender);
    void onKeyReleasedHandler(engine::KeyCode key, engine::Event* event);
    void mapCallback(engine::Ref* sender);
    void mapClickCallback(engine::Ref* sender);

    ScrollPage* getScrollPage() const { return scrollPage; }

protected:
    MapLayer() = default;

private:
    ScrollPage* scrollPage = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;
};
