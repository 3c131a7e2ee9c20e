/*
 * Clamps a measured time: 0.25 becomes 0.1, and a negative one becomes 0.
 */
#include "host/FrameTime.h"

#include <algorithm>

namespace host {

float FrameTime::frameDelta(double measuredSeconds) {
    return static_cast<float>(std::clamp(measuredSeconds, 0.0, MAX_FRAME_SECONDS));
}

} // namespace host
