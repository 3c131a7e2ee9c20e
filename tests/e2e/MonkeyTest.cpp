// A seeded monkey plays the game from a fresh install over every screen and checks, every
// frame, that nothing breaks what must hold (see Monkey). `e2e_tests --gtest_filter=Monkey*
// --frames N` plays N frames instead of the 200,000 of the test run.
#include "Monkey.h"

#include "engine/platform/DeviceLanguage.h"
#include "support/GameStateTest.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned long DEFAULT_FRAMES = 200000;
constexpr unsigned int SEED = 20261225;

unsigned long framesToPlay() {
    const std::vector<std::string> args = testing::internal::GetArgvs();
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--frames") {
            return std::stoul(args[i + 1]);
        }
    }
    return DEFAULT_FRAMES;
}

// The splash shows only on a Chinese device, so the monkey plays on one to reach every screen.
class MonkeyTest : public testsupport::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        ASSERT_TRUE(engine::DeviceLanguage::setOverride("zh"));
    }
    void TearDown() override {
        engine::DeviceLanguage::clearOverride();
        GameStateTest::TearDown();
    }
};

TEST_F(MonkeyTest, PlaysEveryScreenAtRandomWithoutBreakingAnything) {
    e2e::Monkey monkey(engine, SEED);
    monkey.play(framesToPlay());
    const e2e::Monkey::Report& report = monkey.report();
    std::printf("%s", monkey.describe().c_str());
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    for (const char* screen : {"splash", "menu", "mode", "map", "levels", "game", "game/pause",
                               "game/results", "store", "background"}) {
        EXPECT_GT(report.screens.count(screen), 0u) << screen << " never shown";
    }
    const auto dialogs =
        std::count_if(report.screens.begin(), report.screens.end(), [](const auto& seen) {
            return seen.first.find("/dialog:") != std::string::npos;
        });
    EXPECT_GT(dialogs, 1) << "the dialogs were not reached";
    EXPECT_GT(report.levels.size(), 1u);
    EXPECT_GT(report.savedStatesChecked, 0);
}

} // namespace
