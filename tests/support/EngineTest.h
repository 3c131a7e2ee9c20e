// EngineTest: the GoogleTest fixture over HeadlessEngine; derive test fixtures from it.
// The engine shuts down in TearDown, before the derived fixture's members are destroyed, so
// nodes may refer to those members until the end.
#pragma once

#include <gtest/gtest.h>

#include "HeadlessEngine.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { engine.shutdown(); }

    HeadlessEngine engine;
};

} // namespace testsupport
