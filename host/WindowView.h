#pragma once

#include "engine/backend/NativeHandles.h"
#include "engine/core/View.h"

// WindowView: the View of a program's window (the desktop's, or the page's canvas): its frame size
// is the window's size in window coordinates (the space mouse positions come in), refreshed
// whenever the window changes size, so that pointer positions map back onto the stretched design
// window. end() asks the window to close.
namespace host {

class WindowView : public engine::View {
public:
    // Autoreleased; nullptr for a null window.
    static WindowView* create(engine::NativeWindow* window);

    // Reads the window's current size.
    void refreshFrameSize();
    void end() override;
    bool isCloseRequested() const { return _closeRequested; }

protected:
    WindowView() = default;

private:
    engine::NativeWindow* _window = nullptr;
    bool _closeRequested = false;
};

} // namespace host
