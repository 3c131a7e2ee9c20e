// The generated pack against the manifest: every frame is in its sheet's list with its size and
// inside the sheet's image, every standalone image has its size, and generating again gives the
// same bytes.
#include "resources/PackFiles.h"

#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using packfiles::Entry;

// Swaps only the extension and keeps the folder, so a sheet entry "a.plist" leads to "a.png"
// beside it in the pack.
fs::path texturePathOf(const std::string& sheet) {
    fs::path path = packfiles::packDir() / sheet;
    return path.replace_extension(".png");
}

TEST(Pack, EveryFrameIsInItsSheetWithItsSize) {
    // The value is optional so that a sheet which could not be read stays distinct from one with
    // no frames. The second loop reuses these parsed lists.
    std::map<std::string, std::optional<packfiles::FrameList>> lists;
    for (const Entry& entry : packfiles::readManifest()) {
        // A sheet column of "-" marks an image that stands alone; EveryStandaloneImageHasItsSize
        // covers those.
        if (entry.sheet == "-")
            continue;
        // fresh is true only for the first entry of a sheet, so each frame list is read once
        // however many frames it holds.
        auto [it, fresh] = lists.try_emplace(entry.sheet);
        if (fresh)
            it->second = packfiles::readFrameList(packfiles::packDir() / entry.sheet);
        // Must come before the dereference below. It also ends the test at the first unreadable
        // sheet, so the second loop meets only filled lists.
        ASSERT_TRUE(it->second) << entry.sheet << " is missing";
        const packfiles::FrameList& list = *it->second;
        auto frame = list.frames.find(entry.name);
        ASSERT_NE(frame, list.frames.end()) << entry.name << " not in " << entry.sheet;
        EXPECT_EQ(frame->second.width, entry.width) << entry.name;
        EXPECT_EQ(frame->second.height, entry.height) << entry.name;
        // The far edge may touch the image's edge but not pass it: a frame at x 100 with width 28
        // needs a texture at least 128 wide.
        EXPECT_LE(frame->second.x + frame->second.width, list.textureWidth) << entry.name;
        EXPECT_LE(frame->second.y + frame->second.height, list.textureHeight) << entry.name;
    }
    for (const auto& [sheet, list] : lists) {
        // Ties the size the list declares to the real image. Without this, the bounds above would
        // be measured against a number nothing confirms.
        auto size = packfiles::pngSize(texturePathOf(sheet));
        ASSERT_TRUE(size) << texturePathOf(sheet);
        EXPECT_EQ(*size, std::make_pair(list->textureWidth, list->textureHeight)) << sheet;
        EXPECT_EQ(list->textureFileName, texturePathOf(sheet).filename().string());
    }
}

// The frame lists must be read by the engine's own property-list reader, the one the sprite
// frame cache uses.
TEST(Pack, FrameListsParseWithTheEngineReader) {
    // Grouped by sheet, so the number of frames in a list can be compared with the number of
    // manifest entries for it.
    std::map<std::string, std::vector<Entry>> bySheet;
    for (const Entry& entry : packfiles::readManifest())
        if (entry.sheet != "-")
            bySheet[entry.sheet].push_back(entry);
    for (const auto& [sheet, entries] : bySheet) {
        auto text = packfiles::readFile(packfiles::packDir() / sheet);
        ASSERT_TRUE(text) << sheet;
        engine::ValueMap root;
        std::string problem;
        ASSERT_TRUE(engine::PropertyList::parseDictionary(*text, root, problem))
            << sheet << ": " << problem;
        // Both keys have to be there before they are indexed below, so a missing one ends the test
        // here with the sheet's name.
        ASSERT_TRUE(root.count("frames") && root.count("metadata")) << sheet;
        const engine::ValueMap& frames = root["frames"].asValueMap();
        // With distinct names, equal counts plus every entry being found below mean the list holds
        // no frame that the manifest lacks.
        EXPECT_EQ(frames.size(), entries.size()) << sheet;
        for (const Entry& entry : entries) {
            auto it = frames.find(entry.name);
            ASSERT_NE(it, frames.end()) << entry.name;
            const engine::ValueMap& frame = it->second.asValueMap();
            // The text must match exactly, without spaces: width 64 and height 32 give "{64,32}".
            std::string size =
                "{" + std::to_string(entry.width) + "," + std::to_string(entry.height) + "}";
            EXPECT_EQ(frame.at("sourceSize").asString(), size) << entry.name;
            // Only the tail is compared, since the position is the packer's choice:
            // "{{10,20},{64,32}}" passes for a 64 by 32 picture.
            EXPECT_TRUE(frame.at("frame").asString().ends_with("," + size + "}")) << entry.name;
            // An unrotated frame has its width and height in the manifest's order, which the size
            // texts above rely on.
            EXPECT_FALSE(frame.at("rotated").asBool()) << entry.name;
        }
        EXPECT_EQ(root["metadata"].asValueMap().at("textureFileName").asString(),
                  texturePathOf(sheet).filename().string());
    }
}

TEST(Pack, NoFrameAppearsInTwoSheets) {
    std::set<std::string> sheets;
    for (const Entry& entry : packfiles::readManifest())
        if (entry.sheet != "-")
            sheets.insert(entry.sheet);
    // Maps a frame name to the first sheet that held it. emplace does not overwrite, so on a clash
    // the message can name both sheets.
    std::map<std::string, std::string> owner;
    for (const std::string& sheet : sheets) {
        auto list = packfiles::readFrameList(packfiles::packDir() / sheet);
        ASSERT_TRUE(list) << sheet;
        for (const auto& [name, rect] : list->frames) {
            auto [it, fresh] = owner.emplace(name, sheet);
            EXPECT_TRUE(fresh) << name << " in " << it->second << " and " << sheet;
        }
    }
}

TEST(Pack, EveryStandaloneImageHasItsSize) {
    for (const Entry& entry : packfiles::readManifest()) {
        if (entry.sheet != "-")
            continue;
        // For a standalone image the name itself is the path inside the pack, extension included.
        auto size = packfiles::pngSize(packfiles::packDir() / entry.name);
        ASSERT_TRUE(size) << entry.name << " is missing";
        EXPECT_EQ(*size, std::make_pair(entry.width, entry.height)) << entry.name;
    }
}

// One regeneration serves two checks: the bytes match the built pack, and every picture has
// its own painter (names without one are drawn as a marked stand-in and listed in the log).
TEST(Pack, GenerationIsDeterministicAndEveryPictureIsPainted) {
    // The process id keeps test processes running at the same time out of each other's output.
    fs::path again = fs::temp_directory_path() / ("ravelstone-pack-" + std::to_string(::getpid()));
    fs::remove_all(again);
    // Paths are quoted because they may contain spaces. The log lies beside the output folder, not
    // in it: the shell opens it before the generator starts, when that folder has just been
    // removed.
    std::string command = std::string("\"") + RAVELSTONE_RESGEN + "\" --resources \"" +
                          (packfiles::sourceDir() / "resources").string() + "\" --pack \"" +
                          again.string() + "\" > \"" + (again.string() + ".log") + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // A set, because the manifest repeats a sheet for each of its frames. Every sheet adds two
    // files, its list and its image.
    std::set<fs::path> files;
    for (const Entry& entry : packfiles::readManifest()) {
        if (entry.sheet == "-") {
            files.insert(entry.name);
        } else {
            files.insert(entry.sheet);
            files.insert(fs::path(entry.sheet).replace_extension(".png"));
        }
    }
    for (const fs::path& file : files) {
        auto built = packfiles::readFile(packfiles::packDir() / file);
        auto regenerated = packfiles::readFile(again / file);
        ASSERT_TRUE(built && regenerated) << file;
        // Compared inside EXPECT_TRUE so that a mismatch does not print whole binary files.
        EXPECT_TRUE(*built == *regenerated) << file << " differs between two generations";
    }
    auto log = packfiles::readFile(again.string() + ".log");
    ASSERT_TRUE(log);
    // The exit status was already zero here, so a picture without a painter shows only as this
    // phrase in the generator's standard output.
    EXPECT_EQ(log->find("no painter"), std::string::npos) << *log;
    fs::remove_all(again);
    fs::remove(again.string() + ".log");
}

} // namespace
