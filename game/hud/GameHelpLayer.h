// GameHelpLayer: the guided tour over the first level run: it pauses the run, dims the screen
// and walks through sixteen steps, each with a text on a dark plate in the middle of the screen
// and a blinking hand pointing at a control, or showing an item or one of the map's animals.
// Every touch moves to the next step; after the last the layer removes itself, and leaving the
// stage resumes the run through its host (not owned).
#pragma once

#include <array>

#include "engine/scene/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
} // namespace engine

class GameRunHost;

// The number of steps, and the tag of the item or animal a step shows.
inline constexpr int max_step = 16;
inline constexpr int tag_goods = 65347;

class GameHelpLayer : public engine::LayerColor {
public:
    enum GoodsKind { GOODS_NONE = 0, GOODS_ITEM = 1, GOODS_ANIMAL = 2 };

    struct Step {
        const char* textName;
        float handX;
        float handY;
        int goodsKind;
        // A sprite frame for an item; for an animal the stored kind (250-252), which becomes
        // kind + 3 * map - 250.
        const char* goods;
    };
    static const std::array<Step, max_step> STEPS;
    static constexpr int HELP_Z_ORDER = 4;

    // Pauses the run, opens the tour on the running scene and clears the tutorial flag.
    static void showHelpLayer(GameRunHost* host);
    static GameHelpLayer* create(GameRunHost* host);
    // The animal a stored kind shows on a map.
    static int animalKindFor(const char* stored, unsigned int map);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTeachInfoByStep(int s);
    void removeSelf();

    int getStep() const { return step; }
    int getGoodsKind() const { return goodsKind; }
    engine::Label* getTextLabel() const { return textLabel; }
    // The line that says how to go on to the next step.
    engine::Label* getContinueLabel() const { return continueLabel; }
    engine::Sprite* getHand() const { return hand; }

private:
    explicit GameHelpLayer(GameRunHost* host) : host(host) {}
    // The plate sized to the label with its padding, centred on it.
    static void fitPlate(engine::LayerColor* plate, const engine::Label* label);

    engine::Label* textLabel = nullptr;
    engine::LayerColor* textPlate = nullptr;
    engine::Label* continueLabel = nullptr;
    engine::Sprite* hand = nullptr;
    int step = 0;
    int goodsKind = GOODS_NONE;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    GameRunHost* host = nullptr;
};
