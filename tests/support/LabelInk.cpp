/*
 * Finds the box around a label's visible pixels by scanning its text texture, then carries that
 * box through the node's transform into window coordinates.
 */
#include "LabelInk.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Texture2D.h"
#include "engine/scene/Label.h"

namespace testsupport {

engine::Rect inkOf(const engine::Label* label) {
    const engine::Texture2D* t = label != nullptr ? label->getTextTexture() : nullptr;
    if (t == nullptr) {
        return engine::Rect();
    }
    // The bounds start inside out, so the first inked pixel sets all four; right still at -1 means
    // that no pixel had any alpha.
    int left = t->getPixelsWide();
    int right = -1;
    int top = t->getPixelsHigh();
    int bottom = -1;
    for (int y = 0; y < t->getPixelsHigh(); ++y) {
        for (int x = 0; x < t->getPixelsWide(); ++x) {
            if ((t->getPixelARGB(x, y) >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return engine::Rect();
    }
    // Texture rows run downwards and label space upwards. In a texture 40 high, ink in rows 5 to
    // 14 gives y = 40 - 15 = 25 and height 10.
    const float height = static_cast<float>(t->getPixelsHigh());
    return engine::Rect(static_cast<float>(left), height - static_cast<float>(bottom + 1),
                        static_cast<float>(right + 1 - left), static_cast<float>(bottom + 1 - top));
}

engine::Rect inWindow(const engine::Node* node, const engine::Rect& local) {
    // Two opposite corners are enough for a node that is moved, scaled or mirrored; min and abs
    // keep the size positive when mirroring swaps them.
    const engine::Vec2 a = node->convertToWorldSpace(local.origin);
    const engine::Vec2 b =
        node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
}

engine::Rect inkInWindow(const engine::Label* label) {
    // inkOf() accepts a null label but inWindow() dereferences its node, so the label must exist.
    return inWindow(label, inkOf(label));
}

} // namespace testsupport
