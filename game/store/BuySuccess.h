// BuySuccess: the full-screen celebration of a newly bought machine: the machine's picture on
// a turning burst of light under "purchase successful", with sparkles and twinkling stars, on
// a translucent black layer. It takes every touch while shown and goes away when a touch ends.
#pragma once

#include "engine/base/Macros.h"
#include "engine/scene/LayerColor.h"

class BuySuccess : public engine::LayerColor {
public:
    CREATE_FUNC(BuySuccess)
    bool init() override;

    // Builds the celebration for machine `index`.
    bool initWithImage(int index);

    void onEnter() override;
    void onExit() override;

protected:
    BuySuccess() = default;
};
