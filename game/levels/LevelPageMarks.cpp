/*
 * Lays out one unlit mark per page, centred on the node's own origin, and moves a single lit mark
 * over the one whose page is showing. The page count is fixed at creation.
 */
#include "game/levels/LevelPageMarks.h"

#include <new>

#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* MARK_FRAME = "level_page_nor.png";
constexpr const char* LIT_MARK_FRAME = "level_page_down.png";
constexpr int LIT_MARK_Z = 1;

} // namespace

LevelPageMarks* LevelPageMarks::create(int pageCount) {
    auto* marks = new (std::nothrow) LevelPageMarks();
    return engine::autoreleaseIfInitialised(marks, marks != nullptr &&
                                                       marks->initWithPageCount(pageCount));
}

bool LevelPageMarks::initWithPageCount(int count) {
    if (!Node::init() || count < 1) {
        return false;
    }
    pageCount = count;
    for (int page = 1; page <= pageCount; ++page) {
        if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(MARK_FRAME)) {
            // Placed by page number, so a mark that could not be created leaves a gap and the
            // others stay put.
            mark->setPosition(markX(page), 0.0f);
            marks.pushBack(mark);
            addChild(mark);
        }
    }
    litMark = engine::Sprite::createWithSpriteFrameName(LIT_MARK_FRAME);
    if (litMark != nullptr) {
        addChild(litMark, LIT_MARK_Z);
    }
    showPage(1);
    return true;
}

// Centres the row on x = 0: two pages give -20 and 20, three give -40, 0 and 40.
float LevelPageMarks::markX(int page) const {
    return (static_cast<float>(page) - static_cast<float>(pageCount + 1) / 2.0f) * SPACING;
}

void LevelPageMarks::showPage(int page) {
    if (page < 1 || page > pageCount) {
        return;
    }
    shownPage = page;
    if (litMark != nullptr) {
        litMark->setPosition(markX(page), 0.0f);
    }
}
