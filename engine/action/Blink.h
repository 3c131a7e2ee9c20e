// Blink: toggles its target's visibility `times` times over a duration (hidden in the first
// half of each blink, shown in the second), and restores the original visibility when it
// stops. Reverse: the same blink.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Blink() = default;
    bool initWithDuration(float duration, int times);

    int _times = 1;
    bool _originalVisible = true;
};

} // namespace engine
