// ZkExitableNode: the interface of the in-run panels that close through their own animation
// (results and pause), so a back-key handler can close whichever panel is open. Panels derive
// from an engine layer as well and are owned by the scene graph, never deleted through this
// interface.
#pragma once

class ZkExitableNode {
public:
    virtual void onQuit() = 0;

protected:
    ZkExitableNode() = default;
    ZkExitableNode(const ZkExitableNode&) = default;
    ZkExitableNode& operator=(const ZkExitableNode&) = default;
    ~ZkExitableNode() = default;
};
