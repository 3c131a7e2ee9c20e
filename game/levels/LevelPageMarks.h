// LevelPageMarks: a row of page marks under the level grid, one per page, the mark of the page
// showing lit, in the style of the map carousel's dots, so that a player sees that another
// page exists and which one is in front.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class LevelPageMarks : public engine::Node {
public:
    static constexpr float SPACING = 40.0f;

    static LevelPageMarks* create(int pageCount);

    // Lights the mark of `page` (counted from 1); other values are ignored.
    void showPage(int page);
    int getShownPage() const { return shownPage; }
    const engine::Vector<engine::Sprite*>& getMarks() const { return marks; }
    engine::Sprite* getLitMark() const { return litMark; }

private:
    bool initWithPageCount(int pageCount);
    float markX(int page) const;

    engine::Vector<engine::Sprite*> marks;
    engine::Sprite* litMark = nullptr;
    int pageCount = 0;
    int shownPage = 0;
};
