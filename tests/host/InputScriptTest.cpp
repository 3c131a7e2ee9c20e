/*
 * Script text goes in as strings, and what comes out is compared as whole events or as error
 * messages. The accepting tests build the event they expect with two small helpers and compare it
 * with what the parser returned. The refusing tests check the message and also that no events came
 * back with it. A result therefore carries either events or an error, and the tests look at the
 * error before they index into the events.
 */
#include "host/InputScript.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;
using host::InputScript;
using host::ScriptEvent;
using Kind = ScriptEvent::Kind;

// Fields not set here keep the defaults of ScriptEvent, so a command without a position or touch
// id is expected to leave them untouched.
ScriptEvent event(double seconds, Kind kind, int line) {
    ScriptEvent e;
    e.seconds = seconds;
    e.kind = kind;
    e.line = line;
    return e;
}

// A tap names no finger in the script, yet its expected event is built with touch id 0; the other
// touch commands give theirs as the first value.
ScriptEvent touch(double seconds, Kind kind, int id, float x, float y, int line) {
    ScriptEvent e = event(seconds, kind, line);
    e.touchId = id;
    e.x = x;
    e.y = y;
    return e;
}

TEST(InputScriptTest, ReadsEveryKindOfLine) {
    // The line number 0 is only a placeholder here and in the next event, because the loop below
    // sets it for each case.
    ScriptEvent key = event(2.5, Kind::KEY, 0);
    key.key = KeyCode::KEY_SPACE;
    ScriptEvent shot = event(4, Kind::SHOT, 0);
    shot.path = "out/menu.png";
    const struct {
        const char* line;
        ScriptEvent expected;
    } cases[] = {
        {"0 tap 568 320", touch(0, Kind::TAP, 0, 568, 320, 1)},
        {"0.25 down 1 10.5 20", touch(0.25, Kind::DOWN, 1, 10.5f, 20, 1)},
        {"1 move 1 1136 640", touch(1, Kind::MOVE, 1, 1136, 640, 1)},
        {"1.5 up 3 0 0", touch(1.5, Kind::UP, 3, 0, 0, 1)},
        {"2 back", event(2, Kind::BACK, 1)},
        {"2.5 key space", key},
        {"3 background", event(3, Kind::BACKGROUND, 1)},
        {"3.5 foreground", event(3.5, Kind::FOREGROUND, 1)},
        {"4 shot out/menu.png", shot},
        {"10 quit", event(10, Kind::QUIT, 1)},
        {"  7   quit   # and a comment", event(7, Kind::QUIT, 1)},
    };
    // Each case is copied, not referenced, because its expected line number is overwritten. The
    // texts are a single line each, so that number is 1.
    for (auto c : cases) {
        c.expected.line = 1;
        const InputScript::Result read = InputScript::parse(c.line);
        ASSERT_EQ(read.error, "") << c.line;
        // These two checks must stop the test on failure, since indexing an empty event list on
        // the next line would be undefined behaviour.
        ASSERT_EQ(read.events.size(), 1u) << c.line;
        EXPECT_EQ(read.events[0], c.expected) << c.line;
    }
}

TEST(InputScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const InputScript::Result read = InputScript::parse("# warm up\n"
                                                        "\n"
                                                        "0.5 tap 1 2\n"
                                                        "   \t\n"
                                                        "0.5 back # same moment\n"
                                                        "1 quit\n");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.events.size(), 3u);
    EXPECT_EQ(read.events[0].line, 3);
    EXPECT_EQ(read.events[1].line, 5);
    EXPECT_EQ(read.events[1].kind, Kind::BACK);
    EXPECT_EQ(read.events[2].line, 6);
}

TEST(InputScriptTest, TheFirstMalformedLineIsReportedByNumberAndNothingIsKept) {
    // The expected errors are beginnings of messages, so a message may go on with further detail
    // without breaking a case.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tap 1 2", "line 1: \"tap\" is not a time"},
        {"-1 tap 1 2", "line 1: \"-1\" is not a time"},
        {"inf quit", "line 1: \"inf\" is not a time"},
        {"nan quit", "line 1: \"nan\" is not a time"},
        {"1s tap 1 2", "line 1: \"1s\" is not a time"},
        {"0 quit\n2", "line 2: a command must follow the time"},
        {"0 quit\n0 jump", "line 2: unknown command \"jump\""},
        {"0 TAP 1 2", "line 1: unknown command \"TAP\""},
        {"0 tap 1", "line 1: \"tap\" takes 2 value(s)"},
        {"0 tap 1 2 3", "line 1: \"tap\" takes 2 value(s)"},
        {"0 down 1 2", "line 1: \"down\" takes 3 value(s)"},
        {"0 back now", "line 1: \"back\" takes 0 value(s)"},
        {"0 shot", "line 1: \"shot\" takes 1 value(s)"},
        {"0 tap 1137 2", "line 1: position 1137 2 is not inside"},
        {"0 tap 5 -1", "line 1: position 5 -1 is not inside"},
        {"0 tap x 2", "line 1: position x 2 is not inside"},
        {"0 move -1 5 5", "line 1: touch id \"-1\""},
        {"0 up one 5 5", "line 1: touch id \"one\""},
        {"0 key F13", "line 1: unknown key \"F13\""},
        {"\n\n2 quit\n1 back", "line 4: the time goes back"},
    };
    for (const auto& c : cases) {
        const InputScript::Result read = InputScript::parse(c.text);
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // "starts with" test.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << " -> " << read.error;
        // This matters for texts such as "0 quit\n0 jump", where a valid first line has already
        // been read before the second one fails.
        EXPECT_TRUE(read.events.empty()) << c.text;
    }
}

TEST(InputScriptTest, KeysAreNamedInAnyCase) {
    // Some names share a key: "Enter" and "return" both give KEY_ENTER, while "escape" and "BACK"
    // both give KEY_BACK.
    const struct {
        const char* name;
        KeyCode key;
    } cases[] = {
        {"a", KeyCode::KEY_A},
        {"Z", KeyCode::KEY_Z},
        {"0", KeyCode::KEY_0},
        {"9", KeyCode::KEY_9},
        {"f1", KeyCode::KEY_F1},
        {"F12", KeyCode::KEY_F12},
        {"Enter", KeyCode::KEY_ENTER},
        {"return", KeyCode::KEY_ENTER},
        {"escape", KeyCode::KEY_BACK},
        {"BACK", KeyCode::KEY_BACK},
        {"left", KeyCode::KEY_LEFT_ARROW},
        {"DOWN", KeyCode::KEY_DOWN_ARROW},
        {"tab", KeyCode::KEY_TAB},
        {"backspace", KeyCode::KEY_BACKSPACE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputScript::keyNamed(c.name), c.key) << c.name;
    }
    // These mark the edges of the naming rules: a letter or digit must stand alone, so "AA" and
    // "10" fail, and function keys start at F1.
    for (const char* unknown : {"", "AA", "F0", "shift", "10"}) {
        EXPECT_FALSE(InputScript::keyNamed(unknown)) << unknown;
    }
}

} // namespace

namespace {

TEST(InputScriptTest, TimesBeyondADayAreRefusedAndWordsArePrintedEscaped) {
    // The limit is inclusive: 24 * 60 * 60 = 86400 seconds is still accepted, and half a second
    // more is not.
    EXPECT_TRUE(InputScript::parse("86400 quit").error.empty());
    EXPECT_EQ(InputScript::parse("86400.5 quit").error, "line 1: \"86400.5\" is beyond 24 hours");
    EXPECT_EQ(InputScript::parse("1e300 quit").error, "line 1: \"1e300\" is beyond 24 hours");
    // The word holds an escape character, a delete, a byte above ASCII, a quote and a backslash.
    // Each must come out as \x and two upper-case hex digits, the quote as \x22 for example, so
    // that it cannot be mistaken for the end of the quoted word.
    const std::string raw = "0 t\x1b[2J\x7f\xff\"\\ap 1 2";
    EXPECT_EQ(InputScript::parse(raw).error,
              "line 1: unknown command \"t\\x1B[2J\\x7F\\xFF\\x22\\x5Cap\"");
    EXPECT_EQ(InputScript::parse("0 key \x07").error, "line 1: unknown key \"\\x07\"");
}

TEST(InputScriptTest, LoadingAnythingButARegularFileIsAnError) {
    const testsupport::TempDirectory dir;
    dir.write("play.txt", "0.5 back\n");
    const InputScript::Result good = InputScript::load(dir.file("play.txt"));
    EXPECT_TRUE(good.error.empty()) << good.error;
    EXPECT_EQ(good.events.size(), 1u);
    // A directory exists and might be opened on some platforms, so it has its own wording, while a
    // missing file only has to be reported as unreadable.
    EXPECT_NE(InputScript::load(dir.path()).error.find("cannot be read: a directory"),
              std::string::npos);
    EXPECT_NE(InputScript::load(dir.file("missing.txt")).error.find("cannot be read"),
              std::string::npos);
}

} // namespace
