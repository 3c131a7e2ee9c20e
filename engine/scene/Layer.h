// Layer: a full-window node to group a screen's content; like a scene it covers the design
// window and places itself by its bottom-left corner (its anchor is ignored for position).
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    CREATE_FUNC(Layer)

    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
