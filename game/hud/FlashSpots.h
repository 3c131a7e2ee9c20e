// FlashSpots: the star decorations of a panel, as a table of (type, size, place) entries whose
// places are shares of the decorated node's size, and the one function that puts them on it.
#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "game/ui/Flash.h"

struct FlashSpot {
    int type;
    float size;
    float x;
    float y;
};

inline void addFlashSpots(engine::Node* parent, std::span<const FlashSpot> spots, int zOrder = 0) {
    if (parent == nullptr) {
        return;
    }
    const engine::Size size = parent->getContentSize();
    for (const FlashSpot& spot : spots) {
        Flash* star = Flash::create();
        if (star == nullptr) {
            continue;
        }
        star->setType(static_cast<STAR_TYPE>(spot.type));
        star->setSize(spot.size);
        star->setPosition(size.width * spot.x, size.height * spot.y);
        parent->addChild(star, zOrder);
    }
}
