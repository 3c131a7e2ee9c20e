#pragma once

#include "engine/backend/NativeHandles.h"
#include "engine/core/View.h"

// The View of a desktop window: its frame size is the window's size in window coordinates
// (the space mouse positions come in), refreshed whenever the window changes size, so that
// pointer positions map back onto the stretched design window. end() asks the window to
// close.
namespace engine {

class DesktopView : public View {
public:
    // Autoreleased; nullptr for a null window.
    static DesktopView* create(NativeWindow* window);

    // Reads the window's current size.
    void refreshFrameSize();
    void end() override;
    bool isCloseRequested() const { return _closeRequested; }

protected:
    DesktopView() = default;

private:
    NativeWindow* _window = nullptr;
    bool _closeRequested = false;
};

} // namespace engine
