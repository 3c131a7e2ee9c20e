// MapNode: one card of the map carousel. It shows the map's miniature in a frame with a glow
// and the map's hero; an unlocked map also shows its level count out of 23 and can light its
// frame when it is the card in front, a locked map shows a lock instead. The carousel offers
// it the taps: a card takes a tap inside its frame unless it is locked, and a confirmed tap on
// the card in front calls its touched callback with the card.
#pragma once

#include <array>
#include <functional>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class Ref;
class Sprite;
class Touch;
} // namespace engine

class MapNode : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr int PIECE_COUNT = 4;
    // The card's frame area, centred on its origin.
    static constexpr float FRAME_WIDTH = 665.0f;
    static constexpr float FRAME_HEIGHT = 420.0f;

    // The card of map mapIndex (0 to 3), its look read from the game state.
    static MapNode* create(int mapIndex);

    bool onTouchBeganHandler(engine::Touch* touch);
    bool onTouchEndHandler(bool confirmed);
    void selectMap();
    void normalMap();

    template <class T> void setTouchedCallback(T* target, void (T::*member)(engine::Ref*)) {
        touchedCallback = [target, member](engine::Ref* card) { (target->*member)(card); };
    }

    int getMapIndex() const { return mapIndex; }
    bool isLocked() const { return locked; }
    bool isPressed() const { return pressed; }
    bool isSelected() const { return selected; }
    const std::array<engine::Sprite*, PIECE_COUNT>& getNormalPieces() const { return normalPieces; }
    // All null on a locked card.
    const std::array<engine::Sprite*, PIECE_COUNT>& getHighlightPieces() const {
        return highlightPieces;
    }

protected:
    explicit MapNode(int mapIndex);
    bool init() override;

private:
    void addProgressTag(int progress);
    void addPieceStars(const std::array<engine::Sprite*, PIECE_COUNT>& pieces);

    int mapIndex;
    std::array<engine::Sprite*, PIECE_COUNT> normalPieces{};
    std::array<engine::Sprite*, PIECE_COUNT> highlightPieces{};
    engine::Rect touchRect{-FRAME_WIDTH / 2, -FRAME_HEIGHT / 2, FRAME_WIDTH, FRAME_HEIGHT};
    bool pressed = false;
    bool locked = true;
    bool selected = false;
    Callback touchedCallback;
};
