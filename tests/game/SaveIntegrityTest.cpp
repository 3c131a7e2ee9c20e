// A damaged save is always noticed: the file is kept aside under a new name, the intact
// generation beside it is loaded, and one log line names the file that moved. A save written
// before files carried their digest still loads, and gains one; a first run cut short at any
// moment is a first run again at the next start, never damage.
#include "game/data/GameData.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/UserDefault.h"
#include "game/data/ZkTools.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform_test::LogCapture;
using testsupport::TempDirectory;

// Encodes text the way the store keeps its values, so a test can search the raw file for a known
// number such as "777".
std::string encodeText(const std::string& text) {
    return ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// The file with the entry of `key` taken out, line and all.
std::string withoutEntry(const std::string& file, const std::string& key) {
    // The quotes around the key keep one ending in 1 from matching one ending in 11. A key that is
    // absent leaves the file as it is, which lets callers ask for whole ranges of indices.
    const size_t at = file.find("key=\"" + key + "\"");
    if (at == std::string::npos) {
        return file;
    }
    // Each entry has a line of its own. With no newline before it, npos + 1 wraps round to 0, the
    // start of the file.
    const size_t start = file.rfind('\n', at) + 1;
    const size_t end = file.find('\n', at) + 1;
    return file.substr(0, start) + file.substr(end);
}

// Where the value of `key` starts in the file.
size_t valueOf(const std::string& file, const std::string& key) {
    // Relies on the value following its key after a single space. The result is the offset of the
    // first character inside the quotes, or npos if there is no such entry.
    const std::string entry = "key=\"" + key + "\" value=\"";
    const size_t at = file.find(entry);
    return at == std::string::npos ? std::string::npos : at + entry.size();
}

// Works on its own copy and changes one bit of one byte. An offset beyond the end returns the text
// unchanged, which the ASSERT_NE in the first damage test would report.
std::string flipped(std::string file, size_t at, unsigned char bit) {
    if (at < file.size()) {
        file[at] = static_cast<char>(static_cast<unsigned char>(file[at]) ^ bit);
    }
    return file;
}

// Gives the form of a save in which only the keys and values themselves can show damage.
std::string withoutDigest(const std::string& file) {
    return withoutEntry(file, "store_digest");
}

class SaveIntegrityTest : public testing::Test {
protected:
    void SetUp() override { dropSingletons(); }
    void TearDown() override {
        // The hook is shared by the whole process and may refer to locals of a test that has just
        // ended, so it is cleared before anything else is torn down.
        engine::AtomicFile::setStageHook(nullptr);
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
    }

    // The path is set once the old store is gone, so the next instance opens this test's file and
    // not the default one.
    void dropSingletons() {
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(settings);
    }

    // Stands in for a new start of the game: with both singletons gone, the values must come from
    // disk. Pointers obtained before the call are no longer valid after it.
    GameData* restart() {
        dropSingletons();
        return GameData::getInstance();
    }

    // A save with progress; returns the file's bytes (the intact generation holds the same).
    std::string saveProgress(uint32_t gold) {
        GameData* data = restart();
        data->money = ZkEncryptData(gold);
        data->mapProgress[1] = 3;
        data->levelRecords[11] = ZkEncryptData(777u);
        data->levelRecords[12] = ZkEncryptData(888u);
        data->propCounts[2] = ZkEncryptData(9u);
        data->carOwned[3] = ZkEncryptData(1u);
        data->saveData();
        // The singletons are dropped before the file is read, so the bytes returned are the final
        // ones.
        dropSingletons();
        return TempDirectory::read(settings);
    }

    // Mirrors saveProgress with a value from each group it writes. The gold is a parameter so that
    // a test can tell by it which generation was loaded.
    void expectProgress(const GameData& data, uint32_t gold) const {
        EXPECT_EQ(data.money.getValue(), gold);
        EXPECT_EQ(data.mapProgress[1], 3);
        EXPECT_EQ(data.levelRecords[11].getValue(), 777u);
        EXPECT_EQ(data.levelRecords[12].getValue(), 888u);
        EXPECT_EQ(data.propCounts[2].getValue(), 9u);
        EXPECT_EQ(data.carOwned[3].getValue(), 1u);
    }

    std::vector<std::string> setAside() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // rfind with position 0 can only match at the start, so this tests for the prefix.
            // Full paths are returned because the log line is searched for them.
            if (entry.path().filename().string().rfind("settings.xml.damaged-", 0) == 0) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    // The damage cases share one directory and each expects exactly one file set aside, so
    // leftovers have to go first. The list is complete before the first removal, so the directory
    // does not change while it is being walked.
    void removeSetAside() const {
        for (const std::string& aside : setAside()) {
            std::filesystem::remove(aside);
        }
    }

    // Members are initialised in the order of declaration: settings needs dir, and backup needs
    // settings.
    TempDirectory dir;
    const std::string settings = dir.file("settings.xml");
    const std::string backup = settings + ".bak";
};

struct Damage {
    const char* name;
    // Takes the bytes of a good save and returns the damaged ones. The result must differ from the
    // input, or the case tests nothing.
    std::function<std::string(const std::string& good)> apply;
    // Whether a file without its digest shows this damage too (a value that still spells
    // another number in range does not).
    bool shownWithoutDigest;
};

// Each case finds its spot by searching for a key in the file, so it does not depend on the order
// of the entries. Offsets counted from a quoted key include the opening quote as 0.
const Damage DAMAGES[] = {
    {"a flipped letter in the gold key",
     [](const std::string& good) { return flipped(good, good.find("\"ntbjditn01\"") + 3, 0x01); },
     true},
    {"a flipped letter in a record key",
     [](const std::string& good) {
         // Offset 5 is the letter k, and bit 0x20 turns it into K, so the key differs only in
         // case.
         return flipped(good, good.find("\"dadfkdfladjeihdar11\"") + 5, 0x20);
     },
     true},
    {"a record key turned into another one",
     [](const std::string& good) {
         // Offset 19 is the final 3, and bit 0x01 makes it a 2. The file then has two entries for
         // key 12 and none for 13, although each line is well formed by itself.
         return flipped(good, good.find("\"dadfkdfladjeihdar13\"") + 19, 0x01);
     },
     true},
    {"a flipped bit in the first-run marker's key",
     [](const std::string& good) {
         // Changes the v of the marker's name to a t, so the marker seems to be missing while the
         // progress is still there.
         return flipped(good, good.find("isHaveSaveFileXml") + 4, 0x02);
     },
     true},
    {"a flipped bit in the first-run marker's value",
     [](const std::string& good) {
         return flipped(good, valueOf(good, "isHaveSaveFileXml"), 0x01);
     },
     true},
    {"a gold digit that still decodes to a number in range",
     [](const std::string& good) {
         // The last character of "12345"'s encoding: flipped, the last digit is lost or changed.
         const size_t value = valueOf(good, "ntbjditn01");
         // The damaged text still reads as a number in range, so nothing but the digest can tell
         // it from a good value.
         return flipped(good, good.find('"', value) - 2, 0x04);
     },
     false},
    {"a control byte in a key",
     [](const std::string& good) {
         std::string file = good;
         file[file.find("\"daokmnbygnop2\"") + 4] = '\x01';
         return file;
     },
     true},
    {"invalid UTF-8 in a key",
     [](const std::string& good) {
         std::string file = good;
         // 0xC3 opens a sequence of two bytes in UTF-8, but the byte after it is a plain letter,
         // so the sequence is broken.
         file[file.find("\"ewfkewfdewklshr3\"") + 2] = '\xC3';
         return file;
     },
     true},
    {"invalid UTF-8 in a value",
     [](const std::string& good) {
         std::string file = good;
         // 0xFF occurs nowhere in valid UTF-8. It is inserted, not written over a character, so
         // all of the original value is still present around it.
         file.insert(valueOf(file, "dadfkdfladjeihdar11") + 2, "\xFF");
         return file;
     },
     true},
    {"a control byte in a value",
     [](const std::string& good) {
         std::string file = good;
         file.insert(valueOf(file, "ntbjditn01") + 1, "\x02");
         return file;
     },
     true},
    {"the gold entry deleted",
     [](const std::string& good) { return withoutEntry(good, "ntbjditn01"); }, true},
    {"every gold, progress, record, prop and machine entry deleted",
     [](const std::string& good) {
         // What remains still has its first-run marker, so the missing entries themselves must
         // count as damage and not pass for a new game. The loop may run past the last index,
         // since withoutEntry ignores keys that are absent.
         std::string file = withoutEntry(good, "ntbjditn01");
         for (const char* base :
              {"luvedkve", "dadfkdfladjeihdar", "daokmnbygnop", "ewfkewfdewklshr"}) {
             for (int i = 0; i < 110; ++i) {
                 file = withoutEntry(file, base + std::to_string(i));
             }
         }
         return file;
     },
     true},
    {"an entry turned into stray text",
     [](const std::string& good) {
         // Searches back from the key to the bracket that opens its entry. Bit 0x01 turns < into
         // =, which leaves the rest of the line as loose text between the entries.
         const size_t entry = good.rfind('<', good.find("\"dadfkdfladjeihdar12\""));
         return flipped(good, entry, 0x01);
     },
     true},
    {"300 bytes of garbage over an attribute and the entries after it",
     [](const std::string& good) {
         std::string file = good;
         // Starts one character into the value, so the garbage swallows the closing quote and runs
         // on into the following entries.
         const size_t at = valueOf(file, "dadfkdfladjeihdar10") + 1;
         file.replace(at, 300, std::string(300, 'q'));
         return file;
     },
     true},
    {"a flipped bit in the digest",
     [](const std::string& good) { return flipped(good, valueOf(good, "store_digest") + 3, 0x01); },
     false},
};

TEST_F(SaveIntegrityTest, EveryDamagedFileIsNoticedAndTheIntactGenerationLoads) {
    for (const bool digest : {true, false}) {
        for (const Damage& damage : DAMAGES) {
            // Two cases are left out here: the gold digit, which only a digest reveals, and the
            // flip in the digest itself, which needs one to be there.
            if (!digest && !damage.shownWithoutDigest) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << damage.name << (digest ? "" : ", no digest"));
            removeSetAside();
            std::string good = saveProgress(12345u);
            if (!digest) {
                good = withoutDigest(good);
                // The generation beside it loses its digest too, so it has to be accepted on its
                // contents alone and can be compared with good at the end.
                dir.write("settings.xml.bak", good);
            }
            const std::string damaged = damage.apply(good);
            ASSERT_NE(damaged, good);
            dir.write("settings.xml", damaged);

            // Capturing begins after the save was prepared, so the single line expected comes from
            // the load.
            LogCapture logs;
            const GameData* data = restart();
            expectProgress(*data, 12345u);
            ASSERT_EQ(logs.lines().size(), 1u);
            EXPECT_NE(logs.lines()[0].find("settings file " + settings + " is damaged"),
                      std::string::npos)
                << logs.lines()[0];
            const std::vector<std::string> aside = setAside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(TempDirectory::read(aside[0]), damaged) << "the bytes are kept";
            EXPECT_NE(logs.lines()[0].find("moved to " + aside[0]), std::string::npos);
            EXPECT_EQ(TempDirectory::read(backup), good) << "the intact generation stays";
        }
    }
}

TEST_F(SaveIntegrityTest, ADamagedFileBesideAnOlderIntactGenerationLoadsThatOne) {
    const std::string older = saveProgress(12345u);
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        removeSetAside();
        // Saving renews both generations, so the older bytes are put back beside the damaged file
        // in every round. Loading 12345 and not 54321 then shows which of the two was used.
        const std::string newer = saveProgress(54321u);
        dir.write("settings.xml.bak", older);
        dir.write("settings.xml", damage.apply(newer));

        LogCapture logs;
        expectProgress(*restart(), 12345u);
        EXPECT_EQ(logs.countContaining("is damaged"), 1u);
        EXPECT_EQ(setAside().size(), 1u);
    }
}

TEST_F(SaveIntegrityTest, AGenerationThatFailedItsCheckNeverBecomesTheIntactOne) {
    // Without a digest, the missing gold entry is the only sign of damage in either file.
    const std::string good = withoutDigest(saveProgress(12345u));
    // Both generations lack the gold entry: nothing intact is left, the game starts afresh.
    const std::string damaged = withoutEntry(good, "ntbjditn01");
    dir.write("settings.xml", damaged);
    dir.write("settings.xml.bak", damaged);
    LogCapture logs;
    const GameData* data = restart();
    // 200 gold and a locked map are the values of a new game, so nothing was carried over from the
    // damaged files.
    EXPECT_EQ(data->money.getValue(), 200u);
    EXPECT_EQ(data->mapProgress[1], GameData::MAP_LOCKED);
    EXPECT_EQ(setAside().size(), 1u) << "one copy of the bytes is kept";
    // Both damaged files held 777 under this key. Finding that text in the backup would mean that
    // a rejected file had been copied over it.
    EXPECT_EQ(TempDirectory::read(backup).find("key=\"dadfkdfladjeihdar11\" value=\"" +
                                               encodeText("777") + "\""),
              std::string::npos)
        << "the damaged values never reach the intact generation";
}

TEST_F(SaveIntegrityTest, AFileWithoutADigestLoadsAsItIsAndGainsOneAtTheNextFlush) {
    const std::string legacy = withoutDigest(saveProgress(12345u));
    ASSERT_EQ(legacy.find("store_digest"), std::string::npos);
    dir.write("settings.xml", legacy);
    // Both generations lack the digest, so the load cannot lean on a newer one beside it.
    dir.write("settings.xml.bak", legacy);

    LogCapture logs;
    GameData* data = restart();
    expectProgress(*data, 12345u);
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_TRUE(setAside().empty());
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("store_digest"))
        << "the digest is the store's own, not one of its values";

    ASSERT_TRUE(engine::UserDefault::getInstance()->flush());
    const std::string written = TempDirectory::read(settings);
    // The digest is written as 16 lowercase hexadecimal digits, that is 64 bits.
    const std::regex digest("<entry key=\"store_digest\" value=\"[0-9a-f]{16}\" />");
    EXPECT_TRUE(std::regex_search(written, digest)) << written;
    // One flush brings both generations up to date, and the restart below shows that the new
    // digest is accepted on reading.
    EXPECT_EQ(TempDirectory::read(backup), written);
    expectProgress(*restart(), 12345u);
}

TEST_F(SaveIntegrityTest, AnOlderSaveWithoutTheLaterKeysLoadsWhole) {
    std::string older = withoutDigest(saveProgress(12345u));
    for (int element = 0; element < 32; ++element) {
        older = withoutEntry(older, "biduhbthnjouall" + std::to_string(element));
    }
    dir.write("settings.xml", older);
    // Leaves a single file, so the values can only come from the older save itself.
    std::filesystem::remove(backup);
    LogCapture logs;
    const GameData* data = restart();
    expectProgress(*data, 12345u);
    EXPECT_TRUE(logs.lines().empty());
    // Entries of this group that are missing read as 0 without a log line, whereas a missing gold
    // entry counts as damage.
    EXPECT_EQ(data->mapBijous[2][3].getValue(), 0u);
}

// Every moment a first run can be killed at: each stage of each file it writes.
TEST_F(SaveIntegrityTest, AFirstRunKilledAnywhereIsAFirstRunAgainAtTheNextStart) {
    // A trial run counts the files a first start writes, with RENAMED marking the end of each. The
    // loops below take their range from this count: 2 writes at 4 stages make 8 kills.
    int writes = 0;
    engine::AtomicFile::setStageHook([&writes](engine::AtomicWriteStage stage) {
        writes += stage == engine::AtomicWriteStage::RENAMED ? 1 : 0;
    });
    restart();
    engine::AtomicFile::setStageHook(nullptr);
    EXPECT_EQ(writes, 2) << "one write of the file and one of its intact generation";

    constexpr engine::AtomicWriteStage STAGES[] = {
        engine::AtomicWriteStage::TEMP_OPENED, engine::AtomicWriteStage::TEMP_PARTLY_WRITTEN,
        engine::AtomicWriteStage::TEMP_SYNCED, engine::AtomicWriteStage::RENAMED};
    for (int write = 0; write < writes; ++write) {
        for (const engine::AtomicWriteStage killAt : STAGES) {
            SCOPED_TRACE(testing::Message()
                         << "write " << write << ", stage " << static_cast<int>(killAt));
            dropSingletons();
            // Emptied each time, so that every child really begins with a first run.
            for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
                std::filesystem::remove(entry.path());
            }
            // The kill needs a process of its own. SIGKILL cannot be caught, so no destructor or
            // later write gets a chance to tidy up what the child left on disk.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int seen = 0;
                engine::AtomicFile::setStageHook([&](engine::AtomicWriteStage stage) {
                    // seen holds the number of files already finished. For write 1 at TEMP_SYNCED,
                    // the first file's rename raises it to 1 and the second file's sync then
                    // matches. The test comes before the count, so a kill at RENAMED hits the file
                    // just renamed.
                    if (stage == killAt && seen == write) {
                        ::raise(SIGKILL);
                    }
                    seen += stage == engine::AtomicWriteStage::RENAMED ? 1 : 0;
                });
                // Getting past this call means the kill never came. The child then leaves through
                // _exit, without running the parent's exit handlers, and the WIFSIGNALED check
                // fails.
                GameData::getInstance();
                ::_exit(EXIT_SUCCESS);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));

            LogCapture logs;
            const GameData* data = restart();
            EXPECT_EQ(logs.countContaining("damaged"), 0u);
            EXPECT_TRUE(setAside().empty());
            // A new game's gold, prop stock and locked map show that the half-written files were
            // treated as no save at all.
            EXPECT_EQ(data->money.getValue(), 200u);
            EXPECT_EQ(data->propCounts[4].getValue(), 4u);
            EXPECT_EQ(data->mapProgress[1], GameData::MAP_LOCKED);
        }
    }
}

} // namespace
