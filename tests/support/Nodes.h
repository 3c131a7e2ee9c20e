// Finding nodes the way a player sees them: the running scene, where a node's anchor point is
// on the screen, and the nodes of a kind anywhere below a node.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/FirstChildOf.h"

namespace testsupport {

// Where the game puts what it opens over a screen: a dialog under this tag on the running
// scene, a level run's results or pause panel under the other.
inline constexpr int DIALOG_TAG = 0xFF999;
inline constexpr int PANEL_TAG = 1044737;

inline engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

template <class SceneType> bool isShowing() {
    return dynamic_cast<SceneType*>(runningScene()) != nullptr;
}

// The first direct child of the running scene that is a T, or nullptr.
template <class T> T* runningLayer() {
    return firstChildOf<T>(runningScene());
}

inline engine::Vec2 onScreen(const engine::Node* node) {
    return node->convertToWorldSpaceAR(engine::Vec2::ZERO);
}

// Every T below `root` (not `root` itself), depth first in child order, that `accept` takes.
template <class T>
std::vector<T*> findNodes(const engine::Node* root,
                          const std::function<bool(const T*)>& accept = nullptr) {
    std::vector<T*> found;
    if (root == nullptr) {
        return found;
    }
    for (engine::Node* child : root->getChildren()) {
        if (auto* node = dynamic_cast<T*>(child); node != nullptr && (!accept || accept(node))) {
            found.push_back(node);
        }
        for (T* below : findNodes<T>(child, accept)) {
            found.push_back(below);
        }
    }
    return found;
}

// The first of findNodes(), or nullptr.
template <class T>
T* findNode(const engine::Node* root, const std::function<bool(const T*)>& accept = nullptr) {
    std::vector<T*> found = findNodes<T>(root, accept);
    return found.empty() ? nullptr : found.front();
}

} // namespace testsupport
