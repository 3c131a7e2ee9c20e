// LevelMapLayer: the level grid of the current map. Over the corner ornaments it holds the back
// button, the map's title, the store button, the paged view of the map's 23 level buttons and
// the marks of its pages.
// Choosing an open level makes it the current level and switches to the level run scene; the
// store button pushes the store over the grid; the back button and the back key return to the
// map carousel. While a scene change it asked for is pending, further buttons, levels and keys
// do nothing.
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Size.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Ref;
} // namespace engine

class LevelPageMarks;
class StoreView;

class LevelMapLayer : public engine::Layer {
public:
    static constexpr int ITEMS_PER_PAGE = 12;

    CREATE_FUNC(LevelMapLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void btnBackCallback(engine::Ref* sender);
    void storeCallback(engine::Ref* sender);
    void levelSelectCallback(engine::Ref* sender);
    void onKeyReleasedHandler(engine::KeyCode key, engine::Event* event);

    StoreView* getStoreView() const { return storeView; }
    LevelPageMarks* getPageMarks() const { return pageMarks; }

protected:
    LevelMapLayer() = default;

private:
    void addTitle(int map);
    bool addButtons();
    void addPageMarks(const engine::Size& window);

    StoreView* storeView = nullptr;
    LevelPageMarks* pageMarks = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;
};
