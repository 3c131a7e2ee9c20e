// A text's picture is bounded: one that would pass the size limit is refused with a log line
// naming its size, and costs no picture memory; texts of the game's sizes draw as before.
#include "engine/backend/FontLocator.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::TextRasterizer;
using engine::TextStyle;

class TextSurfaceLimitTest : public testsupport::EngineTest {
protected:
    // A wrap width of 0 leaves the text unwrapped, broken only at its own line ends.
    static TextStyle style(int wrapWidth) {
        TextStyle s;
        s.face = engine::FontLocator::find("", "en");
        s.pointSize = 28;
        s.wrapWidth = wrapWidth;
        return s;
    }
};

TEST_F(TextSurfaceLimitTest, ATextBeyondTheLimitIsRefusedWithALogLine) {
    // A font that cannot be opened could also end in a null surface, so that cause is ruled out
    // before null is read as a refusal.
    ASSERT_TRUE(TextRasterizer::canOpen(style(0)));
    const std::string huge(4096, 'W');
    const std::string words = [] {
        std::string text;
        // Grows by 5 bytes at a time and so stops at 4100, not at 4096; the log check uses the
        // real size.
        while (text.size() < 4096) {
            text += "Word ";
        }
        return text;
    }();
    const struct {
        const char* name;
        std::string text;
        int wrap;
    } cases[] = {
        {"one line far wider than the limit", huge, 0},
        {"wrapped into lines far taller than the limit", words, 600},
        {"many short lines", std::string(2000, '\n') + "x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so exactly one line is expected every time.
        platform_test::LogCapture logs;
        SDL_Surface* surface = engine::toSdl(TextRasterizer::render(c.text, style(c.wrap)));
        EXPECT_EQ(surface, nullptr);
        // SDL_FreeSurface accepts null; this frees something only when the expectation above has
        // failed.
        SDL_FreeSurface(surface);
        // Stops the test before lines()[0] is read from an empty list.
        ASSERT_EQ(logs.lines().size(), 1u);
        // The line gives the length in bytes: the last case has 2000 line ends and one letter, so
        // it must say 2001.
        EXPECT_NE(
            logs.lines()[0].find("text of " + std::to_string(c.text.size()) + " bytes not drawn"),
            std::string::npos)
            << logs.lines()[0];
    }
}

TEST_F(TextSurfaceLimitTest, TextsOfTheGamesSizesStillDraw) {
    platform_test::LogCapture logs;
    std::string paragraph;
    // 24 copies of 26 bytes make 624, enough to be broken into several lines at the wrap width of
    // 1068.
    while (paragraph.size() < 600) {
        paragraph += "A line of the about page, ";
    }
    for (const auto& [text, wrap] :
         {std::pair<std::string, int>{"Congratulations!", 0}, {paragraph, 1068}}) {
        SDL_Surface* surface = engine::toSdl(TextRasterizer::render(text, style(wrap)));
        // Must hold before the width is read through the pointer.
        ASSERT_NE(surface, nullptr);
        EXPECT_LE(surface->w, TextRasterizer::MAX_SIDE);
        SDL_FreeSurface(surface);
    }
    // Drawing within the limit has to be silent, so a warning fails the test as well.
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
