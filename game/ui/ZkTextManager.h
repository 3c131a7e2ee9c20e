// ZkTextManager: the table of every text the player reads, looked up by a short name. The one
// instance picks the table file from the device language ("zkgameinfo_<code>.plist", English
// when the language has no file of its own), loads it once, and owns it for the life of the
// process. It also tells the label factory whether to draw with the game's font file (only
// when the English table stands in for a missing language file) and derives the names of
// pictures that carry words.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class ZkTextManager : public engine::Ref {
public:
    static ZkTextManager* getInstance();
    static void releaseInstance();

    // Chooses the table file for the device language and loads it, replacing the table.
    void loadZkStringData();
    // The text of the name with every backslash turned into a line feed. An unknown name gives
    // "" and gets an empty entry (the miss is counted once as a missing text).
    std::string getStringByName(const std::string& name);
    // Replaces every occurrence of `from`, resuming the search after each inserted `to`, so a
    // replacement that contains `from` is not replaced again. An empty `from` changes nothing.
    static std::string& replaceAll(std::string& text, const std::string& from,
                                   const std::string& to);
    // The picture name for the device language: unchanged on Chinese devices, otherwise with
    // "_en" before the dot of its three-letter extension ("a.png" -> "a_en.png").
    std::string getLocalImg(const std::string& name) const;
    bool isUseFontFile() const { return useFontFile; }

private:
    ZkTextManager() = default;

    bool useFontFile = true;
    engine::ValueMap strings;
};
