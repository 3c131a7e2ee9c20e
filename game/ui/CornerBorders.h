// CornerBorders: the four ornaments that frame the selection screens (mode, map and level
// choice), each anchored on its own window corner and carrying its twinkling stars. Holds no
// state; the screen that asks owns the pieces.
#pragma once

namespace engine {
class Node;
}

class CornerBorders {
public:
    static constexpr int Z_ORDER = 1;

    // Adds the four pieces to `screen`, placed on the corners of the window.
    static void addTo(engine::Node* screen);
};
