// ScreenBackground: the full-window picture a screen opens with, centred on the window. A
// missing picture leaves the screen without one (the lookup counts it as missing).
#pragma once

namespace engine {
class Node;
}

class ScreenBackground {
public:
    // Adds the standalone image `picture` to `screen`, centred on the window.
    static void addTo(engine::Node* screen, const char* picture);
};
