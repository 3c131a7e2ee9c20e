// firstChildOf: the first direct child of a node that is a T, or nullptr; how tests find a
// screen's layer in its scene or the caption on a button.
#pragma once

#include "engine/scene/Node.h"

namespace testsupport {

template <class T> T* firstChildOf(const engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace testsupport
