// Runs the real program straight on a level, as `--level` does for a player: keys fire the
// players' hooks, and the run leaves none of what it was lent in the saved state.
#include "ProgramRun.h"

#include "engine/backend/sdl/ImageIO.h"
#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

using e2e::ProgramRun;
using testsupport::Picture;

constexpr int EXIT_USAGE = 2;
constexpr int DESIGN_WIDTH = 1136;
constexpr int DESIGN_HEIGHT = 640;
// After the start panel has gone, the key; a little later, while the claw is still out, the
// picture.
constexpr const char* KEY_AT = "3.0";
constexpr const char* SHOT_AT = "3.6";

// Pixels that differ between the two pictures within [left, right) across.
int differingPixels(const Picture& a, const Picture& b, int left, int right) {
    int count = 0;
    for (int y = 0; y < DESIGN_HEIGHT; ++y) {
        for (int x = left; x < right; ++x) {
            count += testsupport::colorDistance(a.at(x, y), b.at(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

class ProgramLevelTest : public testing::Test {
protected:
    void TearDown() override {
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
    }

    // The contest on map 2, one key pressed; the picture a moment later.
    static std::string contestShotAfter(const char* key) {
        ProgramRun run;
        const std::string script = std::string(KEY_AT) + " key " + key + "\n" + SHOT_AT + " shot " +
                                   run.path("shot.png") + "\n";
        EXPECT_TRUE(run.writeFile("play.txt", script));
        EXPECT_EQ(run.run({"--headless", "--save-dir", run.path("save"), "--level", "2:3", "--mode",
                           "contest", "--script", run.path("play.txt")}),
                  0)
            << run.errors();
        return run.readFile("shot.png");
    }

    // The saved state of a run, read the way the game reads it.
    static GameData* savedState(const ProgramRun& run) {
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(run.path("save/settings.xml"));
        return GameData::getInstance();
    }
};

TEST_F(ProgramLevelTest, EachPlayersKeyFiresOnlyThatPlayersHook) {
    const std::string unbound = contestShotAfter("B");
    const struct {
        const char* key;
        int firedLeft;
        int firedRight;
    } cases[] = {
        {"SPACE", 0, DESIGN_WIDTH / 2},
        {"L", DESIGN_WIDTH / 2, DESIGN_WIDTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string fired = contestShotAfter(c.key);
        ASSERT_FALSE(fired.empty());
        ProgramRun pictures;
        ASSERT_TRUE(pictures.writeFile("unbound.png", unbound));
        ASSERT_TRUE(pictures.writeFile("fired.png", fired));
        const Picture still(engine::ImageIO::load(pictures.path("unbound.png")));
        const Picture moved(engine::ImageIO::load(pictures.path("fired.png")));
        ASSERT_TRUE(still.valid() && moved.valid());
        const int firedSide = differingPixels(still, moved, c.firedLeft, c.firedRight);
        const int otherLeft = c.firedLeft == 0 ? DESIGN_WIDTH / 2 : 0;
        const int otherSide =
            differingPixels(still, moved, otherLeft, otherLeft + DESIGN_WIDTH / 2);
        EXPECT_GT(firedSide, 0) << "the claw went out on the key's side";
        EXPECT_EQ(otherSide, 0) << "the other player's side is untouched";
    }
}

TEST_F(ProgramLevelTest, ARunSavesNoneOfWhatItWasLent) {
    ProgramRun run;
    ASSERT_TRUE(run.writeFile("play.txt", "3.0 key SPACE\n"
                                          "4.0 background\n"
                                          "4.5 foreground\n"
                                          "5.0 key ENTER\n"
                                          "6.0 quit\n"));
    ASSERT_EQ(run.run({"--headless", "--save-dir", run.path("save"), "--level", "3:6", "--mode",
                       "coop", "--machine", "5", "--script", run.path("play.txt")}),
              0)
        << run.errors();
    ASSERT_FALSE(run.readFile("save/settings.xml").empty()) << "the run was saved";
    const GameData* saved = savedState(run);
    EXPECT_EQ(saved->currentMap.getValue(), 0u);
    EXPECT_EQ(saved->currentLevel.getValue(), 0u);
    EXPECT_EQ(saved->gameMode, GAME_MODE_SINGLE);
    EXPECT_EQ(saved->equippedCar.getValue(), 0u);
    EXPECT_EQ(saved->carOwned[5].getValue(), 0u);
    EXPECT_EQ(saved->mapProgress[3], -1);
}

TEST_F(ProgramLevelTest, ALevelOutsideTheMapsIsRefusedBeforeAnythingStarts) {
    ProgramRun run;
    EXPECT_EQ(
        run.run({"--headless", "--frames", "1", "--save-dir", run.path("save"), "--level", "0:24"}),
        EXIT_USAGE);
    EXPECT_NE(run.errors().find("--level needs MAP:LEVEL"), std::string::npos) << run.errors();
    EXPECT_TRUE(run.readFile("save/settings.xml").empty());
}

} // namespace
