// Scene: the root of a screen's node tree, the unit the Director runs, replaces, pushes and
// pops. It covers the whole design window and places itself by its bottom-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    CREATE_FUNC(Scene)

    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
