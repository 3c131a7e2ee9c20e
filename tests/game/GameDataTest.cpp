/*
 * Checks how the player's progress is loaded, saved and repaired, and the rules for level targets,
 * equipment, purchases and gold. Storage tests change GameData or put encoded text under a raw
 * key, write the file, then call restart, which drops GameData and UserDefault so that the values
 * come from disk again. A .bak file next to the settings file holds the intact generation, which
 * loading turns to when the main file is damaged or a value is out of range. Pointers to GameData
 * die at a restart and must be fetched again.
 */
#include "game/data/GameData.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/UserDefault.h"
#include "game/data/ZkTools.h"
#include "support/SavedState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sizes of the gem table, four maps by eight kinds; the full table is stored flat, with map *
// KINDS + kind as the index.
constexpr int MAPS = 4;
constexpr int KINDS = 8;
const char* const MISSING = "<missing>";

// The first key is the marker that tells a saved game from a first run; these four hold plain
// booleans and do not go through the number code.
const char* const BOOLEAN_KEYS[] = {"isHaveSaveFileXml", "datdakldsoundkdhk", "dalkjfklatta",
                                    "dadfjaklfantltgame"};

// One stored array: element i lives under base followed by i, for i from 0 to count - 1.
struct ArrayKey {
    const char* base;
    int count;
};

// In order: map progress, the current map's gems, the gems of all maps (4 * 8 = 32), owned cars,
// prop counts and level records. expectedArrays in the fresh install test is matched to this by
// position, so the two must change together.
const ArrayKey ARRAY_KEYS[] = {{"luvedkve", 4},         {"biduhbthnjou", 8},
                               {"biduhbthnjouall", 32}, {"ewfkewfdewklshr", 6},
                               {"daokmnbygnop", 5},     {"dadfkdfladjeihdar", 110}};

const char* const SINGLE_NUMBER_KEYS[] = {"ntbjditn01", "dadjwoeowoeicd", "dadafdfdtaatvel",
                                          "dacjkldjklmap", "dadjkhkjsddel"};

// Gives the name of one array element, such as luvedkve1 for base luvedkve and index 1.
std::string key(const char* base, int index) {
    return base + std::to_string(index);
}

// Numbers are written and read through the test's own copy of the saved-number code, so a
// store is checked as another build of the game would read it.
std::string encodeText(const std::string& text) {
    return testsupport::saved::encode(text);
}

// Fetches the instance on each call, since a restart destroys the store and a kept pointer would
// dangle.
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The decoded text of a stored number key, or MISSING.
std::string storedText(const std::string& name) {
    // Asking hasKey first keeps a missing key apart from one that holds an empty text, which would
    // decode to nothing.
    if (!store()->hasKey(name)) {
        return MISSING;
    }
    return testsupport::saved::decode(store()->getStringForKey(name));
}

void storeText(const std::string& name, const std::string& text) {
    // Changes the store in memory; tests flush before a restart so that the text reaches the file.
    store()->setStringForKey(name, encodeText(text));
}

// Each test gets its own settings file; a restart drops both singletons and reads the file.
class GameDataTest : public testing::Test {
protected:
    // The file is named after the running test, so tests do not read each other's saves. Files
    // left by an aborted run are deleted before the first load.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(RAVELSTONE_TEST_OUTPUT_DIR) /
               (std::string("gamedata_") + info->name() + ".xml");
        removeStoreFiles();
        dropSingletons();
    }

    void TearDown() override {
        // The singletons go before the files, so no loaded state outlives the file it came from.
        dropSingletons();
        removeStoreFiles();
    }

    // The file, its intact generation and whatever was set aside beside it.
    void removeStoreFiles() const {
        const std::string name = path.filename().string();
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
            // rfind with position 0 is a prefix test, so it also catches names with .bak or
            // .damaged added. The prefix includes .xml, which keeps one test from deleting the
            // files of another whose name merely starts the same.
            if (entry.path().filename().string().rfind(name, 0) == 0) {
                std::filesystem::remove(entry.path());
            }
        }
    }

    // The path is set after the old store is gone, so the next getInstance opens this test's file.
    void dropSingletons() {
        GameData::releaseInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(path.string());
    }

    // Stands for a new process: unsaved changes are lost, and the returned pointer replaces any
    // earlier one.
    GameData* restart() {
        dropSingletons();
        return GameData::getInstance();
    }

    // A store that only says a save exists: every number key is missing.
    void writeMarkerOnlyStore() {
        store()->setBoolForKey("isHaveSaveFileXml", true);
        ASSERT_TRUE(store()->flush());
    }

    std::filesystem::path path;
};

// No file exists yet, so these are the first-run values: 200 gold, car 0 owned and equipped, four
// of each prop. A progress of -1 marks a map that is still locked.
TEST_F(GameDataTest, FreshInstallStartsWithTheDefaults) {
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->money.getValue(), 200u);
    EXPECT_EQ(data->getEquiptStateByIndex(0), EQUIP_STATE_EQUIPPED);
    for (int car = 1; car < 6; ++car) {
        EXPECT_EQ(data->getEquiptStateByIndex(car), EQUIP_STATE_NOT_OWNED);
    }
    for (const ZkEncryptData& count : data->propCounts) {
        EXPECT_EQ(count.getValue(), 4u);
    }
    EXPECT_EQ(data->mapProgress, (std::array<int32_t, 4>{0, -1, -1, -1}));
    for (const auto& row : data->mapBijous) {
        for (const ZkEncryptData& gem : row) {
            EXPECT_EQ(gem.getValue(), 0u);
        }
    }
    for (const ZkEncryptData& record : data->levelRecords) {
        EXPECT_EQ(record.getValue(), 0u);
    }
    EXPECT_EQ(data->currentMap.getValue(), 0u);
    EXPECT_EQ(data->currentLevel.getValue(), 0u);
    EXPECT_EQ(data->gameMode, GAME_MODE_SINGLE);
    EXPECT_TRUE(data->showTeach);
    EXPECT_TRUE(data->musicOn);
    EXPECT_FALSE(data->reservedFlag);
    EXPECT_EQ(data->levelTarget.getValue(), 0u);
    EXPECT_EQ(data->holdCount, 0);
    EXPECT_EQ(data->powerRate, 1.0f);
    EXPECT_EQ(data->moneyRate, 1.0f);
    EXPECT_FALSE(data->luckyOn);
    EXPECT_FALSE(data->fogOn);
}

TEST_F(GameDataTest, FreshInstallStoresEveryKeyOnDisk) {
    GameData::getInstance();
    // Read the file back through a new store, so only flushed keys count.
    GameData::releaseInstance();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setFilePath(path.string());

    for (const char* name : BOOLEAN_KEYS) {
        EXPECT_TRUE(store()->hasKey(name)) << name;
    }
    // The fallback passed here is the opposite of the expected value, so a key that is absent or
    // unreadable fails the check instead of matching by luck.
    EXPECT_TRUE(store()->getBoolForKey("isHaveSaveFileXml", false));
    EXPECT_TRUE(store()->getBoolForKey("datdakldsoundkdhk", false));
    EXPECT_FALSE(store()->getBoolForKey("dalkjfklatta", true));
    EXPECT_TRUE(store()->getBoolForKey("dadfjaklfantltgame", false));

    const std::pair<const char*, const char*> singles[] = {
        {"ntbjditn01", "200"},  {"dadjwoeowoeicd", "0"}, {"dadafdfdtaatvel", "0"},
        {"dacjkldjklmap", "0"}, {"dadjkhkjsddel", "0"},
    };
    for (const auto& [name, text] : singles) {
        EXPECT_EQ(storedText(name), text) << name;
    }
    const std::vector<std::string> expectedArrays[] = {
        {"0", "-1", "-1", "-1"},           std::vector<std::string>(8, "0"),
        std::vector<std::string>(32, "0"), {"1", "0", "0", "0", "0", "0"},
        std::vector<std::string>(5, "4"),  std::vector<std::string>(110, "0"),
    };
    for (size_t a = 0; a < std::size(ARRAY_KEYS); ++a) {
        const ArrayKey& array = ARRAY_KEYS[a];
        // Stops at once if a row of expected values no longer has the length its key table gives,
        // before the loop could index past its end.
        ASSERT_EQ(static_cast<size_t>(array.count), expectedArrays[a].size());
        for (int i = 0; i < array.count; ++i) {
            EXPECT_EQ(storedText(key(array.base, i)), expectedArrays[a][i]) << key(array.base, i);
        }
        // The name one past the end must be absent, so an array that is written too long is
        // noticed too.
        EXPECT_FALSE(store()->hasKey(key(array.base, array.count))) << array.base;
    }
}

TEST_F(GameDataTest, NegativeProgressIsStoredAsTheEncodedMinusOne) {
    GameData::getInstance();
    EXPECT_EQ(store()->getStringForKey("luvedkve1"), "6zD=");
    // The sign has to survive as well: a reader that lost it would turn a locked map into an
    // unlocked one.
    EXPECT_EQ(restart()->mapProgress[1], -1);
}

// The stored text itself, as a store written by any earlier build holds it: a change of the
// code's alphabet reads a player's "200" as something else.
TEST_F(GameDataTest, SavedNumbersAreStoredInTheGamesOwnText) {
    GameData* data = GameData::getInstance();
    // The literal texts bypass the test's encoder, so a mistake shared by the encoder and the game
    // would still show up.
    const std::pair<const char*, const char*> fresh[] = {
        {"ntbjditn01", "j1pL"},    {"luvedkve0", "jp=="},        {"luvedkve1", "6zD="},
        {"daokmnbygnop0", "Np=="}, {"ewfkewfdewklshr0", "jW=="}, {"dadjwoeowoeicd", "jp=="},
    };
    for (const auto& [name, text] : fresh) {
        EXPECT_EQ(store()->getStringForKey(name), text) << name;
    }
    data->money = ZkEncryptData(741u);
    data->levelRecords[0] = ZkEncryptData(100u);
    data->levelRecords[1] = ZkEncryptData(2147483647u);
    // 2147483647 and 2147483648 lie on both sides of the signed 32-bit limit, where the written
    // text changes from a positive number to a negative one.
    data->levelRecords[2] = ZkEncryptData(2147483648u);
    data->levelRecords[3] = ZkEncryptData(4294967295u);
    data->saveData();
    const std::pair<const char*, const char*> written[] = {
        {"ntbjditn01", "NeWS"},
        {"dadfkdfladjeihdar0", "jzpL"},
        {"dadfkdfladjeihdar1", "j1DMNeWaje9MNL=="},
        // Guarded values of 2^31 and above are written as the negative numbers they read as.
        {"dadfkdfladjeihdar2", "6zrSNCQMnCjwNC3="},
        {"dadfkdfladjeihdar3", "6zD="},
    };
    for (const auto& [name, text] : written) {
        EXPECT_EQ(store()->getStringForKey(name), text) << name;
    }
    // And a store holding those texts loads them as the numbers.
    data = restart();
    EXPECT_EQ(data->money.getValue(), 741u);
    EXPECT_EQ(data->levelRecords[0].getValue(), 100u);
    // The text for this record is the same as for -1; read back into 32 unsigned bits, -1 is
    // 4294967295 again.
    EXPECT_EQ(data->levelRecords[3].getValue(), 4294967295u);
}

// Three bytes become four characters and a short last group is filled up with equals signs. The
// ten digits of 2147483647 make three full groups and one of a single byte, so 16 characters
// ending in two fills.
TEST_F(GameDataTest, TheNumberCodeFillsShortGroupsAndStopsAtForeignCharacters) {
    // The length is passed along with the pointer, so the encoder is told where the text ends.
    const auto encode = [](const std::string& text) {
        return ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>(text.data()),
                                     text.size());
    };
    EXPECT_EQ(encode(""), "");
    EXPECT_EQ(encode("4"), "Np==");
    EXPECT_EQ(encode("-1"), "6zD=");
    EXPECT_EQ(encode("200"), "j1pL");
    EXPECT_EQ(encode("2147483647"), "j1DMNeWaje9MNL==");
    EXPECT_EQ(ZkTools::zkDecodeData("j1pL"), "200");
    EXPECT_EQ(ZkTools::zkDecodeData("6zD="), "-1");
    EXPECT_EQ(ZkTools::zkDecodeData("6zD"), "-1") << "no fill needed";
    // The group after the star is valid by itself, so a result of 200 shows that decoding ends
    // there and does not skip ahead.
    EXPECT_EQ(ZkTools::zkDecodeData("j1pL*jzpL"), "200") << "stops at a character outside";
    // One character carries six bits, less than a byte, so the leftover adds nothing to the
    // result.
    EXPECT_EQ(ZkTools::zkDecodeData("j1pLN"), "200") << "one leftover character gives nothing";
    EXPECT_EQ(ZkTools::zkDecodeData(""), "");
}

TEST_F(GameDataTest, AMarkerWithoutTheDataIsDamageAndStartsAfreshWithNothingIntact) {
    // Every save since the first run holds every key: a marker alone is what damage leaves.
    writeMarkerOnlyStore();
    // Starts after the damaged store is written and before the load, so the count covers the
    // messages of that load.
    platform_test::LogCapture logs;
    GameData* data = restart();
    EXPECT_EQ(data->money.getValue(), 200u);
    EXPECT_EQ(data->mapProgress, (std::array<int32_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(data->carOwned[0].getValue(), 1u);
    for (const ZkEncryptData& count : data->propCounts) {
        EXPECT_EQ(count.getValue(), 4u);
    }
    EXPECT_TRUE(data->musicOn);
    EXPECT_TRUE(data->showTeach);
    EXPECT_FALSE(data->reservedFlag);
    // All number keys are absent, yet a single message is expected, not one for each key.
    EXPECT_EQ(logs.countContaining("is missing"), 1u);
    EXPECT_EQ(storedText("ntbjditn01"), "200") << "the fresh state is written at once";
}

TEST_F(GameDataTest, DamagedNumberKeysLoadAsTheirAtoiValue) {
    // Four digits take two groups, so this text has eight characters. The last case puts a foreign
    // character after the first four, which leaves just the first group, 712.
    const std::string seven = encodeText("7123");
    // Text that does not begin with a number gives 0, trailing letters are ignored and leading
    // spaces skipped. Numbers too large for 32 signed bits end at the nearest limit, so
    // 99999999999 becomes 0x7FFFFFFF, and negative ones keep their bit pattern.
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0u},
        {"!!!!", 0u},
        {"====", 0u},
        {"p", 0u},
        {encodeText("abc"), 0u},
        {encodeText("12abc"), 12u},
        {encodeText("  42"), 42u},
        {encodeText("-1"), 0xFFFFFFFFu},
        {encodeText("99999999999"), 0x7FFFFFFFu},
        {encodeText("-99999999999"), 0x80000000u},
        {seven.substr(0, 4) + "!" + seven.substr(4), 712u},
    };
    for (const auto& [stored, record] : cases) {
        SCOPED_TRACE(testing::Message() << '"' << stored << '"');
        dropSingletons();
        // Creates a complete store first. With keys missing, the load would treat the whole file
        // as damaged and the text under test would not count.
        GameData::getInstance();
        // Level records take any number, so they show the decoding alone.
        store()->setStringForKey("dadfkdfladjeihdar7", stored);
        // Two records far apart, one with a one-digit and one with a two-digit index, are damaged
        // alike; the untouched record 8 shows that neighbours keep their value.
        store()->setStringForKey("dadfkdfladjeihdar93", stored);
        ASSERT_TRUE(store()->flush());
        GameData* data = restart();
        EXPECT_EQ(data->levelRecords[7].getValue(), record);
        EXPECT_EQ(data->levelRecords[93].getValue(), record);
        EXPECT_EQ(data->levelRecords[8].getValue(), 0u);
    }
}

// Tries the last valid index and the first invalid one for each key: map 3 and 4, level 22 and 23,
// car 5 and 6, mode 2 and 3. Negative numbers must be replaced too, although they would turn into
// huge unsigned ones.
TEST_F(GameDataTest, OutOfRangeIndicesAreReplacedWithZero) {
    struct Case {
        const char* name;
        const char* stored;
        uint32_t loaded;
    };
    const Case cases[] = {
        {"dacjkldjklmap", "3", 3u},     {"dacjkldjklmap", "4", 0u},
        {"dacjkldjklmap", "-1", 0u},    {"dacjkldjklmap", "2147483647", 0u},
        {"dadafdfdtaatvel", "22", 22u}, {"dadafdfdtaatvel", "23", 0u},
        {"dadafdfdtaatvel", "-5", 0u},  {"dadjwoeowoeicd", "5", 5u},
        {"dadjwoeowoeicd", "6", 0u},    {"dadjwoeowoeicd", "-1", 0u},
        {"dadjkhkjsddel", "2", 2u},     {"dadjkhkjsddel", "3", 0u},
        {"dadjkhkjsddel", "-1", 0u},
    };
    // Maps a key to the field loaded from it; a name that matches none of the three checks stands
    // for the game mode.
    const auto field = [](GameData* data, const std::string& name) -> uint32_t {
        if (name == "dacjkldjklmap") {
            return data->currentMap.getValue();
        }
        if (name == "dadafdfdtaatvel") {
            return data->currentLevel.getValue();
        }
        if (name == "dadjwoeowoeicd") {
            return data->equippedCar.getValue();
        }
        return static_cast<uint32_t>(data->gameMode);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.stored);
        dropSingletons();
        GameData::getInstance();
        storeText(c.name, c.stored);
        // Sets all eight gems of the current map, so the row they end up in reveals which map the
        // load settled on.
        for (int kind = 0; kind < KINDS; ++kind) {
            storeText(key("biduhbthnjou", kind), "1");
        }
        ASSERT_TRUE(store()->flush());
        GameData* data = restart();
        EXPECT_EQ(field(data, c.name), c.loaded);
        // The legacy gem keys land in the row of the map that was kept.
        for (int kind = 0; kind < KINDS; ++kind) {
            // For a stored map of 3 this is row 3; for a stored 4 the map falls back to 0 and the
            // gems must be in row 0.
            EXPECT_EQ(data->mapBijous[data->currentMap.getValue()][kind].getValue(), 1u);
        }
        // A map or level outside the target table would give 0 here, so a positive target confirms
        // that the loaded pair can be used.
        data->resetLevelData();
        EXPECT_GT(data->levelTarget.getValue(), 0u);
    }
}

// Every field that is saved, in a comparable form.
struct SavedFields {
    std::array<int32_t, 4> mapProgress;
    std::vector<uint32_t> guarded;
    int32_t gameMode;
    bool showTeach;
    bool musicOn;
    bool reservedFlag;
    bool operator==(const SavedFields&) const = default;
};

void PrintTo(const SavedFields& fields, std::ostream* out) {
    *out << "progress";
    for (const int32_t progress : fields.mapProgress) {
        *out << ' ' << progress;
    }
    *out << " guarded";
    for (const uint32_t value : fields.guarded) {
        *out << ' ' << value;
    }
    *out << " mode " << fields.gameMode << " teach " << fields.showTeach << " music "
         << fields.musicOn << " reserved " << fields.reservedFlag;
}

// Flattens the guarded values in a fixed order: money at 0, gems from 1, cars from 33, props from
// 39, records from 44, then equipped car, map and level at 154 to 156. Use these positions to find
// the field behind a printed mismatch. A newly saved field must be added here, or the restart test
// will not cover it.
SavedFields savedFields(const GameData& data) {
    SavedFields fields{data.mapProgress, {},           data.gameMode,
                       data.showTeach,   data.musicOn, data.reservedFlag};
    const auto add = [&fields](const ZkEncryptData& value) {
        fields.guarded.push_back(value.getValue());
    };
    add(data.money);
    for (const auto& row : data.mapBijous) {
        for (const ZkEncryptData& gem : row) {
            add(gem);
        }
    }
    for (const ZkEncryptData& owned : data.carOwned) {
        add(owned);
    }
    for (const ZkEncryptData& count : data.propCounts) {
        add(count);
    }
    for (const ZkEncryptData& record : data.levelRecords) {
        add(record);
    }
    add(data.equippedCar);
    add(data.currentMap);
    add(data.currentLevel);
    return fields;
}

// Random 32-bit words; rand() gives 31 bits here, so two draws are combined.
uint32_t randomWord() {
    // The shift puts the first draw's low 16 bits on top, so bit 31 can be set too, which one
    // 31-bit draw could not do.
    return (static_cast<uint32_t>(std::rand()) << 16) ^ static_cast<uint32_t>(std::rand());
}

TEST_F(GameDataTest, EverySavedFieldSurvivesARestartExactly) {
    // A fixed seed repeats the same draws on each run with the same library, so a failure can be
    // reproduced.
    std::srand(31337);
    const uint32_t edges[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFFu};
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        dropSingletons();
        GameData* data = GameData::getInstance();
        // Starting at the round number shifts which calls get an edge, so any given call receives
        // one within three consecutive rounds.
        size_t next = static_cast<size_t>(round);
        const auto word = [&next, &edges]() {
            // Every third value is an edge, so each edge appears in every round.
            return next++ % 3 == 0 ? edges[(next / 3) % std::size(edges)] : randomWord();
        };
        // Every field takes any value the game can produce; records take any word at all.
        for (int32_t& progress : data->mapProgress) {
            // The remainder runs from 0 to 24, so progress runs from -1 (locked) to 23. The
            // subtraction comes after the cast to signed, otherwise 0 - 1 would wrap.
            progress = static_cast<int32_t>(word() % (23 + 2)) - 1;
        }
        // The added one lets the limit itself come up.
        data->money = word() % (GameData::MONEY_LIMIT + 1u);
        for (auto& row : data->mapBijous) {
            for (ZkEncryptData& gem : row) {
                gem = word() % 2u;
            }
        }
        for (ZkEncryptData& owned : data->carOwned) {
            owned = word() % 2u;
        }
        for (ZkEncryptData& count : data->propCounts) {
            // Clears the top bit, because a count of 2^31 or more would be stored as a negative
            // number and replaced with the default on loading.
            count = word() & 0x7FFFFFFFu;
        }
        for (ZkEncryptData& record : data->levelRecords) {
            record = word();
        }
        data->equippedCar = static_cast<uint32_t>(std::rand() % 6);
        data->currentMap = static_cast<uint32_t>(std::rand() % MAPS);
        data->gameMode = std::rand() % 3;
        data->currentLevel = static_cast<uint32_t>(std::rand() % 23);
        data->showTeach = std::rand() % 2 == 0;
        data->musicOn = std::rand() % 2 == 0;
        data->reservedFlag = std::rand() % 2 == 0;

        // Copied by value before the restart, since data no longer points to anything valid after
        // it.
        const SavedFields saved = savedFields(*data);
        data->saveData();
        EXPECT_EQ(savedFields(*restart()), saved);
    }
}

// Gives each run value something other than its starting value, so one that slipped into the save
// would show after the restart.
TEST_F(GameDataTest, RunValuesAreNeverStored) {
    GameData* data = GameData::getInstance();
    data->levelTarget = 900u;
    data->runMoney[0] = 10u;
    data->runMoney[1] = 20u;
    data->extraTime = 5u;
    data->holdCount = 2;
    data->powerRate = 2.0f;
    data->moneyRate = 2.0f;
    data->luckyOn = true;
    data->fogOn = true;
    data->saveData();
    const GameData* loaded = restart();
    EXPECT_EQ(loaded->levelTarget.getValue(), 0u);
    EXPECT_EQ(loaded->runMoney[0].getValue(), 0u);
    EXPECT_EQ(loaded->runMoney[1].getValue(), 0u);
    EXPECT_EQ(loaded->extraTime.getValue(), 0u);
    EXPECT_EQ(loaded->holdCount, 0);
    EXPECT_EQ(loaded->powerRate, 1.0f);
    EXPECT_EQ(loaded->moneyRate, 1.0f);
    EXPECT_FALSE(loaded->luckyOn);
    EXPECT_FALSE(loaded->fogOn);
}

TEST_F(GameDataTest, GemsOfEveryMapSurviveARestart) {
    GameData* data = GameData::getInstance();
    for (int map = 0; map < MAPS; ++map) {
        for (int kind = 0; kind < KINDS; ++kind) {
            // Neighbouring maps get opposite patterns, so a row loaded into the map beside its own
            // cannot match.
            data->mapBijous[map][kind] = static_cast<uint32_t>((map + kind) % 2);
        }
    }
    data->currentMap = 2u;
    data->saveData();
    // The legacy keys hold the current map's row.
    for (int kind = 0; kind < KINDS; ++kind) {
        // Map 2 is current, so its row holds (2 + kind) % 2, which equals kind % 2.
        EXPECT_EQ(storedText(key("biduhbthnjou", kind)), std::to_string(kind % 2));
    }
    const GameData* loaded = restart();
    for (int map = 0; map < MAPS; ++map) {
        for (int kind = 0; kind < KINDS; ++kind) {
            EXPECT_EQ(loaded->mapBijous[map][kind].getValue(),
                      static_cast<uint32_t>((map + kind) % 2))
                << "map " << map << " kind " << kind;
        }
    }
}

TEST_F(GameDataTest, AStoreWithoutTheFullRowsRestoresTheCurrentRowFromTheLegacyKeys) {
    GameData::getInstance();
    // Removes all 32 flat keys and leaves the eight legacy ones, the layout this test has to load.
    for (int i = 0; i < MAPS * KINDS; ++i) {
        store()->deleteValueForKey(key("biduhbthnjouall", i));
    }
    storeText("dacjkldjklmap", "1");
    for (int kind = 0; kind < KINDS; ++kind) {
        storeText(key("biduhbthnjou", kind), kind < 4 ? "1" : "0");
    }
    ASSERT_TRUE(store()->flush());
    const GameData* loaded = restart();
    for (int map = 0; map < MAPS; ++map) {
        for (int kind = 0; kind < KINDS; ++kind) {
            // Map 1 was stored as current, so its row alone gets the legacy gems 0 to 3; the
            // remaining rows have no source and stay empty.
            const uint32_t expected = map == 1 && kind < 4 ? 1u : 0u;
            EXPECT_EQ(loaded->mapBijous[map][kind].getValue(), expected)
                << "map " << map << " kind " << kind;
        }
    }
}

// Sets the two sources against each other for map 3, where the legacy key says 1 and the full row
// 0. Map 2 is not current, so its gem must come from the full row.
TEST_F(GameDataTest, LegacyKeysWinOverTheFullRowForTheCurrentMap) {
    GameData::getInstance();
    storeText("dacjkldjklmap", "3");
    // Flat index 3 * 8 + 5 = 29 is gem 5 of map 3.
    storeText(key("biduhbthnjouall", 3 * KINDS + 5), "0");
    storeText(key("biduhbthnjou", 5), "1");
    storeText(key("biduhbthnjouall", 2 * KINDS + 5), "1");
    ASSERT_TRUE(store()->flush());
    const GameData* loaded = restart();
    EXPECT_EQ(loaded->mapBijous[3][5].getValue(), 1u);
    EXPECT_EQ(loaded->mapBijous[2][5].getValue(), 1u);
}

TEST_F(GameDataTest, TheFirstRunMarkerReachesTheDiskOnlyWithTheData) {
    // Every state of the file a process killed during the first run could leave behind.
    std::vector<std::string> written;
    // At RENAMED the new contents are in place under the final name, so reading the file here
    // shows what a process killed right afterwards would leave.
    engine::AtomicFile::setStageHook([this, &written](engine::AtomicWriteStage stage) {
        if (stage == engine::AtomicWriteStage::RENAMED) {
            std::ostringstream contents;
            contents << std::ifstream(path).rdbuf();
            written.push_back(contents.str());
        }
    });
    GameData::getInstance();
    // The hook refers to the local vector, so it is removed before anything else can write; that
    // also keeps later writes out of the list.
    engine::AtomicFile::setStageHook(nullptr);
    ASSERT_FALSE(written.empty());
    const auto holds = [](const std::string& file, const std::string& name) {
        // The quotes around the name make the match exact, so a key ending in 1 is not found
        // inside one ending in 10.
        return file.find('"' + name + '"') != std::string::npos;
    };
    EXPECT_TRUE(holds(written.back(), "isHaveSaveFileXml"));
    for (size_t i = 0; i < written.size(); ++i) {
        if (holds(written[i], "isHaveSaveFileXml")) {
            // One early key and the last of the 110 records stand for the whole data set; a write
            // holding the marker without them would later load as a damaged save.
            EXPECT_TRUE(holds(written[i], "ntbjditn01")) << "write " << i;
            EXPECT_TRUE(holds(written[i], key("dadfkdfladjeihdar", 109))) << "write " << i;
        }
    }
}

TEST_F(GameDataTest, FirstRunIsRecognisedByTheMarkerAlone) {
    // Data keys without the marker (a run cut short before the marker) start over.
    storeText("ntbjditn01", "5000");
    ASSERT_TRUE(store()->flush());
    // A load that trusted the gold key would give 5000 here; without the marker both the field and
    // the stored text must be back at 200.
    GameData* data = restart();
    EXPECT_EQ(data->money.getValue(), 200u);
    EXPECT_EQ(storedText("ntbjditn01"), "200");
    EXPECT_TRUE(store()->getBoolForKey("isHaveSaveFileXml", false));
}

} // namespace

namespace {

TEST_F(GameDataTest, LevelTargetIsTheBaseTimesTheMapFactorInSinglePrecision) {
    struct Case {
        uint32_t map;
        uint32_t level;
        uint32_t target;
    };
    // Several of these land just below a whole number in double precision (1140 * 0.65 is
    // 740.99997...), so a double computation would give one less.
    const Case cases[] = {
        {0, 0, 741},   {0, 1, 663}, {0, 2, 841},   {0, 22, 2795}, {1, 0, 686},   {1, 21, 420},
        {1, 22, 8887}, {2, 0, 808}, {2, 22, 1148}, {3, 0, 882},   {3, 5, 13680}, {3, 22, 1350},
    };
    GameData* data = GameData::getInstance();
    for (const Case& c : cases) {
        // Both indices must be set before resetLevelData, which derives the target from them and
        // does not follow later changes.
        data->currentMap = c.map;
        data->currentLevel = c.level;
        data->resetLevelData();
        EXPECT_EQ(data->levelTarget.getValue(), c.target)
            << "map " << c.map << " level " << c.level;
    }
}

// Every level: its base value times its map's factor {0.65, 0.7, 0.8, 0.9}, in single
// precision, truncated.
TEST_F(GameDataTest, EveryLevelsTargetComesFromItsBaseValueAndItsMapsFactor) {
    // Rows are maps and columns are levels. The test keeps its own copy of the table, so a change
    // to a base value in the game fails here until both agree.
    const int base[4][23] = {
        {1140, 1020, 1295, 1425, 1000, 1200, 1120, 1090, 1225, 925,  2160, 1004,
         1385, 990,  1600, 1255, 3400, 1185, 1530, 1280, 1815, 2000, 4300},
        {980,  1285, 1165, 804, 1305, 1265, 1040, 1025, 875,  1025, 3050, 1025,
         1315, 1275, 1275, 960, 1130, 1015, 1030, 1080, 1450, 600,  12697},
        {1010, 1400, 1165, 1045, 1090, 1250, 1235, 1485, 1455, 1675, 1590, 1355,
         1185, 1450, 1250, 1260, 1425, 1935, 1560, 1675, 1540, 1585, 1435},
        {980,  1060, 815,  820,  1535, 15200, 1250, 1100, 1580, 820,  1700, 1200,
         1100, 1425, 1650, 1710, 1330, 1410,  1610, 1230, 1530, 1160, 1500}};
    const float factor[4] = {0.65f, 0.7f, 0.8f, 0.9f};
    GameData* data = GameData::getInstance();
    for (uint32_t map = 0; map < 4; ++map) {
        for (uint32_t level = 0; level < 23; ++level) {
            data->currentMap = map;
            data->currentLevel = level;
            data->resetLevelData();
            const auto expected =
                static_cast<uint32_t>(static_cast<float>(base[map][level]) * factor[map]);
            EXPECT_EQ(data->levelTarget.getValue(), expected)
                << "map " << map << " level " << level;
        }
    }
}

TEST_F(GameDataTest, LevelTargetOutsideTheTableIsZero) {
    // Covers the first level past the end on two maps, the first map past the end, and the largest
    // unsigned value, which would look like -1 if it were read as signed.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 23}, {3, 23}, {4, 0}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}};
    GameData* data = GameData::getInstance();
    for (const auto& [map, level] : cases) {
        data->currentMap = 0u;
        data->currentLevel = 0u;
        data->resetLevelData();
        // Puts a real target in place first, so the 0 checked below has to come from the second
        // reset and cannot be a leftover.
        ASSERT_EQ(data->levelTarget.getValue(), 741u);
        data->currentMap = map;
        data->currentLevel = level;
        data->resetLevelData();
        EXPECT_EQ(data->levelTarget.getValue(), 0u) << "map " << map << " level " << level;
    }
}

// Sets the run values away from their starting values and expects one call to bring them all back:
// counters to 0, both rates to 1 and both switches off.
TEST_F(GameDataTest, ResetLevelDataClearsTheRunValues) {
    GameData* data = GameData::getInstance();
    data->runMoney[0] = 10u;
    data->runMoney[1] = 20u;
    data->holdCount = 2;
    data->powerRate = 2.5f;
    data->moneyRate = 2.0f;
    data->extraTime = 5u;
    data->luckyOn = true;
    data->fogOn = true;
    data->resetLevelData();
    EXPECT_EQ(data->runMoney[0].getValue(), 0u);
    EXPECT_EQ(data->runMoney[1].getValue(), 0u);
    EXPECT_EQ(data->holdCount, 0);
    EXPECT_EQ(data->powerRate, 1.0f);
    EXPECT_EQ(data->moneyRate, 1.0f);
    EXPECT_EQ(data->extraTime.getValue(), 0u);
    EXPECT_FALSE(data->luckyOn);
    EXPECT_FALSE(data->fogOn);
}

TEST_F(GameDataTest, CurrentMapIsTheLastUnlockedOne) {
    // In the last case maps 2 and 3 are open behind a locked map 1, and the answer is still 0: the
    // search ends at the first locked map instead of taking the highest open one.
    const std::pair<std::array<int32_t, 4>, int> cases[] = {
        {{0, -1, -1, -1}, 0}, {{5, 0, -1, -1}, 1}, {{23, 23, 3, -1}, 2},
        {{23, 23, 23, 0}, 3}, {{0, -1, 0, 0}, 0},
    };
    GameData* data = GameData::getInstance();
    for (const auto& [progress, map] : cases) {
        data->mapProgress = progress;
        EXPECT_EQ(data->getCurrentMap(), map);
    }
}

TEST_F(GameDataTest, EquipStateFollowsOwnershipFirst) {
    GameData* data = GameData::getInstance();
    // Equipping does not ask for ownership: car 3 becomes the equipped one at once, but its state
    // stays "not owned" until it is bought. Car 0 drops to merely owned in the meantime.
    data->equiptWeaponByIndex(3);
    EXPECT_EQ(data->equippedCar.getValue(), 3u);
    EXPECT_EQ(data->getEquiptStateByIndex(3), EQUIP_STATE_NOT_OWNED);
    EXPECT_EQ(data->getEquiptStateByIndex(0), EQUIP_STATE_OWNED);
    data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, 3);
    EXPECT_EQ(data->getEquiptStateByIndex(3), EQUIP_STATE_EQUIPPED);
    // Indices on either side of the six cars are answered as not owned and need no check by the
    // caller.
    EXPECT_EQ(data->getEquiptStateByIndex(-1), EQUIP_STATE_NOT_OWNED);
    EXPECT_EQ(data->getEquiptStateByIndex(6), EQUIP_STATE_NOT_OWNED);
    // An index past the last car is ignored, so car 3 stays equipped.
    data->equiptWeaponByIndex(6);
    EXPECT_EQ(data->equippedCar.getValue(), 3u);
}

// Prop 4 is bought twice and goes from 4 to 6. The gold stays at 200, so whoever calls
// buyItemByTypeAndIndex has to take the price separately.
TEST_F(GameDataTest, BuyingAddsOnePropOrOwnsAMachineAndTakesNoGold) {
    GameData* data = GameData::getInstance();
    data->buyItemByTypeAndIndex(STORE_ITEM_PROP, 4);
    data->buyItemByTypeAndIndex(STORE_ITEM_PROP, 4);
    data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, 5);
    // Indices outside the tables and unknown types change nothing.
    data->buyItemByTypeAndIndex(STORE_ITEM_PROP, 5);
    data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, -1);
    data->buyItemByTypeAndIndex(static_cast<StoreItemType>(7), 0);
    EXPECT_EQ(data->propCounts[4].getValue(), 6u);
    for (int prop = 0; prop < 4; ++prop) {
        EXPECT_EQ(data->propCounts[prop].getValue(), 4u);
    }
    EXPECT_EQ(data->carOwned[5].getValue(), 1u);
    EXPECT_EQ(data->carOwned[4].getValue(), 0u);
    EXPECT_EQ(data->money.getValue(), 200u);
}

} // namespace

namespace {

// Reads in binary mode so that two files can be compared byte for byte; a file that cannot be
// opened gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void writeFile(const std::filesystem::path& file, const std::string& contents) {
    // The temporary stream is closed at the end of the statement, so the contents are written out
    // before the next load opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

// Replaces the first match. A missing one fails the test, because the text would otherwise come
// back unchanged and the "damaged" file would in fact be intact.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(GameDataTest, ADamagedFirstRunMarkerLoadsTheIntactGenerationInsteadOfStartingOver) {
    const std::string backup = path.string() + ".bak";
    const std::string markerEntry = "key=\"isHaveSaveFileXml\" value=\"true\"";
    // Each damage changes a single letter, once in the value and once in the key, so the rest of
    // the file stays readable and only the marker is lost.
    const std::pair<const char*, std::string> damages[] = {
        {"value", "key=\"isHaveSaveFileXml\" value=\"trve\""},
        {"key", "key=\"isHaveSaveFileXmk\" value=\"true\""},
    };
    for (const auto& [what, damagedEntry] : damages) {
        SCOPED_TRACE(what);
        GameData* data = restart();
        data->money = 5000u;
        data->mapProgress[1] = 3;
        data->saveData();
        const std::string good = readFile(path);
        // Only the main file is damaged, so the 5000 gold and progress 3 expected below have to
        // come from the .bak generation.
        writeFile(path, replaced(good, markerEntry, damagedEntry));

        data = restart();
        EXPECT_EQ(data->money.getValue(), 5000u);
        EXPECT_EQ(data->mapProgress[1], 3);
        EXPECT_TRUE(store()->getBoolForKey("isHaveSaveFileXml", false));

        // Both generations damaged: only now is it a first run.
        writeFile(path, replaced(good, markerEntry, damagedEntry));
        writeFile(backup, replaced(good, markerEntry, damagedEntry));
        data = restart();
        EXPECT_EQ(data->money.getValue(), 200u);
        EXPECT_EQ(data->mapProgress[1], -1);
        EXPECT_EQ(storedText("ntbjditn01"), "200");
        size_t setAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
            // Counts names that begin with the settings file's name followed by .damaged, whatever
            // comes after it. At least two are expected, since both generations were unusable in
            // the last load.
            setAside +=
                entry.path().filename().string().find(path.filename().string() + ".damaged") == 0
                    ? 1
                    : 0;
        }
        EXPECT_GE(setAside, 2u) << "each damaged file is kept under a new name";
        // Clears the set-aside files too, so the count for the second kind of damage starts from
        // zero.
        removeStoreFiles();
    }
}

// Tests the edges of each valid range: gold from 0 to 999999999, progress from -1 to 23, prop
// counts from 0 up, and cars and gems either 0 or 1.
TEST_F(GameDataTest, ValuesTheGameCannotProduceTakeTheirDefaults) {
    struct Case {
        std::string name;
        const char* stored;
        // Widened to 64 bits so that the signed progress and the unsigned counts can be compared
        // with one expected type.
        std::function<int64_t(const GameData&)> field;
        int64_t loaded;
    };
    const auto money = [](const GameData& d) { return int64_t{d.money.getValue()}; };
    const auto progress1 = [](const GameData& d) { return int64_t{d.mapProgress[1]}; };
    const auto prop2 = [](const GameData& d) { return int64_t{d.propCounts[2].getValue()}; };
    const auto car0 = [](const GameData& d) { return int64_t{d.carOwned[0].getValue()}; };
    const auto car3 = [](const GameData& d) { return int64_t{d.carOwned[3].getValue()}; };
    const auto gem = [](const GameData& d) { return int64_t{d.mapBijous[1][1].getValue()}; };
    const auto teach = [](const GameData& d) { return int64_t{d.showTeach}; };
    // A replaced value takes its own field's default: car 0 falls back to 1 because it is owned
    // from the start, while car 3 falls back to 0. Flat gem key 9 is map 1, kind 1; map 1 is not
    // current here, so the legacy keys do not cover it.
    const Case cases[] = {
        {"ntbjditn01", "-5", money, 200},
        {"ntbjditn01", "1000000000", money, 200},
        {"ntbjditn01", "999999999", money, 999999999},
        {"ntbjditn01", "0", money, 0},
        {key("luvedkve", 1), "23", progress1, 23},
        {key("luvedkve", 1), "24", progress1, -1},
        {key("luvedkve", 1), "-2", progress1, -1},
        {key("daokmnbygnop", 2), "-1", prop2, 4},
        {key("daokmnbygnop", 2), "2147483647", prop2, 2147483647},
        {key("ewfkewfdewklshr", 0), "2", car0, 1},
        {key("ewfkewfdewklshr", 3), "-1", car3, 0},
        {key("biduhbthnjouall", KINDS + 1), "2", gem, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.stored);
        dropSingletons();
        // Files are removed for each case so that no intact generation from an earlier case can
        // supply the value.
        removeStoreFiles();
        restart();
        storeText(c.name, c.stored);
        ASSERT_TRUE(store()->flush());
        platform_test::LogCapture logs;
        EXPECT_EQ(c.field(*restart()), c.loaded);
        // A value that loads as stored must leave no message, and a replaced one exactly one,
        // naming its key.
        const bool inRange = c.loaded == std::stoll(c.stored);
        EXPECT_EQ(logs.lines().size(), inRange ? 0u : 1u);
        EXPECT_EQ(logs.countContaining(c.name), inRange ? 0u : 1u);
    }
    restart();
    // Written without the number code, as booleans are stored as plain words; this is neither true
    // nor false, so the flag takes its default of true.
    store()->setStringForKey("dadfjaklfantltgame", "maybe");
    ASSERT_TRUE(store()->flush());
    platform_test::LogCapture logs;
    EXPECT_EQ(teach(*restart()), 1);
    EXPECT_EQ(logs.countContaining("dadfjaklfantltgame"), 1u);
}

TEST_F(GameDataTest, AValueOutOfRangeIsTakenFromTheIntactGenerationWhenThatOneHoldsIt) {
    GameData* data = restart();
    data->money = 1234u;
    data->propCounts[1] = 9u;
    data->saveData();
    const std::string good = readFile(path);
    storeText("ntbjditn01", "-5");
    storeText(key("daokmnbygnop", 1), "-9");
    ASSERT_TRUE(store()->flush());
    // Placed after the flush, so whatever that write left in the .bak file is overwritten with the
    // good generation.
    writeFile(path.string() + ".bak", good);

    data = restart();
    EXPECT_EQ(data->money.getValue(), 1234u);
    EXPECT_EQ(data->propCounts[1].getValue(), 9u);
    EXPECT_EQ(readFile(path.string() + ".bak"), good)
        << "a file with replaced values does not become the intact generation";
    // Saving writes the repaired values back to the main file, so the next restart finds 1234
    // stored there.
    data->saveData();
    data = restart();
    EXPECT_EQ(data->money.getValue(), 1234u);
    EXPECT_EQ(storedText("ntbjditn01"), "1234");
}

// The intact generation is a second opinion only when it holds a value the game can produce:
// out of range in both files, the fresh default wins (the boundaries as above: gold up to
// 999999999, progress -1 to 23).
TEST_F(GameDataTest, AValueOutOfRangeInBothGenerationsTakesTheDefault) {
    // older goes into the .bak file and newer into the main one. newer is out of range in each
    // row, so the result depends on whether older is acceptable.
    const struct {
        std::string key;
        const char* older;
        const char* newer;
        std::function<int64_t(const GameData&)> field;
        int64_t loaded;
    } cases[] = {
        {"ntbjditn01", "-7", "-5", [](const GameData& d) { return int64_t{d.money.getValue()}; },
         200},
        {"ntbjditn01", "1000000000", "-5",
         [](const GameData& d) { return int64_t{d.money.getValue()}; }, 200},
        {"ntbjditn01", "999999999", "-5",
         [](const GameData& d) { return int64_t{d.money.getValue()}; }, 999999999},
        {key("luvedkve", 1), "24", "-2",
         [](const GameData& d) { return int64_t{d.mapProgress[1]}; }, -1},
        {key("luvedkve", 1), "23", "-2",
         [](const GameData& d) { return int64_t{d.mapProgress[1]}; }, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.older << ", then " << c.newer);
        removeStoreFiles();
        // Writes a complete store with default values, so the key under test is the one thing out
        // of range.
        restart()->saveData();
        storeText(c.key, c.older);
        ASSERT_TRUE(store()->flush());
        // Taken before the newer value is flushed, since that write replaces the contents of the
        // main file.
        const std::string older = readFile(path);
        storeText(c.key, c.newer);
        ASSERT_TRUE(store()->flush());
        // Comes after the last flush, so the .bak file holds exactly the older value when the load
        // looks at it.
        writeFile(path.string() + ".bak", older);
        EXPECT_EQ(c.field(*restart()), c.loaded);
    }
}

TEST_F(GameDataTest, AddingGoldStopsAtTheLimitInsteadOfWrapping) {
    GameData* data = GameData::getInstance();
    data->money = GameData::MONEY_LIMIT - 50u;
    data->addMoney(100);
    EXPECT_EQ(data->money.getValue(), GameData::MONEY_LIMIT);
    // The sum of two such numbers does not fit a signed 32-bit integer: 999999999 + 2147483647 =
    // 3147483646. The gold must stay at the limit all the same.
    data->addMoney(2147483647);
    EXPECT_EQ(data->money.getValue(), GameData::MONEY_LIMIT);
    data->money = 30u;
    // 30 - 100 would wrap to 4294967226 in unsigned 32-bit arithmetic; the result must stop at 0.
    data->addMoney(-100);
    EXPECT_EQ(data->money.getValue(), 0u);
    // The results panel's bonus goes the same way.
    data->money = GameData::MONEY_LIMIT - 1u;
    data->gainGold(5000);
    EXPECT_EQ(data->money.getValue(), GameData::MONEY_LIMIT);
}

} // namespace
