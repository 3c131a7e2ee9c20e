// ZkExitableLayer: the base of the game's modal dialogs. It opens with a springy zoom, then
// dims everything behind it with a veil; while on stage it takes every touch, so nothing
// beneath reacts; it closes with the reverse zoom and removes itself. A dialog sits on the
// running scene at z-order 127 under EXITABLE_DIALOG_TAG, which is how back-key handlers find
// it. The veil is the dialog's own child, behind its content.
#pragma once

#include "engine/base/Color4B.h"
#include "engine/scene/Layer.h"

class ZkExitableLayer : public engine::Layer {
public:
    static constexpr int EXITABLE_DIALOG_TAG = 0xFF999;
    static constexpr int EXITABLE_VEIL_TAG = 0xFF110;
    static constexpr int EXITABLE_DIALOG_Z_ORDER = 127;
    static constexpr int VEIL_Z_ORDER = -1;
    static constexpr engine::Color4B VEIL_COLOR{0, 0, 0, 160};
    static constexpr float ZOOM_SECONDS = 0.5f;

    CREATE_FUNC(ZkExitableLayer)

    // Adds the dialog to the running scene under the dialog tag and z-order and opens it.
    static void openOnRunningScene(ZkExitableLayer* dialog);
    // The back key's first step: when the running scene has a child under the dialog tag,
    // closes it if it is a dialog and returns true (the key is used up); false when there is
    // none, so the screen's own back action runs.
    static bool quitOpenDialog();

    // Zooms in from nothing, then shows the veil.
    virtual void onShow();
    // Takes the veil away at once, zooms out, then removes the dialog.
    virtual void onQuit();
    virtual void showCallback();
    virtual void quitCallback();

    void onEnter() override;
    void onExit() override;

protected:
    ZkExitableLayer() = default;
};
