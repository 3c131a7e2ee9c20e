// NoticeOverlay: how the desktop shows the Java side's toasts. It keeps one node of dark
// boxes with the notice texts near the bottom of the window and keeps it on top of whatever
// scene is running (a phone draws its toasts over the app the same way). It owns the node.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace desktop {

class NoticeOverlay {
public:
    static constexpr int OVERLAY_Z_ORDER = 1 << 20;

    NoticeOverlay();
    ~NoticeOverlay();
    NoticeOverlay(const NoticeOverlay&) = delete;
    NoticeOverlay& operator=(const NoticeOverlay&) = delete;

    // Shows these texts, newest at the bottom, over the running scene. Call before each frame.
    void show(const std::vector<std::string>& texts);
    engine::Node* getNode() const { return node; }

private:
    engine::Node* node;
    std::vector<std::string> shown;
};

} // namespace desktop
