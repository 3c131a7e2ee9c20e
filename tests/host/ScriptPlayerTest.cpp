/*
 * A parsed script is played against a clock that the tests set by hand, and whatever it causes is
 * written to one journal in order of arrival. Touches and keys travel through the input injector
 * and the engine's event dispatcher to listeners, while application changes, key offers and shots
 * arrive by direct calls. Comparing the journal after each step shows what played on that frame
 * and in which sequence.
 */
#include "host/ScriptPlayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/InputInjector.h"
#include "engine/core/Touch.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::InputScript;
using host::ScriptPlayer;

// Everything the script reaches, in the order it arrives.
class Journal : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { entries.push_back("background"); }
    void applicationWillEnterForeground() override { entries.push_back("foreground"); }

    // The application callbacks, the listeners and the callbacks given to playDue all append here,
    // which is what makes their relative order visible.
    std::vector<std::string> entries;
};

class ScriptPlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            // Only the x position is noted, cut to a whole number, so a tap at 100 200 reads "down
            // 100".
            journal.entries.push_back("down " +
                                      std::to_string(static_cast<int>(touch->getLocation().x)));
            // Returning true claims the touch, so that its end is delivered to this listener as
            // well.
            return true;
        };
        touches->onTouchEnded = [this](engine::Touch*, engine::Event*) {
            journal.entries.push_back("up");
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
            journal.entries.push_back("pressed " + std::to_string(static_cast<int>(key)));
        };
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            journal.entries.push_back("released " + std::to_string(static_cast<int>(key)));
        };
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithFixedPriority(touches, 1);
        dispatcher->addEventListenerWithFixedPriority(keys, 1);
    }

    // The events are moved out of the parse result into the player. A script that does not parse
    // marks the test as failed but does not stop it.
    static ScriptPlayer playerFor(const std::string& text) {
        InputScript::Result read = InputScript::parse(text);
        EXPECT_EQ(read.error, "");
        return ScriptPlayer(std::move(read.events));
    }

    // Passes on the result of playDue, which is false once the quit command has been reached. The
    // first callback is told of a key before it is injected, so "offered" comes ahead of "pressed"
    // in the journal.
    bool play(ScriptPlayer& player, double now) {
        return player.playDue(
            now, input, journal,
            [this](engine::KeyCode key) {
                journal.entries.push_back("offered " + std::to_string(static_cast<int>(key)));
            },
            [this](const std::string& path) { journal.entries.push_back("shot " + path); });
    }

    engine::InputInjector input;
    Journal journal;
};

TEST_F(ScriptPlayerTest, PlaysEachInputOnTheFrameThatReachesItsTimeAndStopsAtQuit) {
    ScriptPlayer player = playerFor("0.5 tap 100 200\n"
                                    "0.5 key A\n"
                                    "1.0 shot first.png\n"
                                    "1.5 back\n"
                                    "2.0 quit\n"
                                    "2.5 tap 300 200\n");
    // A frame that starts a rounding error short of 0.5 s plays the inputs at 0.5 s.
    EXPECT_TRUE(play(player, 0.49));
    // A hundredth of a second early is too early; the tolerance for rounding is far smaller than
    // that.
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(play(player, 0.5 - 1e-12));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"down 100", "up", "offered 50",
                                                         "pressed 50", "released 50"}));
    // Clearing between steps leaves only the entries of the next frame to compare.
    journal.entries.clear();
    // The clock jumps past 1.0, so the shot and the back command play on the same frame, in script
    // order. The back command presses and releases its key without an "offered" entry, unlike the
    // key command above.
    EXPECT_TRUE(play(player, 1.5));
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"shot first.png", "pressed 6", "released 6"}));
    journal.entries.clear();
    EXPECT_FALSE(player.isDone());
    // Both remaining times have passed at 3.0, but quit at 2.0 ends the play before the tap at 2.5
    // is reached.
    EXPECT_FALSE(play(player, 3.0));
    EXPECT_TRUE(journal.entries.empty());
    // The tap after quit is still unplayed, so a caller must stop on the false result above and
    // not wait for isDone.
    EXPECT_FALSE(player.isDone());
}

TEST_F(ScriptPlayerTest, TheApplicationGoesToTheBackgroundAndBackOnceEachWay) {
    // Five commands leave three journal entries, because a command that asks for the state the
    // application is already in has no effect.
    ScriptPlayer player = playerFor("0.1 background\n"
                                    "0.2 background\n"
                                    "0.3 foreground\n"
                                    "0.4 foreground\n"
                                    "0.5 background\n");
    EXPECT_TRUE(play(player, 0.2));
    EXPECT_TRUE(player.isInBackground());
    EXPECT_TRUE(play(player, 0.4));
    EXPECT_FALSE(player.isInBackground());
    EXPECT_TRUE(play(player, 0.5));
    EXPECT_TRUE(player.isInBackground());
    // A script without quit is done once its last event has been played.
    EXPECT_TRUE(player.isDone());
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"background", "foreground", "background"}));
}

TEST_F(ScriptPlayerTest, ShotsLeftToTheProgramAreListedUntilPlayed) {
    ScriptPlayer player = playerFor("0.5 shot a.png\n"
                                    "0.5 tap 10 10\n"
                                    "1.0 shot b.png\n");
    EXPECT_TRUE(player.dueShots(0.4).empty());
    // Asking does not use a shot up: a.png is listed again by the next call, which looks further
    // ahead.
    EXPECT_EQ(player.dueShots(0.5), (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(player.dueShots(1.0), (std::vector<std::string>{"a.png", "b.png"}));
    // Without a shot taker a shot is passed over among the inputs.
    EXPECT_TRUE(player.playDue(0.5, input, journal, nullptr));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"down 10", "up"}));
    // Playing up to 0.5 moved past a.png even though nobody took it, so a program that takes its
    // own shots must ask for the due ones before it calls playDue.
    EXPECT_EQ(player.dueShots(1.0), (std::vector<std::string>{"b.png"}));
}

} // namespace
