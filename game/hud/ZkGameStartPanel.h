// ZkGameStartPanel: the base of the panels that open every level run before the timer starts.
// The play field fills a panel with the coming run's values, places it, and runs the panel's
// animation on the panel node followed by its own end-of-panel handler.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class FiniteTimeAction;
}

class ZkGameStartPanel : public engine::Node {
public:
    // The panel's animation, to be run at once on the panel node itself; it may also start
    // animations on the panel's children. A new action on every call.
    virtual engine::FiniteTimeAction* getAction() = 0;
    // Fills the panel with the values of the coming run.
    virtual void setArgs() = 0;

protected:
    // Every panel comes to rest this fraction of the window height below the top edge.
    static constexpr float DROP_FRACTION = 0.5208333f;

    ZkGameStartPanel() = default;
};
