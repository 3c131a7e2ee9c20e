/*
 * Checks that frameDelta() passes the measured time on but keeps it between 0 and 0.1 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/FrameTime.h"

TEST(FrameTimeTest, FrameTimeIsTheMeasuredTimeCapped) {
    struct Case {
        double measured;
        float dt;
    };
    // 2.5 s is cut to 0.1, and -1.0 becomes 0.
    const std::vector<Case> cases = {{0.0, 0.0f}, {1.0 / 60, 1.0f / 60}, {0.05, 0.05f},
                                     {0.1, 0.1f}, {2.5, 0.1f},           {-1.0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(host::FrameTime::frameDelta(c.measured), c.dt) << c.measured;
    }
}
