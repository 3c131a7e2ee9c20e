// Damaged input for the platform layer's readers: seeded random edits of a property list, of
// the settings file, and random bytes for the JNI string conversion. Nothing may crash, and each
// reader either accepts the input consistently or rejects it cleanly.
#include "engine/base/Log.h"
#include "engine/platform/ModifiedUtf8.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::ModifiedUtf8;
using engine::PropertyList;
using engine::UserDefault;
using engine::ValueMap;

namespace {

// Each test calls srand with this seed first, so its inputs do not depend on which tests ran
// before it, and a failing round comes up again when that test runs alone.
const unsigned SEED = 7;
const int ROUNDS = 1500;
const int MAX_EDITS = 4;
// Random runs are 1 to 24 bytes long, while an erase takes pick(24), which is 0 to 23 bytes.
const int MAX_RANDOM_LENGTH = 24;
const int BYTE_VALUES = 256;

const char* const SAMPLE_PLIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>btn_nor.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{120,60}}</string>
            <key>rotated</key><false/>
            <key>offset</key><array><real>0.5</real><integer>-3</integer></array>
        </dict>
    </dict>
    <key>str_ok</key><string>好 &amp; ok\line</string>
    <key>blob</key><data>aGVsbG8=</data>
    <key>on</key><true/>
</dict>
</plist>
)";

// The &#10; inside an attribute value is a line feed, which has to survive both the flush and the
// reload in the settings test.
const char* const SAMPLE_SETTINGS = R"(<?xml version="1.0"?>
<settings>
  <entry key="isHaveSaveFileXml" value="true" />
  <entry key="ntbjditn01" value="Mj&#10;Aw" />
  <entry key="datdakldsoundkdhk" value="false" />
</settings>
)";

// Fragments that steer edits toward the readers' interesting cases.
const std::vector<std::string> FRAGMENTS = {
    "<dict>",
    "</dict>",
    "<key>",
    "</key>",
    "<array>",
    "</array>",
    "<string>",
    "</string>",
    "<integer>",
    "<real>",
    "<true/>",
    "<data>",
    "<entry ",
    "key=\"",
    "value=\"",
    "/>",
    "&#0;",
    "&amp;",
    "<![CDATA[",
    "]]>",
    "\xC0\x80",
    "\xED\xA0\x80",
    "\xF0\x9F\x98\x80",
    "\xFF",
    "=",
};

// Returns 0 to n - 1. n must be above zero, because a remainder by zero is undefined; mutate
// therefore tests for empty text before it picks a position.
int pick(int n) {
    return std::rand() % n;
}

std::string randomBytes() {
    std::string bytes(static_cast<size_t>(pick(MAX_RANDOM_LENGTH) + 1), '\0');
    for (char& c : bytes) {
        c = static_cast<char>(pick(BYTE_VALUES));
    }
    return bytes;
}

// Applies 1 to 4 edits to its own copy, one on top of another, so a later edit can split a
// fragment that an earlier one inserted.
std::string mutate(std::string text) {
    const int edits = 1 + pick(MAX_EDITS);
    for (int i = 0; i < edits; ++i) {
        // The size is read afresh for each edit because an erase may have emptied the text. The
        // position is at most size - 1, or 0 for empty text, and both erase and insert accept it.
        const size_t at =
            text.empty() ? 0 : static_cast<size_t>(pick(static_cast<int>(text.size())));
        switch (pick(4)) {
        case 0:
            if (!text.empty()) {
                text[at] = static_cast<char>(pick(BYTE_VALUES));
            }
            break;
        case 1:
            // A count that runs past the end is cut off there by std::string, so no check is
            // needed.
            text.erase(at, static_cast<size_t>(pick(MAX_RANDOM_LENGTH)));
            break;
        case 2:
            text.insert(at,
                        FRAGMENTS[static_cast<size_t>(pick(static_cast<int>(FRAGMENTS.size())))]);
            break;
        default:
            text.insert(at, randomBytes());
            break;
        }
    }
    return text;
}

TEST(PlatformFileFuzzTest, DamagedPropertyListsAreRejectedOrReadConsistently) {
    std::srand(SEED);
    int accepted = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const std::string text = mutate(SAMPLE_PLIST);
        ValueMap map;
        std::string problem;
        if (!PropertyList::parseDictionary(text, map, problem)) {
            // A refusal must not leave a half-filled map behind, and it must give a reason.
            ASSERT_TRUE(map.empty()) << text;
            ASSERT_FALSE(problem.empty()) << text;
            continue;
        }
        ++accepted;
        ValueMap reread;
        ASSERT_TRUE(
            PropertyList::parseDictionary(PropertyList::serializeDictionary(map), reread, problem))
            << problem << "\n"
            << text;
        // Only the number of top-level entries is compared, not their values or nested contents.
        ASSERT_EQ(reread.size(), map.size()) << text;
    }
    EXPECT_GT(accepted, 0) << "some edits (inside strings) leave a valid list";
}

// Looks at single bytes only: the pair C0 80 for an encoded NUL passes, while a raw 0 or a lead
// byte of a four-byte form (F0 and up) fails. Whether the sequences are well formed is not
// checked.
bool isModifiedUtf8Clean(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0 || byte >= 0xF0) {
            return false;
        }
    }
    return true;
}

TEST(PlatformFileFuzzTest, RandomBytesCrossTheJniStringConversionSafely) {
    std::srand(SEED);
    for (int round = 0; round < ROUNDS; ++round) {
        // Odd rounds use pure noise; even rounds damage valid text that holds three-byte and
        // four-byte characters.
        const std::string bytes = round % 2 ? randomBytes() : mutate("金币 \U0001F600 a");
        const std::string modified = ModifiedUtf8::fromUtf8(bytes);
        ASSERT_TRUE(isModifiedUtf8Clean(modified)) << "no NUL bytes and no four-byte forms";
        const std::string back = ModifiedUtf8::toUtf8(modified);
        // The result is compared with the first conversion and not with the input, since damaged
        // bytes need not come back unchanged.
        ASSERT_EQ(ModifiedUtf8::fromUtf8(back), modified) << "the conversion is stable";
        ASSERT_EQ(ModifiedUtf8::toUtf8(ModifiedUtf8::fromUtf8(back)), back);
    }
}

TEST(PlatformFileFuzzTest, DamagedSettingsFilesGiveDefaultsOrValuesAndHealOnFlush) {
    std::srand(SEED);
    const testsupport::TempDirectory dir;
    const std::string path = dir.file("settings.xml");
    UserDefault::setFilePath(path);
    std::vector<std::string> logs;
    // The sink writes into the local vector by reference, so it has to be taken out before that
    // vector goes out of scope.
    engine::setLogSink([&](const std::string& line) { logs.push_back(line); });
    for (int round = 0; round < ROUNDS / 5; ++round) {
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before the store opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << mutate(SAMPLE_SETTINGS);
        logs.clear();
        // Dropping the instance makes the next getInstance load from the file instead of answering
        // from memory.
        UserDefault::destroyInstance();
        UserDefault* store = UserDefault::getInstance();
        ASSERT_LE(logs.size(), 1u);
        if (!logs.empty()) {
            ASSERT_NE(logs.front().find(path), std::string::npos) << logs.front();
        }
        const std::string money = store->getStringForKey("ntbjditn01");
        const bool marker = store->getBoolForKey("isHaveSaveFileXml");
        store->setBoolForKey("fuzzed", true);
        ASSERT_TRUE(store->flush());
        logs.clear();
        UserDefault::destroyInstance();
        store = UserDefault::getInstance();
        // The message is evaluated only when the assertion fails, so front() is not called on an
        // empty vector.
        ASSERT_TRUE(logs.empty()) << logs.front();
        ASSERT_EQ(store->getStringForKey("ntbjditn01"), money);
        ASSERT_EQ(store->getBoolForKey("isHaveSaveFileXml"), marker);
    }
    engine::setLogSink(nullptr);
    UserDefault::destroyInstance();
}

} // namespace
