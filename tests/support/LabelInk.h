// LabelInk: where a font label's picture holds ink (outline included), for tests that check
// what a player sees of a text rather than the box it is laid out in.
#pragma once

#include "engine/base/Rect.h"

namespace engine {
class Label;
class Node;
} // namespace engine

namespace testsupport {

// In the label's own space (y upwards); an empty rectangle when nothing is drawn.
engine::Rect inkOf(const engine::Label* label);
// A rectangle of node's own space, in window coordinates.
engine::Rect inWindow(const engine::Node* node, const engine::Rect& local);
// The label's ink in window coordinates.
engine::Rect inkInWindow(const engine::Label* label);

} // namespace testsupport
