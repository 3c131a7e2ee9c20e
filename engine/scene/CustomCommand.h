#pragma once

#include <functional>

// A piece of drawing work that a node queues among its sprites, in draw order: typically
// turning clipping on before its children and off after them. The function runs when the
// renderer reaches the command, after everything queued before it has been drawn.
namespace engine {

class Renderer;

class CustomCommand {
public:
    // Kept for callers that give the command a depth; drawing order is queue order.
    void init(float globalZOrder) { _globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return _globalZOrder; }

    std::function<void()> func;
    // Like func, for work that needs the renderer (clipping); both run when both are set.
    std::function<void(Renderer*)> renderFunc;

    void execute(Renderer* renderer) const {
        if (func) {
            func();
        }
        if (renderFunc) {
            renderFunc(renderer);
        }
    }

private:
    float _globalZOrder = 0.0f;
};

} // namespace engine
